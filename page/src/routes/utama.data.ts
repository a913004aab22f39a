// The main screen's data: the stored keys it stands on, the user and location records, the
// position's mirror and the session-end upload.
import { bacaPenyimpanan, permintaan, permintaanRinci, tulisPenyimpanan, type HasilPermintaan } from "../penyimpanan";
import { buatKunci } from "./utama/kasir/kunci";

export interface KunciUtama {
  ni: string;
  niPengguna: string;
  tipePengguna: string;
  niTempatUsaha: string;
  /** The stored position ("" when none). */
  posisi: string;
}

export async function bacaKunciUtama(): Promise<KunciUtama> {
  const [ni, niPengguna, tipePengguna, niTempatUsaha, posisi] = await Promise.all(
    (["Ni", "NiPengguna", "TipePengguna", "NiTempatUsaha", "PosisiNavigasi"] as const).map((kunci) => bacaPenyimpanan({ kunci })),
  );
  return { ni: ni!, niPengguna: niPengguna!, tipePengguna: tipePengguna!, niTempatUsaha: niTempatUsaha!, posisi: posisi! };
}

/** Where the entry checks send a device missing a key, in their order; null when all are there. */
export function tujuanPemeriksaan(k: Pick<KunciUtama, "ni" | "niTempatUsaha" | "niPengguna">): string | null {
  if (k.ni === "") return "/masuk";
  if (k.niTempatUsaha === "") return "/pemilihan-tempat-usaha";
  if (k.niPengguna === "") return "/pemilihan-pengguna";
  return null;
}

export type HasilPengguna = HasilPermintaan<"/tendara/utama/unduh-pengguna">;
export type HasilTempatUsaha = HasilPermintaan<"/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha">;

export const unduhPengguna = (ni: string, tipe: string): Promise<HasilPengguna> =>
  permintaan({ alamat: "/tendara/utama/unduh-pengguna", muatan: { ni, tipe } });

export const unduhTempatUsaha = (niTempatUsaha: string): Promise<HasilTempatUsaha> =>
  permintaan({ alamat: "/modul/tendara/unduh-nama-dan-deskripsi-tempat-usaha", muatan: niTempatUsaha });

export function simpanPosisi(posisi: string): Promise<void> {
  return tulisPenyimpanan([{ kunci: "PosisiNavigasi", nilai: posisi }]);
}

/**
 * Tells the backend the session ended with this closing cash. Its first step reads the session
 * and the location, so the caller may clear them right after starting it; the outcome is not
 * looked at: a failure does not keep anyone in a session.
 */
export function kirimSesiSelesai(uangTunai: number, sekarang = Date.now()): Promise<void> {
  const kunci = Promise.all([bacaPenyimpanan({ kunci: "NiSesi" }), bacaPenyimpanan({ kunci: "NiTempatUsaha" })]);
  return kunci
    .then(([ni, niTempatUsaha]) =>
      permintaanRinci(
        {
          alamat: "/modul/tendara/unggah-sesi-selesai",
          muatan: { ni, "ni-tempat-usaha": niTempatUsaha, selesai: Math.floor(sekarang / 1000), "uang-tunai": uangTunai, catatan: null },
        },
        // A session's end is recorded once, however often it reaches the backend.
        buatKunci(),
      ),
    )
    .then(
      () => undefined,
      (e: unknown) => console.error(e),
    );
}
