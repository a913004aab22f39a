#include "susunan.h"

#include "layanan/layanan.h"

#include "api/perintah_api.h"
#include "api/perintah_koneksi.h"
#include "lib/sambira.h"

namespace tendara {

StatusLayanan::StatusLayanan(Konfigurasi k, std::filesystem::path dataLokal, std::filesystem::path data,
                             std::filesystem::path program)
    : konfigurasi(std::move(k)),
      pembaruan({konfigurasi.hostPembaruan, konfigurasi.kunciPembaruan, std::string(konfigurasi::VERSI),
                 std::move(program)}),
      berkas(dataLokal, data),
      simpanan(data),
      toko(data),
      tautan({std::string(konfigurasi::SKEMA_TAUTAN)}) {}

void daftarkanSemua(Jembatan& j, StatusLayanan& s, Antarmuka& a) {
  // 1 single-instance guard: claimed at start-up, before anything is registered.
  daftarkanJendela(j, a.layarPenuh, s.konfigurasi);  // the window shell's own operations
  daftarkanPembaruan(j, s.pembaruan, a.peristiwa);  // 2
  daftarkanProses(j, a.mulaiUlang);                 // 3
  s.berkas.daftarkan(j);             // 4
  s.simpanan.daftarkan(j);           // the till's own files: queue, draft, receipts
  daftarkanOs(j);                    // 5
  daftarkanToko(j, s.toko);          // 6
  daftarkanPembuka(j, a.desktop);    // 7
  daftarkanRahasia(j, a.brankas);    // the remembered password, in the desktop keyring
  daftarkanSambira(j);                // 8 printer-port service
  daftarkanNotifikasi(j, a.desktop);  // 9
  s.tautan.daftarkan(j);              // 10
  daftarkanDialog(j, a.dialog, s.berkas);  // 11
  api::BatasWaktu batas;
  if (s.konfigurasi.batasMacetRelayMs > 0) batas.macet = std::chrono::milliseconds(s.konfigurasi.batasMacetRelayMs);
  daftarkanPerintahApi(j, s.konfigurasi.asalBackend, batas);
  daftarkanPerintahKoneksi(j, s.konfigurasi.asalBackend);
}

}  // namespace tendara
