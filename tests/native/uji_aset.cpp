// The embedded page table: packed by kemas-aset at build time, served from memory.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "baca_berkas.h"
#include "direktori_sementara.h"
#include "aset.h"

namespace fs = std::filesystem;
using tendara::EntriAset;
using tendara::JUMLAH_ASET;
using tendara::layaniAset;
using tendara::TABEL_ASET;
using tendara::tipeKonten;

namespace {

struct HasilProses {
  int kode;
  std::string keluaran;
};

// Runs the packer through the shell with stderr folded into stdout, so `keluaran` holds the error
// text whichever stream carried it. The single quotes keep spaces in the paths intact, so neither
// path may itself contain a single quote. `kode` stays -1 when the pipe could not be opened.
HasilProses jalankanKemas(const std::string& sumber, const std::string& tujuan) {
  std::string perintah = std::string("'") + KEMAS_ASET + "' '" + sumber + "' '" + tujuan + "' 2>&1";
  HasilProses h{-1, {}};
  FILE* p = ::popen(perintah.c_str(), "r");
  if (!p) return h;
  char buf[512];
  while (std::size_t n = std::fread(buf, 1, sizeof buf, p)) h.keluaran.append(buf, n);
  // The output has been read to its end by now, so closing the pipe does not cut the child off in
  // the middle of a write; pclose then waits for it and hands back its status.
  int status = ::pclose(p);
  // A process ended by a signal has no exit code; -1 keeps it apart from 0, which the tests take
  // as success.
  h.kode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return h;
}

// Checks the table against the fixture folder in both directions: a file left out of the table and
// an entry without a file both make the two sets differ.
TEST(TabelAset, SetiapBerkasFiksturKembaliUtuh) {
  std::set<std::string> diharapkan;
  for (const auto& e : fs::recursive_directory_iterator(FIKSTUR_ASET)) {
    // Table paths start with a slash and use forward slashes, so the fixture's assets/app-x1.js is
    // expected as /assets/app-x1.js.
    if (e.is_regular_file()) diharapkan.insert("/" + fs::relative(e.path(), FIKSTUR_ASET).generic_string());
  }
  ASSERT_EQ(JUMLAH_ASET, diharapkan.size());

  std::set<std::string> ada;
  for (std::size_t i = 0; i < JUMLAH_ASET; ++i) {
    const EntriAset& e = TABEL_ASET[i];
    SCOPED_TRACE(e.jalur);
    if (i > 0) {
      // The strict comparison also rules out a path listed twice. `jalur` is a plain char pointer,
      // so without the std::string wrappers this would compare addresses.
      EXPECT_LT(std::string(TABEL_ASET[i - 1].jalur), std::string(e.jalur)) << "sorted by path";
    }
    ada.insert(e.jalur);
    // `+ 1` skips the leading slash: joined with an absolute path, fs::path would drop the fixture
    // folder and look in the file system root.
    const std::string asli = baca(fs::path(FIKSTUR_ASET) / (e.jalur + 1));
    EXPECT_EQ(e.ukuranAsli, asli.size());
    auto r = layaniAset(e.jalur);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.isi, asli);
  }
  EXPECT_EQ(ada, diharapkan);
}

TEST(TabelAset, IsiDisimpanTermampatkanBrotli) {
  // The page is text: a stored copy as large as the original would mean no compression ran.
  const std::string asli = baca(fs::path(FIKSTUR_ASET) / "index.html");
  for (std::size_t i = 0; i < JUMLAH_ASET; ++i) {
    if (std::string(TABEL_ASET[i].jalur) != "/index.html") continue;
    // The stored bytes are binary and may contain zeros, so the length comes from `ukuran` and not
    // from a terminator.
    std::string tersimpan(reinterpret_cast<const char*>(TABEL_ASET[i].data), TABEL_ASET[i].ukuran);
    EXPECT_LT(tersimpan.size(), asli.size());
    EXPECT_NE(tersimpan, asli);
    return;
  }
  // Reached only when the loop found no matching entry; without it a missing page would let the
  // test pass with nothing checked.
  FAIL() << "/index.html missing from the table";
}

