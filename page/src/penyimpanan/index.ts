export { BERKAS_PENGATURAN, bacaAkun, bacaPenyimpanan, hapusPenyimpanan, tulisPenyimpanan } from "./toko";
export type { CatatanTulis, KunciPengaturan } from "./toko";
export { ALAMAT_KELUAR_AKUN, ALAMAT_MASUK_AKUN, GAGAL, permintaan } from "./permintaan";
export type { ArgumenPermintaan } from "./permintaan";
export { akhiriSesi, keluarAkun } from "./sesi";
export { idPerangkat } from "./perangkat";
export { konfigurasiAplikasi, mulaiUlangAplikasi, versiAplikasi } from "./aplikasi";
export { alamatBerkasLokal, emit, invoke, listen } from "../jembatan";
export { izinNotifikasiDiberikan, mintaIzinNotifikasi } from "./izin";
