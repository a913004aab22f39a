// The analysis view's one call: the dashboard page the backend renders for the account.
import { GAGAL, bacaAkun, permintaan } from "../../../penyimpanan";

/**
 * Whether a text reply is a page: it opens with markup. A 422 message is a text too, once the wrapper
 * has handed the body on, and it must not be shown in the frame as if it were the dashboard.
 */
export const adalahHtml = (teks: string): boolean => /^\s*</.test(teks);

/**
 * The dashboard's HTML, or null without an account, when the exchange failed or when the reply is
 * anything but HTML (a message, a list, nothing): the frame then stays empty.
 */
export async function unduhDasbor(): Promise<string | null> {
  const { ni } = await bacaAkun();
  if (ni === undefined) return null;
  const r = await permintaan({ alamat: "/modul/superset/unduh-dasbor", muatan: { ni, dasbor: "TendaraAdmin" } });
  return typeof r === "string" && r !== GAGAL && adalahHtml(r) ? r : null;
}
