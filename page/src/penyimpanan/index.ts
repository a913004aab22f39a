// The settings store, the request wrapper, the session helpers, one record's download, the device
// identifier and the version query: the foundation every screen imports.
export { BERKAS_PENGATURAN, bacaAkun, bacaPenyimpanan, hapusPenyimpanan, tulisPenyimpanan } from "./toko";
export type { CatatanTulis, KunciPengaturan } from "./toko";
export { ALAMAT_KELUAR_AKUN, ALAMAT_MASUK_AKUN, GAGAL, permintaan, permintaanRinci } from "./permintaan";
export type { ArgumenPermintaan, Gagal, HasilPermintaan, HasilRinci, JenisGagal } from "./permintaan";
export { akhiriSesi, keluarAkun } from "./sesi";
export { unduhSatuDiTempatUsaha } from "./rekaman";
export type { BalasanSatu } from "./rekaman";
export { idPerangkat } from "./perangkat";
export { versiAplikasi } from "./aplikasi";
export { JUMLAH_STRUK_DISIMPAN, daftarStruk, simpanStruk } from "./struk";
export type { CatatanStruk, EntriStruk } from "./struk";
export { bacaSimpanan, daftarSimpanan, hapusSimpanan, tulisSimpanan } from "./simpanan";
export type { FolderSimpanan } from "./simpanan";
