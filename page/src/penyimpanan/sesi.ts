// Leaving a cashier session and leaving the account.
import { ALAMAT_KELUAR_AKUN, KUKI_SESI, aturKeluarSaatKedaluwarsa, permintaan } from "./permintaan";
import { bacaPenyimpanan, hapusPenyimpanan } from "./toko";

/** Back to a chosen location without a user. */
export function akhiriSesi(): Promise<void> {
  return hapusPenyimpanan({ kunci: ["NiPengguna", "TipePengguna", "PosisiNavigasi", "NiSesi"] });
}

/**
 * Back to no account; the backend is told without waiting for it. Once that call has settled,
 * whatever the answer, the login cookies leave the settings file too: a reply that never
 * carries their expiry (a 204, a failure) must not leave them on disk. A cookie that changed
 * meanwhile belongs to a newer sign-in and stays.
 */
export async function keluarAkun(): Promise<void> {
  await hapusPenyimpanan({ kunci: ["Ni", "NiTempatUsaha", "NiPengguna", "TipePengguna", "NiSesi"] });
  const lama = await Promise.all(KUKI_SESI.map((kunci) => bacaPenyimpanan({ kunci })));
  void permintaan({ alamat: ALAMAT_KELUAR_AKUN })
    .catch((e: unknown) => console.error(e))
    .then(async () => {
      const kini = await Promise.all(KUKI_SESI.map((kunci) => bacaPenyimpanan({ kunci })));
      const buang = KUKI_SESI.filter((_, i) => lama[i] !== "" && kini[i] === lama[i]);
      if (buang.length > 0) await hapusPenyimpanan({ kunci: buang });
    })
    .catch((e: unknown) => console.error(e));
}

// A reply that expires the login signs out the same way.
aturKeluarSaatKedaluwarsa(keluarAkun);
