// The fault scripts' driver: the program's own settings store, update install and printer
// send, run step by step so a script can kill, hang up or starve them and look at what is left.
//   ketahanan-penggerak toko-tulis FILE          saves generation after generation until killed
//   ketahanan-penggerak toko-periksa FILE        reopens, prints the generation it sees; fails on
//                                                a part-written one, a corrupt file or a temporary left
//   ketahanan-penggerak pasang PROGRAM HOST KEY VERSION   checks the channel and installs its update
//   ketahanan-penggerak mulai PROGRAM            the start-up cleaning; fails when a temporary is left
//   ketahanan-penggerak struk-lambat BYTES RATE  sends BYTES to a pseudo-terminal read at RATE B/s
//   ketahanan-penggerak struk-tutup BYTES        the reader hangs up mid-send
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "commands/kirim.h"
#include "layanan/toko.h"
#include "pembaruan.h"
#include "pembaruan_pasang.h"
#include "tulis_atomik.h"

using namespace tendara;
namespace fs = std::filesystem;
using Jam = std::chrono::steady_clock;

namespace {

// A generation's body: large enough that a save takes a while, derived from the number so a
// mix of two generations shows.
std::string isiGenerasi(long g) {
  std::string s;
  const std::string potong = "generasi-" + std::to_string(g) + ";";
  while (s.size() < 64 * 1024) s += potong;
  return s;
}

long generasiTersimpan(BerkasToko& toko) {
  auto g = toko.ambil("generasi");
  return g.is_number_integer() ? g.get<long>() : 0;
}

std::vector<std::string> sisaSementara(const fs::path& berkas) {
  std::vector<std::string> sisa;
  for (const auto& e : fs::directory_iterator(berkas.parent_path())) {
    const auto nama = e.path().filename().string();
    if (namaSementaraMilik(nama, berkas.filename().string()) || nama.find(".rusak-") != std::string::npos)
      sisa.push_back(nama);
  }
  return sisa;
}

int tokoTulis(const fs::path& berkas) {
  BerkasToko toko(berkas);
  toko.muat();
  for (long g = generasiTersimpan(toko) + 1;; ++g) {
    toko.atur("generasi", g);
    toko.atur("isi", isiGenerasi(g));
    if (auto h = toko.simpan(); !h) {
      std::cerr << "save failed: " << h.galat().pesan << "\n";
      return 1;
    }
  }
}

int tokoPeriksa(const fs::path& berkas) {
  BerkasToko toko(berkas);
  toko.muat();
  const long g = generasiTersimpan(toko);
  const auto isi = toko.ambil("isi");
  if (g != 0 && (!isi.is_string() || isi.get<std::string>() != isiGenerasi(g))) {
    std::cout << "torn generation " << g << "\n";
    return 1;
  }
  if (auto sisa = sisaSementara(berkas); !sisa.empty()) {
    std::cout << "left after reopen: " << sisa.front() << "\n";
    return 1;
  }
  std::cout << g << "\n";
  return 0;
}

int pasang(const fs::path& program, const std::string& host, const std::string& kunci, const std::string& versi) {
  LayananPembaruan layanan(OpsiPembaruan{host, kunci, versi, program});
  auto cek = layanan.periksa(nullptr);
  if (!cek || cek->is_null()) {
    std::cerr << "no update offered: " << (cek ? "null" : cek.galat().pesan) << "\n";
    return 1;
  }
  auto h = layanan.unduhDanPasang([](const Json&) {}, nullptr);
  if (!h) {
    std::cerr << "install failed: " << h.galat().pesan << "\n";
    return 1;
  }
  return 0;
}

int mulai(const fs::path& program) {
  hapusSisaUnduhan(program, ::geteuid());
  for (const auto& e : fs::directory_iterator(program.parent_path())) {
    if (namaSementaraMilik(e.path().filename().string(), program.filename().string())) {
      std::cout << "left after start: " << e.path().filename().string() << "\n";
      return 1;
    }
  }
  return 0;
}

// Sends `n` bytes to a fresh pseudo-terminal; the reader takes `laju` bytes a second, or hangs
// up after a quarter of them when laju is 0. Prints "<end> <bytes read> <ms>".
int struk(std::size_t n, long laju) {
  int master = -1, slave = -1;
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return 1;
  const std::string jalur = ::ttyname(slave);
  std::vector<std::uint8_t> data(n);
  for (std::size_t i = 0; i < n; ++i) data[i] = static_cast<std::uint8_t>(i * 131 + 7);
  // The slave stays open here until the end: a pty whose last slave closes reads as hung up.

  std::atomic<bool> selesai{false};
  std::vector<std::uint8_t> tiba;
  std::thread pembaca([&] {
    const auto mulai = Jam::now();
    std::uint8_t buf[4096];
    while (!selesai || tiba.size() < n) {
      if (laju == 0 && tiba.size() >= n / 4) {
        ::close(master);  // the reader goes away mid-receipt
        master = -1;
        return;
      }
      // Paced: never ahead of laju bytes a second since the start.
      const double detik = std::chrono::duration<double>(Jam::now() - mulai).count();
      const long boleh = laju == 0 ? static_cast<long>(sizeof buf) : static_cast<long>(detik * laju) - static_cast<long>(tiba.size());
      if (boleh <= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        continue;
      }
      pollfd p{master, POLLIN, 0};
      if (::poll(&p, 1, 100) <= 0) {
        if (selesai) break;
        continue;
      }
      ssize_t r = ::read(master, buf, std::min<std::size_t>(sizeof buf, static_cast<std::size_t>(boleh)));
      if (r <= 0) break;
      tiba.insert(tiba.end(), buf, buf + r);
    }
  });

  const auto awal = Jam::now();
  const Json args{{"muatan", {{"alamat", jalur}, {"data", data}}}};
  auto p = sambira::bacaPermintaanKirim(args);
  if (!p) return 1;
  const auto akhir = sambira::kirim(*p, {});
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Jam::now() - awal).count();
  selesai = true;
  pembaca.join();
  if (master >= 0) ::close(master);
  ::close(slave);
  const bool utuh = tiba.size() == data.size() && std::equal(tiba.begin(), tiba.end(), data.begin());
  std::cout << (akhir == sambira::AkhirKirim::Terkirim ? "terkirim" : "gagal") << " " << tiba.size() << " "
            << (utuh ? "utuh" : "tidak-utuh") << " " << ms << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> a(argv + 1, argv + argc);
  if (a.size() == 2 && a[0] == "toko-tulis") return tokoTulis(a[1]);
  if (a.size() == 2 && a[0] == "toko-periksa") return tokoPeriksa(a[1]);
  if (a.size() == 5 && a[0] == "pasang") return pasang(a[1], a[2], a[3], a[4]);
  if (a.size() == 2 && a[0] == "mulai") return mulai(a[1]);
  if (a.size() == 3 && a[0] == "struk-lambat") return struk(std::stoul(a[1]), std::stol(a[2]));
  if (a.size() == 2 && a[0] == "struk-tutup") return struk(std::stoul(a[1]), 0);
  std::cerr << "usage: see the comment at the top of tests/ketahanan/penggerak.cpp\n";
  return 2;
}
