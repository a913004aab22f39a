// HTTP front of the reference backend: CORS, cookies, body parsing, the
// payload checks of the contract, and dispatch to the route handlers.

import http from "node:http";
import type { AddressInfo } from "node:net";
import {
  RUTE, adalahRute, GalatPeriksa, cobaPeriksa, ALAMAT_MANIFES_PEMBARUAN, type MuatanRute, type Pemeriksa, type Rute,
} from "@tendara/contract";
import { bukaDb, type Db } from "./db";
import { jawabSekali, kunciDariKepala, type KunciBerjalan } from "./idempotensi";
import { Tolak, tolak, type Jawaban, type Konteks, type Setelan } from "./konteks";
import { loginDariKuki, kukiKedaluwarsa } from "./login";
import { PENANGAN } from "./penangan";
import { siapkanData, type ModeData } from "./seed/index";
import { layaniMedia } from "./web/media";
import { layaniHalamanWeb } from "./web/pendaftaran";
import { layaniPembaruan, AWALAN_PEMBARUAN } from "./web/pembaruan";

export const ASAL_APLIKASI = "tendara-app://app";
const BATAS_BADAN = 16 * 1024 * 1024;

export interface OpsiServer {
  port?: number;
  db: string;
  mode?: ModeData;
  /** Extra "Produk 00001"… in the demo location, for measuring a large showcase (demo mode, first start only). */
  produkBench?: number;
  pembaruan?: string | null;
  /** Clock in epoch milliseconds; tests move it. */
  jam?: () => number;
  setelan?: Partial<Setelan>;
}

export interface ServerBerjalan {
  url: string;
  port: number;
  close(): Promise<void>;
}

function angkaEnv(nama: string, awal: number): number {
  const n = Number(process.env[nama]);
  return Number.isFinite(n) && n > 0 ? n : awal;
}

export function setelanBawaan(): Setelan {
  const tambahan = (process.env.TENDARA_ASAL_TAMBAHAN ?? "").split(",").map((s) => s.trim()).filter(Boolean);
  const kembali = (process.env.TENDARA_AWALAN_KEMBALI_MASUK ?? "tendara://").split(",").map((s) => s.trim()).filter(Boolean);
  return {
    masaLoginDetik: angkaEnv("TENDARA_MASA_LOGIN_DETIK", 30 * 86_400),
    masaKunciMasukDetik: angkaEnv("TENDARA_MASA_KUNCI_MASUK_DETIK", 600),
    batasGagalPin: angkaEnv("TENDARA_BATAS_GAGAL_PIN", 5),
    lamaKunciPinDetik: angkaEnv("TENDARA_LAMA_KUNCI_PIN_DETIK", 300),
    batasGagalMasuk: angkaEnv("TENDARA_BATAS_GAGAL_MASUK", 10),
    asalDiizinkan: [ASAL_APLIKASI, ...tambahan],
    awalanKembaliMasuk: kembali,
    dirPembaruan: process.env.TENDARA_DIR_PEMBARUAN || null,
  };
}

function kepalaCors(req: http.IncomingMessage, setelan: Setelan): Record<string, string> {
  const asal = req.headers.origin;
  const izin = typeof asal === "string" && setelan.asalDiizinkan.includes(asal) ? asal : setelan.asalDiizinkan[0];
  return {
    "Access-Control-Allow-Origin": izin,
    "Access-Control-Allow-Credentials": "true",
    Vary: "Origin",
  };
}

function kirim(res: http.ServerResponse, status: number, kepala: Record<string, string | string[]>, badan?: string | Buffer): void {
  if (res.headersSent) return;
  res.writeHead(status, { "X-Content-Type-Options": "nosniff", ...kepala });
  res.end(badan);
}

function kirimJson(res: http.ServerResponse, status: number, kepala: Record<string, string | string[]>, isi: unknown): void {
  kirim(res, status, { ...kepala, "Content-Type": "application/json; charset=utf-8" }, JSON.stringify(isi));
}

class BadanTerlaluBesar extends Error {}

function bacaBadan(req: http.IncomingMessage): Promise<Buffer> {
  return new Promise((selesai, gagal) => {
    const potongan: Buffer[] = [];
    let ukuran = 0;
    req.on("data", (b: Buffer) => {
      ukuran += b.length;
      if (ukuran > BATAS_BADAN) {
        gagal(new BadanTerlaluBesar());
        req.destroy();
        return;
      }
      potongan.push(b);
    });
    req.on("end", () => selesai(Buffer.concat(potongan)));
    req.on("error", gagal);
  });
}

/** Checks the payload with route R's own check and hands what it lets through to R's handler. */
function jawab<R extends Rute>(alamat: R, mentah: unknown, k: Konteks): Jawaban | Promise<Jawaban> {
  // MuatanRute is derived from this very check, which TypeScript cannot follow
  // for a generic route. A route without a check gets no payload.
  const periksa = (RUTE[alamat].muatan ?? (() => undefined)) as Pemeriksa<MuatanRute<R>>;
  const hasil = cobaPeriksa(periksa, mentah);
  if (!hasil.ok) return tolak(hasil.pesan);
  return PENANGAN[alamat](hasil.nilai, k);
}

