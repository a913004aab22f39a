#pragma once
// The dialog service: the native save-file dialog, and what it hands the file service.
#include <string>
#include <string_view>

#include "hasil.h"
#include "json_terbatas.h"
#include "layanan/antarmuka.h"

namespace tendara {

// dialog.save's arguments {defaultPath?, filters?: [{name, extensions}]} as a request, or the
// argument error. A defaultPath with a directory gives the folder as well as the name.
Hasil<PermintaanSimpan> uraiPermintaanSimpan(const Json& args);

// A file-name pattern for `ekstensi` in any letter case: "zip" gives "*.[zZ][iI][pP]".
std::string polaEkstensi(std::string_view ekstensi);

#ifdef TENDARA_OTOMASI
// Driven builds only: when set, dialog.save opens no window and answers this folder joined with
// the suggested name; set but empty, it answers as a cancel.
inline constexpr const char* VAR_SIMPAN_KE = "TENDARA_OTOMASI_SIMPAN_KE";
#endif

}  // namespace tendara
