// `daftar_perangkat`: the selection rules over described devices, the 9600-baud open check,
// and the command through the bridge on whatever this machine has.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <optional>

#include "antrean_gui.h"
#include "desktop/pemilihan.h"
#include "desktop/port_serial.h"
#include "direktori_sementara.h"
#include "jembatan.h"
#include "lib/sambira.h"
#include "pty_uji.h"
#include "tugas_latar.h"

using namespace std::chrono_literals;
using tendara::Json;
using namespace tendara::sambira;

namespace {

const Leluhur USB_SERIAL{"usb-serial", "ftdi_sio"}, USB_ANTARMUKA{"usb", "ftdi_sio"}, USB{"usb", "usb"},
    PLATFORM_8250{"platform", "serial8250"}, PNP_SERIAL{"pnp", "serial"}, PORT_BASE{"serial-base", "port"},
    CTRL_BASE{"serial-base", "ctrl"}, PCI{"pci", "exar_serial"}, ACM{"usb", "cdc_acm"};

TEST(SambiraPemilihan, AturanPerPerangkat) {
  struct Kasus {
    const char* nama;
    PerangkatTty p;
    Pilihan harapan;
  };
  const std::vector<Kasus> tabel = {
      {"USB serial adapter", {"/dev/ttyUSB0", "ttyUSB0", {USB_SERIAL, USB_ANTARMUKA, USB}}, Pilihan::Simpan},
      {"USB printer as a modem port", {"/dev/ttyACM0", "ttyACM0", {ACM, USB}}, Pilihan::Simpan},
      {"no device node", {"", "ttyUSB1", {USB_SERIAL, USB}}, Pilihan::Buang},
      {"Bluetooth link without a parent", {"/dev/rfcomm0", "rfcomm0", {}}, Pilihan::Simpan},
      {"Bluetooth link without a node", {"", "rfcomm1", {}}, Pilihan::Buang},
      {"virtual console", {"/dev/tty1", "tty1", {}}, Pilihan::Buang},
      {"rfcomm not at the start of the name", {"/dev/xrfcomm0", "xrfcomm0", {}}, Pilihan::Buang},
      {"built-in port, old kernel", {"/dev/ttyS0", "ttyS0", {PLATFORM_8250}}, Pilihan::SimpanBilaTerbuka},
      {"built-in port behind serial-base", {"/dev/ttyS1", "ttyS1", {PORT_BASE, CTRL_BASE, PLATFORM_8250}},
       Pilihan::SimpanBilaTerbuka},
      {"PnP port behind serial-base", {"/dev/ttyS0", "ttyS0", {PORT_BASE, CTRL_BASE, PNP_SERIAL}}, Pilihan::Simpan},
      // Only the first device past the serial-base layer is compared.
      {"PCI card under a serial8250 device", {"/dev/ttyS4", "ttyS4", {PORT_BASE, PCI, PLATFORM_8250}},
       Pilihan::Simpan},
  };
  for (const auto& k : tabel) EXPECT_EQ(pilih(k.p), k.harapan) << k.nama;
}

// The device manager's order is kept, and only serial8250 ports are opened to be checked.
TEST(SambiraPemilihan, UrutanDanUjiBuka) {
  const std::vector<PerangkatTty> perangkat = {
      {"/dev/ttyS0", "ttyS0", {PORT_BASE, CTRL_BASE, PLATFORM_8250}},
      {"/dev/tty1", "tty1", {}},
      {"/dev/ttyUSB0", "ttyUSB0", {USB_SERIAL, USB}},
      {"/dev/ttyS1", "ttyS1", {PLATFORM_8250}},
      {"/dev/rfcomm0", "rfcomm0", {}},
      {"/dev/ttyACM0", "ttyACM0", {ACM, USB}},
  };
  std::vector<std::string> dibuka;
  auto port = pilihPort(perangkat, [&](const std::string& d) {
    dibuka.push_back(d);
    return d == "/dev/ttyS1";
  });
  EXPECT_EQ(port, (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyS1", "/dev/rfcomm0", "/dev/ttyACM0"}));
  EXPECT_EQ(dibuka, (std::vector<std::string>{"/dev/ttyS0", "/dev/ttyS1"}));
}

// A terminal that opens at 9600 counts; its own settings are put back.
TEST(SambiraPemilihan, UjiBuka9600) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  termios t = pty.garis();
  ::cfsetispeed(&t, B38400);
  ::cfsetospeed(&t, B38400);
  t.c_lflag |= ICANON;
  ASSERT_EQ(::tcsetattr(pty.slave(), TCSANOW, &t), 0);
  EXPECT_TRUE(bisaDibuka9600(pty.jalur()));
  const termios sesudah = pty.garis();
  EXPECT_EQ(::cfgetospeed(&sesudah), B38400);
  EXPECT_NE(sesudah.c_lflag & ICANON, 0u);

  DirektoriSementara tmp;
  std::ofstream(tmp.jalur() / "berkas") << "x";
  for (const std::string& jalur : std::vector<std::string>{"/dev/tidak-ada-port-ini", "/dev/null", (tmp.jalur() / "berkas").string()}) {
    EXPECT_FALSE(bisaDibuka9600(jalur)) << jalur;
  }
}

TEST(SambiraDaftarPerangkat, MenjawabDataDenganNamaSamaDenganAlamat) {
  AntreanGui gui;
  tendara::TugasLatar latar;
  tendara::Jembatan j(latar, gui.keGui());
  tendara::daftarkanSambira(j);
  std::optional<tendara::Jawaban> jawaban;
  j.panggil("daftar_perangkat", Json::object(), [&](tendara::Jawaban x) { jawaban = std::move(x); });
  ASSERT_TRUE(gui.pompaSampai([&] { return jawaban.has_value(); }, 10s));
  ASSERT_TRUE(jawaban->ok) << jawaban->galat;
  const Json& n = jawaban->nilai;
  ASSERT_TRUE(n.is_object());
  EXPECT_EQ(n.size(), 1u);
  ASSERT_TRUE(n.contains("data") && n["data"].is_array());
  // This machine may have no port at all; whatever is listed is a device path in both fields.
  for (const auto& e : n["data"]) {
    SCOPED_TRACE(e.dump());
    ASSERT_TRUE(e.is_object());
    EXPECT_EQ(e.size(), 2u);
    ASSERT_TRUE(e["nama"].is_string());
    EXPECT_EQ(e["nama"], e["alamat"]);
    struct stat st {};
    EXPECT_EQ(::stat(e["alamat"].get<std::string>().c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
  }
}

}  // namespace
