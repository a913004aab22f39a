// Saving the account's administrator: its user name and PIN.
import { NAMA_PRODUK } from "@tendara/contract";
import { pesanGagalUnggah } from "../../../dasar/pesan";
import { bacaAkun, permintaan, tulisPenyimpanan } from "../../../penyimpanan";

/** Checks in order, uploads, and makes the administrator the active user; the failure text, or null. */
export async function simpanAdmin(namaPengguna: string, pin: string): Promise<string | null> {
  const ni = (await bacaAkun()).ni;
  if (!ni) return "Sesi tidak valid";
  if (namaPengguna === "") return "Nama pengguna tidak boleh kosong";
  if (pin === "") return "Pin tidak boleh kosong";
  const pesan = pesanGagalUnggah(
    await permintaan({ alamat: "/modul/akun/unggah-admin-produk-terbaru", muatan: { ni, "admin-produk": NAMA_PRODUK, "nama-pengguna": namaPengguna, pin } }),
  );
  if (pesan !== null) return pesan;
  await tulisPenyimpanan([
    { kunci: "NiPengguna", nilai: ni },
    { kunci: "TipePengguna", nilai: "Admin" },
  ]);
  return null;
}