TEST(TabelAset, JalurDanTipeKonten) {
  struct Kasus {
    const char* jalur;
    int status;
    const char* tipe;
    const char* berkas;  // fixture file whose bytes come back, or nullptr
  };
  // The query and fragment are cut off before the lookup and %20 is decoded to a space. A folder,
  // a path with "..", one without the leading slash and a broken percent escape all answer 404.
  const Kasus tabel[] = {
      {"/", 200, "text/html; charset=utf-8", "index.html"},
      {"/index.html", 200, "text/html; charset=utf-8", "index.html"},
      {"/index.html?v=2#atas", 200, "text/html; charset=utf-8", "index.html"},
      {"/assets/app-x1.js", 200, "text/javascript; charset=utf-8", "assets/app-x1.js"},
      {"/assets/gaya.css", 200, "text/css; charset=utf-8", "assets/gaya.css"},
      {"/logo.png", 200, "image/png", "logo.png"},
      {"/modul.wasm", 200, "application/wasm", "modul.wasm"},
      {"/kosong.txt", 200, "text/plain; charset=utf-8", "kosong.txt"},
      {"/panduan/Animasi%20satu.lottie", 200, "application/zip", "panduan/Animasi satu.lottie"},
      {"/tidak-ada.js", 404, nullptr, nullptr},
      {"/assets", 404, nullptr, nullptr},
      {"/../index.html", 404, nullptr, nullptr},
      {"index.html", 404, nullptr, nullptr},
      {"/logo.png%", 404, nullptr, nullptr},
      {"/logo.png%2", 404, nullptr, nullptr},
  };
  for (const auto& k : tabel) {
    SCOPED_TRACE(k.jalur);
    auto r = layaniAset(k.jalur);
    EXPECT_EQ(r.status, k.status);
    if (k.tipe) {
      EXPECT_EQ(r.tipe, k.tipe);
    }
    if (k.berkas) {
      EXPECT_EQ(r.isi, baca(fs::path(FIKSTUR_ASET) / k.berkas));
    }
    if (k.status == 404) {
      // A 404 still carries a content type, though the table does not fix which one.
      EXPECT_FALSE(r.tipe.empty());
    }
  }
}

TEST(TabelAset, TipeKontenMenurutEkstensi) {
  // The extension is matched without regard to case (B.JS) and is taken from the last path
  // segment: the dot in /titik.d/berkas belongs to the folder, so the fallback type applies.
  const std::pair<const char*, const char*> tabel[] = {
      {"/a.html", "text/html; charset=utf-8"},   {"/a/B.JS", "text/javascript; charset=utf-8"},
      {"/a.css", "text/css; charset=utf-8"},     {"/a.png", "image/png"},
      {"/favicon.ico", "image/x-icon"},          {"/a.svg", "image/svg+xml"},
      {"/x.wasm", "application/wasm"},           {"/x.json", "application/json"},
      {"/p/Discover.lottie", "application/zip"}, {"/f.woff2", "font/woff2"},
      {"/a.txt", "text/plain; charset=utf-8"},   {"/tanpa-ekstensi", "application/octet-stream"},
      {"/titik.d/berkas", "application/octet-stream"}, {"/a.xyz", "application/octet-stream"},
  };
  for (const auto& [jalur, tipe] : tabel) EXPECT_EQ(tipeKonten(jalur), tipe) << jalur;
}

TEST(TabelAset, EntriRusakBukanIsiPalsu) {
  static const std::uint8_t sampah[] = {0xff, 0xff, 0xff, 0xff};
  const EntriAset tabel[] = {{"/index.html", sampah, sizeof sampah, 10}};
  // This overload takes the table and its entry count, so a damaged entry can be served without
  // touching the embedded table. It must answer 500, while a path absent from the same table stays
  // a 404.
  auto r = layaniAset("/index.html", tabel, 1);
  EXPECT_EQ(r.status, 500);
  EXPECT_EQ(layaniAset("/lain.html", tabel, 1).status, 404);
}

TEST(KemasAset, TanpaDirektoriSumberGagalDenganPetunjuk) {
  DirektoriSementara d;
  auto h = jalankanKemas((d.jalur() / "dist").string(), (d.jalur() / "tabel.cpp").string());
  EXPECT_NE(h.kode, 0);
  EXPECT_NE(h.keluaran.find("build the page first: npm run build -w page"), std::string::npos) << h.keluaran;
  // A failed run must leave no output behind, or a later build step could take it for a finished
  // table.
  EXPECT_FALSE(fs::exists(d.jalur() / "tabel.cpp"));
}

TEST(KemasAset, HanyaMenulisUlangBilaIsiBerubah) {
  DirektoriSementara d;
  fs::create_directories(d.jalur() / "dist" / "assets");
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before the packer reads it.
  std::ofstream(d.jalur() / "dist" / "index.html") << "<p>satu</p>";
  std::ofstream(d.jalur() / "dist" / "assets" / "a.js") << "export {}";
  const auto keluar = d.jalur() / "tabel.cpp";

  ASSERT_EQ(jalankanKemas((d.jalur() / "dist").string(), keluar.string()).kode, 0);
  const std::string pertama = baca(keluar);
  EXPECT_NE(pertama.find("\"/assets/a.js\""), std::string::npos);
  EXPECT_LT(pertama.find("\"/assets/a.js\""), pertama.find("\"/index.html\""));
  // Taken before the pause below, so that a needless rewrite would show up as a later time.
  const auto waktuPertama = fs::last_write_time(keluar);

  // Unchanged input: the output keeps its time, so nothing recompiles.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  ASSERT_EQ(jalankanKemas((d.jalur() / "dist").string(), keluar.string()).kode, 0);
  EXPECT_EQ(fs::last_write_time(keluar), waktuPertama);

  // Changed input: new content.
  std::ofstream(d.jalur() / "dist" / "index.html") << "<p>dua, lebih panjang</p>";
  ASSERT_EQ(jalankanKemas((d.jalur() / "dist").string(), keluar.string()).kode, 0);
  EXPECT_NE(baca(keluar), pertama);
}

}  // namespace
