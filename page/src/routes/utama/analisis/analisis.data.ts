// The analysis view's one call: the dashboard page the backend renders for the account.
import { GAGAL, bacaAkun, permintaan } from "../../../penyimpanan";

/** The dashboard's HTML, or null without an account or when the exchange failed (the frame stays empty). */
export async function unduhDasbor(): Promise<string | null> {
  const { ni } = await bacaAkun();
  if (ni === undefined) return null;
  const r = await permintaan({ alamat: "/modul/superset/unduh-dasbor", muatan: { ni, dasbor: "TendaraAdmin" } });
  return typeof r === "string" && r !== GAGAL ? r : null;
}
