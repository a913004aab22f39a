// The settings view's data: the stored user type and account, the location record, and leaving
// the location.
import { bacaPenyimpanan, hapusPenyimpanan, permintaan, type HasilPermintaan } from "../../../penyimpanan";
import { kirimSesiSelesai } from "../../utama.data";

export const bacaTipePengguna = (): Promise<string> => bacaPenyimpanan({ kunci: "TipePengguna" });
export const bacaNiAkun = (): Promise<string> => bacaPenyimpanan({ kunci: "Ni" });

export type HasilTempatUsaha = HasilPermintaan<"/tendara/manajemen/unduh-satu-tempat-usaha">;

export const unduhTempatUsaha = (ni: string, niAkun: string): Promise<HasilTempatUsaha> =>
  permintaan({ alamat: "/tendara/manajemen/unduh-satu-tempat-usaha", muatan: { ni, "ni-akun": niAkun } });

/** What leaving the location forgets: the user, the session, the position and the location. */
export const KUNCI_TEMPAT_USAHA = ["NiPengguna", "TipePengguna", "PosisiNavigasi", "NiSesi", "NiTempatUsaha"] as const;

/**
 * Ends the open session with the closing cash (waiting for the reply, whatever it is), then forgets
 * the session and the location. Without a session or a location nothing is sent, and the keys
 * go all the same.
 */
export async function tinggalkanTempatUsaha(uangTunai: number, sekarang = Date.now()): Promise<void> {
  const [niSesi, niTempatUsaha] = await Promise.all([bacaPenyimpanan({ kunci: "NiSesi" }), bacaPenyimpanan({ kunci: "NiTempatUsaha" })]);
  if (niSesi !== "" && niTempatUsaha !== "") await kirimSesiSelesai(uangTunai, sekarang);
  await hapusPenyimpanan({ kunci: [...KUNCI_TEMPAT_USAHA] });
}
