#pragma once
// The shell's services: their state, and the registration of every bridge command.
#include <filesystem>

#include "jembatan.h"
#include "konfigurasi.h"
#include "layanan/antarmuka.h"
#include "layanan/berkas.h"
#include "layanan/simpanan.h"
#include "layanan/tautan_dalam.h"
#include "layanan/toko.h"
#include "pembaruan.h"

namespace tendara {

// The services' own state, owned by the running program.
struct StatusLayanan {
  // `program` is the running program's file, resolved at start-up (see jalurProgramBerjalan).
  StatusLayanan(Konfigurasi k, std::filesystem::path dataLokal, std::filesystem::path data,
                std::filesystem::path program);

  Konfigurasi konfigurasi;
  LayananPembaruan pembaruan;
  LayananBerkas berkas;
  LayananSimpanan simpanan;
  DaftarToko toko;
  TautanDalam tautan;
};

// Registers every command the program offers: the services in the fixed order of the
// service table, then the program's own `api` and `koneksi`. The program and the
// command-list test both call this.
void daftarkanSemua(Jembatan& j, StatusLayanan& status, Antarmuka& antarmuka);

// One per service, each in its own file under layanan/.
void daftarkanJendela(Jembatan& j, LayarPenuh& layar, const Konfigurasi& k);  // window and app.*
void daftarkanPembaruan(Jembatan& j, LayananPembaruan& pembaruan, SaluranPeristiwa& peristiwa);  // updater.*
void daftarkanProses(Jembatan& j, MulaiUlang& proses);
void daftarkanOs(Jembatan& j);
void daftarkanToko(Jembatan& j, DaftarToko& toko);
void daftarkanPembuka(Jembatan& j, Desktop& desktop);
void daftarkanRahasia(Jembatan& j, Brankas& brankas);
void daftarkanNotifikasi(Jembatan& j, Desktop& desktop);
void daftarkanDialog(Jembatan& j, DialogSimpan& dialog, LayananBerkas& berkas);  // dialog.save

}  // namespace tendara
