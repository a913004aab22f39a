// Does the account have this product's administrator?
import { NAMA_PRODUK } from "@tendara/contract";
import { bacaAkun, permintaan, type HasilPermintaan } from "../penyimpanan";

export type HasilCekAdmin = HasilPermintaan<"/modul/akun/cek-admin-produk">;

export function cekAdminProduk(niAkun: string): Promise<HasilCekAdmin> {
  return permintaan({ alamat: "/modul/akun/cek-admin-produk", muatan: { ni: niAkun, "admin-produk": NAMA_PRODUK } });
}

/** The check for the stored account; undefined without one (nothing is asked then). */
export async function cekAdminAkunTersimpan(): Promise<HasilCekAdmin | undefined> {
  const akun = await bacaAkun();
  return akun.ni ? cekAdminProduk(akun.ni) : undefined;
}
