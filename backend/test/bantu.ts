// Test helpers: a fresh backend on a fresh database with a movable clock,
// and a small client that keeps the login cookies like the app's wrapper.

import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { bukaDb } from "../src/db";
import { hashSandi, niBaru } from "../src/sandi";
import { DEMO, type ModeData } from "../src/seed/index";
import { mulaiServer } from "../src/server";
import type { Setelan } from "../src/konteks";

/** 12:00 WIB on Tuesday 10 June 2025. */
export const SIANG = Date.UTC(2025, 5, 10, 5, 0, 0);

export interface Uji {
  url: string;
  jam: { ms: number };
  berkasDb: string;
  close(): Promise<void>;
}

export async function mulaiUji(mode: ModeData = "demo", setelan: Partial<Setelan> = {}, pembaruan: string | null = null, produkBench = 0): Promise<Uji> {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "tendara-uji-"));
  const berkasDb = path.join(dir, "uji.db");
  const jam = { ms: SIANG };
  const s = await mulaiServer({ port: 0, db: berkasDb, mode, jam: () => jam.ms, setelan, pembaruan, produkBench });
  return {
    url: s.url, jam, berkasDb,
    close: async () => {
      await s.close();
      fs.rmSync(dir, { recursive: true, force: true });
    },
  };
}

/** A second account written straight into the database (there is no sign-up route). */
export async function tambahAkun(berkasDb: string, nama: string, surel: string, sandi: string): Promise<void> {
  const db = bukaDb(berkasDb);
  db.prepare("INSERT INTO akun (ni, nama_akun, alamat_surel, sandi_hash, dibuat) VALUES (?, ?, ?, ?, ?)")
    .run(niBaru(Date.now()), nama, surel, await hashSandi(sandi), Date.now());
  db.close();
}

export interface Balasan { status: number; body: any; kuki: string[]; bita: Buffer; tipe: string }

export class Klien {
  kuki = new Map<string, string>();
  constructor(public url: string) {}

  async kirim(alamat: string, badan?: string, kepala: Record<string, string> = {}): Promise<Balasan> {
    const cookie = [...this.kuki].map(([k, v]) => `${k}=${v}`).join(";");
    const res = await fetch(this.url + alamat, {
      method: "POST",
      headers: { "content-type": "application/json", ...(cookie ? { cookie } : {}), ...kepala },
      body: badan,
    });
    const bita = Buffer.from(await res.arrayBuffer());
    const tipe = res.headers.get("content-type") ?? "";
    let body: any = null;
    if (tipe.startsWith("application/json") && bita.length) body = JSON.parse(bita.toString("utf8"));
    const kuki = res.headers.getSetCookie();
    for (const k of kuki) {
      const [pasangan] = k.split(";");
      const i = pasangan.indexOf("=");
      const nama = pasangan.slice(0, i), nilai = pasangan.slice(i + 1);
      if (/max-age=0/i.test(k)) this.kuki.delete(nama);
      else this.kuki.set(nama, nilai);
    }
    return { status: res.status, body, kuki, bita, tipe };
  }

  panggil(alamat: string, muatan?: unknown): Promise<Balasan> {
    return this.kirim(alamat, muatan === undefined ? undefined : JSON.stringify(muatan));
  }

  async masuk(nama = DEMO.namaAkun, sandi = DEMO.kataSandi): Promise<string> {
    const r = await this.panggil("/modul/akun/masuk-akun", { layanan: "Tendara", "nama-akun-atau-alamat-surel": nama, "kata-sandi": sandi, "kunci-masuk": null });
    if (r.status !== 200) throw new Error(`masuk gagal: ${r.status} ${JSON.stringify(r.body)}`);
    return r.body[0].ni;
  }
}

export interface Toko {
  klien: Klien;
  niAkun: string;
  niTempat: string;
  niSesi: string;
  etalase: any;
  produk(nama: string): any;
  opsi(grup: string, nama: string): string;
  stok(): Promise<{ produk: Map<string, number>; bahan: Map<string, number> }>;
  bahan: Map<string, string>;
}

/**
 * Signs in to the demo shop and opens an admin session. With `tempatBaru` the
 * session is in a new template location: the demo catalogue without the demo's
 * past sales, for tests that count every sale themselves.
 */
export async function bukaToko(uji: Uji, tempatBaru = false): Promise<Toko> {
  const klien = new Klien(uji.url);
  const niAkun = await klien.masuk();
  const daftar = await klien.panggil("/tendara/manajemen/unduh-tempat-usaha", niAkun);
  const niTempat: string = tempatBaru
    ? (await klien.panggil("/modul/tendara/buat-templat-tempat-usaha", niAkun)).body[0].ni
    : daftar.body[0].ni;
  const sesi = await klien.panggil("/modul/tendara/unggah-sesi-mulai", {
    ni: niAkun, "ni-tempat-usaha": niTempat, "nama-pengguna": DEMO.admin.namaPengguna, pin: DEMO.admin.pin, tipe: "Admin",
    perangkat: "linux-x86_64-cl-1", "ni-jadwal": null, mulai: Math.floor(uji.jam.ms / 1000), "uang-tunai": 100000, catatan: null,
  });
  if (sesi.status !== 200) throw new Error(`sesi gagal: ${sesi.status} ${JSON.stringify(sesi.body)}`);
  const etalase = (await klien.panggil("/tendara/utama/unduh-etalase", niTempat)).body[0];
  const bahanList = (await klien.panggil("/tendara/manajemen/unduh-bahan-baku", niTempat)).body as { ni: string; nama: string }[];
  return {
    klien, niAkun, niTempat, niSesi: sesi.body[0], etalase,
    bahan: new Map(bahanList.map((b) => [b.nama, b.ni])),
    produk: (nama) => {
      const p = etalase.produk.find((x: any) => x.nama === nama);
      if (!p) throw new Error(`produk ${nama} tidak ada`);
      return p;
    },
    opsi: (grup, nama) => {
      const g = etalase.varian.find((x: any) => x.nama === grup);
      return g.sub.find((s: any) => s.nama === nama).ni;
    },
    stok: async () => {
      const s = (await klien.panggil("/tendara/utama/unduh-stok-produk-dan-bahan-baku-etalase", niTempat)).body[0];
      return {
        produk: new Map(s.produk.map((x: any) => [x.ni, x.stok])),
        bahan: new Map(s["bahan-baku"].map((x: any) => [x.ni, x.stok])),
      };
    },
  };
}

export function transaksi(t: Toko, detail: { ni: string; varian?: string[]; jumlah: number; satuan?: object }[], opsi: { diskon?: number; satuanDiskon?: string; diterima: number }) {
  return {
    "ni-tempat-usaha": t.niTempat,
    "ni-sesi": t.niSesi,
    "tipe-pesanan": null,
    "nama-pemesan": "Budi",
    "metode-pembayaran": { tipe: "tunai", bank: "tunai" },
    "pertukaran-tunai": { diterima: opsi.diterima, kembalian: 0 },
    "ni-kupon": "",
    diskon: { harga: opsi.diskon ?? 0, satuan: opsi.satuanDiskon ?? "Persen", jumlah: 0 },
    layanan: { harga: 0, satuan: "Persen", jumlah: 0 },
    "ni-pajak": [],
    "detail-transaksi": detail.map((d) => ({ ni: d.ni, varian: d.varian ?? [], satuan: d.satuan ?? {}, jumlah: d.jumlah })),
  };
}
