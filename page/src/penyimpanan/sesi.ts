// Leaving a cashier session and leaving the account.
import { ALAMAT_KELUAR_AKUN, permintaan } from "./permintaan";
import { hapusPenyimpanan } from "./toko";

/** Back to a chosen location without a user. */
export function akhiriSesi(): Promise<void> {
  return hapusPenyimpanan({ kunci: ["NiPengguna", "TipePengguna", "PosisiNavigasi", "NiSesi"] });
}

/** Back to no account; the backend is told without waiting for it. */
export async function keluarAkun(): Promise<void> {
  await hapusPenyimpanan({ kunci: ["Ni", "NiTempatUsaha", "NiPengguna", "TipePengguna", "NiSesi"] });
  permintaan({ alamat: ALAMAT_KELUAR_AKUN }).catch((e: unknown) => console.error(e));
}
