// dialog.save's arguments: the suggested name never holds "/" or NUL and is never "." or "..";
// together with the folder it names the path that was asked for.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "json_terbatas.h"
#include "layanan/dialog.h"
#include "periksa.h"

using namespace tendara;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n) {
  if (n == 0) return 0;
  const std::string_view teks(reinterpret_cast<const char*>(data) + 1, n - 1);
  // Either whole arguments as JSON, or the bytes as defaultPath (NUL and all).
  Json args;
  if (data[0] & 1) {
    auto json = uraiJsonTerbatas(teks);
    if (!json.sah) return 0;
    args = std::move(json.nilai);
    if (!args.is_object()) return 0;
  } else {
    args = {{"defaultPath", std::string(teks)}, {"filters", Json::array({{{"name", "CSV"}, {"extensions", {"csv"}}}})}};
    // Non-UTF-8 text still reaches the parser as bytes in the program; the JSON writer is not involved.
  }
  auto p = uraiPermintaanSimpan(args);
  if (!p) {
    PERIKSA(!p.galat().pesan.empty());
    return 0;
  }
  PERIKSA(p->nama.find('/') == std::string::npos);
  PERIKSA(p->nama.find('\0') == std::string::npos);
  PERIKSA(p->nama != "." && p->nama != "..");
  auto it = args.find("defaultPath");
  if (it != args.end() && it->is_string() && !p->nama.empty()) {
    const std::string asli = it->get<std::string>();
    const std::string gabung = p->folder ? (std::filesystem::path(*p->folder) / p->nama).string() : p->nama;
    PERIKSA(std::filesystem::path(gabung) == std::filesystem::path(asli));
  }
  for (const auto& s : p->saringan) PERIKSA(!s.ekstensi.empty());
  return 0;
}