async function layaniApi(req: http.IncomingMessage, res: http.ServerResponse, alamat: string, db: Db, jam: () => number, setelan: Setelan, cors: Record<string, string>, berjalan: KunciBerjalan): Promise<void> {
  if (!adalahRute(alamat)) {
    kirimJson(res, 404, cors, "Rute tidak ditemukan");
    return;
  }
  let mentah: Buffer;
  try {
    mentah = await bacaBadan(req);
  } catch (e) {
    if (e instanceof BadanTerlaluBesar) kirimJson(res, 413, { ...cors, Connection: "close" }, "Muatan terlalu besar");
    return;
  }
  let muatan: unknown = undefined;
  const teks = mentah.toString("utf8").trim();
  if (teks !== "") {
    try {
      muatan = JSON.parse(teks);
    } catch {
      kirimJson(res, 400, cors, "Muatan bukan JSON yang sah");
      return;
    }
  }

  const def = RUTE[alamat];
  let niAkun = "";
  if (def.login) {
    const login = loginDariKuki(db, req.headers.cookie, jam());
    if (!login) {
      kirimJson(res, 401, { ...cors, "Set-Cookie": kukiKedaluwarsa() }, "Sesi login telah berakhir, silakan masuk kembali");
      return;
    }
    niAkun = login;
  }
  const k: Konteks = { db, jam, setelan, niAkun, kuki: String(req.headers.cookie ?? "") };
  let jawaban: Jawaban;
  try {
    // Keys are kept per account, so only routes that need a login honour them.
    const kunci = def.login ? kunciDariKepala(req.headers["idempotency-key"]) : null;
    jawaban = kunci
      ? await jawabSekali(alamat, muatan, kunci, k, berjalan, () => jawab(alamat, muatan, k))
      : await jawab(alamat, muatan, k);
  } catch (e) {
    if (e instanceof Tolak || e instanceof GalatPeriksa) {
      kirimJson(res, 422, cors, e.message);
      return;
    }
    throw e;
  }
  const kepala: Record<string, string | string[]> = { ...cors };
  if (jawaban.kuki?.length) kepala["Set-Cookie"] = jawaban.kuki;
  if (jawaban.status === 204) kirim(res, 204, kepala);
  else if ("bita" in jawaban) kirim(res, 200, { ...kepala, "Content-Type": jawaban.tipe }, jawaban.bita);
  else kirimJson(res, jawaban.status, kepala, jawaban.body);
}

export async function mulaiServer(opsi: OpsiServer): Promise<ServerBerjalan> {
  const setelan: Setelan = { ...setelanBawaan(), ...opsi.setelan };
  if (opsi.pembaruan !== undefined) setelan.dirPembaruan = opsi.pembaruan;
  const jam = opsi.jam ?? (() => Date.now());
  const db = bukaDb(opsi.db);
  const produkBench = opsi.produkBench ?? 0;
  if (produkBench > 0 && opsi.mode === "kosong") throw new Error("produkBench needs the demo mode");
  const diisi = await siapkanData(db, opsi.mode ?? "demo", jam(), produkBench);
  if (!diisi && produkBench > 0) console.error("tendara-backend: --produk-bench diabaikan, basis data sudah terisi");

  const berjalan: KunciBerjalan = new Map();
  const server = http.createServer(async (req, res) => {
    const cors = kepalaCors(req, setelan);
    try {
      const url = new URL(req.url ?? "/", "http://127.0.0.1");
      const alamat = url.pathname;
      if (req.method === "OPTIONS") {
        kirim(res, 204, {
          ...cors,
          "Access-Control-Allow-Methods": "GET, POST, OPTIONS",
          "Access-Control-Allow-Headers": "content-type, cookie, idempotency-key",
          "Access-Control-Max-Age": "600",
        });
        return;
      }
      if (req.method === "POST" && (alamat.startsWith("/modul/") || alamat.startsWith("/tendara/"))) {
        await layaniApi(req, res, alamat, db, jam, setelan, cors, berjalan);
        return;
      }
      if (req.method === "GET" || req.method === "HEAD" || req.method === "POST") {
        if (req.method !== "POST" && alamat === "/") {
          kirim(res, 200, { ...cors, "Content-Type": "text/plain; charset=utf-8" }, "tendara-backend");
          return;
        }
        if (req.method !== "POST" && alamat === "/media") {
          const j = layaniMedia(db, url.searchParams);
          kirim(res, j.status, { ...cors, ...j.kepala }, j.badan);
          return;
        }
        if (alamat === ALAMAT_MANIFES_PEMBARUAN || alamat.startsWith(AWALAN_PEMBARUAN)) {
          if (req.method !== "POST") {
            const j = layaniPembaruan(setelan.dirPembaruan, alamat, `http://127.0.0.1:${(server.address() as AddressInfo).port}`);
            kirim(res, j.status, { ...cors, ...j.kepala }, j.badan);
            return;
          }
        }
        const web = await layaniHalamanWeb(req, url, db, jam, setelan, () => bacaBadan(req));
        if (web) {
          kirim(res, web.status, { ...cors, ...web.kepala }, web.badan);
          return;
        }
      }
      kirimJson(res, 404, cors, "Rute tidak ditemukan");
    } catch (e) {
      // Details go to stderr only; payloads are never logged (they may hold passwords or PINs).
      console.error("tendara-backend: galat tak terduga:", e instanceof Error ? e.stack ?? e.message : String(e));
      kirimJson(res, 500, cors, "Kesalahan server");
    }
  });
  server.keepAliveTimeout = 5000;

  await new Promise<void>((selesai, gagal) => {
    server.once("error", gagal);
    server.listen(opsi.port ?? 8547, "127.0.0.1", () => selesai());
  });
  const port = (server.address() as AddressInfo).port;
  let tertutup = false;
  return {
    url: `http://127.0.0.1:${port}`,
    port,
    close: () => new Promise<void>((selesai) => {
      if (tertutup) return selesai();
      tertutup = true;
      server.close(() => {
        db.close();
        selesai();
      });
      server.closeAllConnections();
    }),
  };
}
