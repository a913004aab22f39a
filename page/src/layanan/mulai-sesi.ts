// Opening a cashier session: PIN verification, then the session start with the opening cash.
import type { PermintaanVerifikasiPin } from "@tendara/contract";
import { PESAN_KESALAHAN_SERVER, pesanGagalUnggah } from "../dasar/pesan";
import { idPerangkat, permintaan, type HasilPermintaan } from "../penyimpanan";

export type DataPengguna = PermintaanVerifikasiPin;

/** null when the PIN is accepted, otherwise the message to show. */
export async function verifikasiPin(data: DataPengguna): Promise<string | null> {
  return pesanGagalUnggah(await permintaan({ alamat: "/modul/tendara/verifikasi-pin-pengguna", muatan: data }));
}

export type HasilMulaiSesi = { niSesi: string } | { pesan: string };

/** The session identifier is the reply's first element. */
export function bacaHasilMulaiSesi(hasil: HasilPermintaan<"/modul/tendara/unggah-sesi-mulai">): HasilMulaiSesi {
  const pesan = pesanGagalUnggah(hasil);
  if (pesan !== null) return { pesan };
  // A reply without an identifier cannot open a session; treat it like any other failed exchange.
  if (!Array.isArray(hasil) || typeof hasil[0] !== "string" || hasil[0] === "") return { pesan: PESAN_KESALAHAN_SERVER };
  return { niSesi: hasil[0] };
}

export async function mulaiSesi(data: DataPengguna, niJadwal: string | null, uangTunai: number, sekarang = Date.now()): Promise<HasilMulaiSesi> {
  const hasil = await permintaan({
    alamat: "/modul/tendara/unggah-sesi-mulai",
    muatan: {
      ...data,
      perangkat: await idPerangkat(),
      "ni-jadwal": niJadwal,
      mulai: Math.floor(sekarang / 1000),
      "uang-tunai": uangTunai,
      catatan: null,
    },
  });
  return bacaHasilMulaiSesi(hasil);
}
