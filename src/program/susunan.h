#pragma once
// The program's composition: the services' state and the registration of every bridge
// command, the core's services together with the relay and the printer-port service. It sits
// above the core, the relay and the plugin, so none of them reaches the others through it.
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

}  // namespace tendara
