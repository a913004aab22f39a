#pragma once
// The shell's services: the registration of each one. The program composes them (src/program/).
#include "jembatan.h"
#include "konfigurasi.h"
#include "layanan/antarmuka.h"
#include "layanan/berkas.h"
#include "layanan/tautan_dalam.h"
#include "layanan/toko.h"
#include "pembaruan.h"

namespace tendara {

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
