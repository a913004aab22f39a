// `daftar_perangkat`: the selection rules over described devices, the 9600-baud open check,
// the mark on ports this user may not open, and the command through the bridge on whatever
// this machine has.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>

#include "antrean_gui.h"
#include "commands/daftar_perangkat.h"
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

// Checks which serial ports get listed and how each is described, using made-up device
// descriptions, a pseudo-terminal, files with chosen modes and lastly the machine itself. The
// constants below are the ancestor entries of the made-up devices, listed nearest parent first, so
// the selection tests need no hardware. The permission test forks a child that gives up root and
// sends one line per path back through a pipe; the parent matches those lines to its table by
// position. The last test goes through the bridge and checks the form of the answer, since the
// ports differ between machines.
const Leluhur USB_SERIAL{"usb-serial", "ftdi_sio"}, USB_ANTARMUKA{"usb", "ftdi_sio"}, USB{"usb", "usb"},
    PLATFORM_8250{"platform", "serial8250"}, PNP_SERIAL{"pnp", "serial"}, PORT_BASE{"serial-base", "port"},
    CTRL_BASE{"serial-base", "ctrl"}, PCI{"pci", "exar_serial"}, ACM{"usb", "cdc_acm"};

TEST(SambiraPemilihan, AturanPerPerangkat) {
  struct Kasus {
    const char* nama;
    PerangkatTty p;
    Pilihan harapan;
  };
  // An empty node path gives Buang whatever the ancestors are, and with no ancestors a name has to
  // begin with rfcomm to be kept. For ttyS1 the two serial-base entries are passed over, which
  // leaves serial8250 as the compared parent and gives SimpanBilaTerbuka; ttyS0 behind the same
  // layer reaches a pnp parent and is kept without a check.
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
  // The list is deliberately not in name order, so sorting inside pilihPort would show in the
  // result.
  const std::vector<PerangkatTty> perangkat = {
      {"/dev/ttyS0", "ttyS0", {PORT_BASE, CTRL_BASE, PLATFORM_8250}},
      {"/dev/tty1", "tty1", {}},
      {"/dev/ttyUSB0", "ttyUSB0", {USB_SERIAL, USB}},
      {"/dev/ttyS1", "ttyS1", {PLATFORM_8250}},
      {"/dev/rfcomm0", "rfcomm0", {}},
      {"/dev/ttyACM0", "ttyACM0", {ACM, USB}},
  };
  std::vector<std::string> dibuka;
  // Stands in for the real open check: it records each path it is asked about and lets ttyS1 alone
  // succeed, so ttyS0 is asked about and then dropped.
  auto port = pilihPort(perangkat, [&](const std::string& d) {
    dibuka.push_back(d);
    return d == "/dev/ttyS1";
  });
  EXPECT_EQ(port, (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyS1", "/dev/rfcomm0", "/dev/ttyACM0"}));
  // Equality also shows that each serial8250 port is tried just once and that USB and rfcomm ports
  // are never opened.
  EXPECT_EQ(dibuka, (std::vector<std::string>{"/dev/ttyS0", "/dev/ttyS1"}));
}

// A terminal that opens at 9600 counts; its own settings are put back.
TEST(SambiraPemilihan, UjiBuka9600) {
  PtyUji pty;
  ASSERT_TRUE(pty.siap());
  // Start from a speed other than 9600 with canonical mode on, so a check that left its own
  // settings behind would be visible afterwards.
  termios t = pty.garis();
  ::cfsetispeed(&t, B38400);
  ::cfsetospeed(&t, B38400);
  t.c_lflag |= ICANON;
  ASSERT_EQ(::tcsetattr(pty.slave(), TCSANOW, &t), 0);
  EXPECT_TRUE(bisaDibuka9600(pty.jalur()));
  // Line settings belong to the terminal, not to one descriptor, so changes made through the path
  // can be read back here.
  const termios sesudah = pty.garis();
  EXPECT_EQ(::cfgetospeed(&sesudah), B38400);
  EXPECT_NE(sesudah.c_lflag & ICANON, 0u);

  DirektoriSementara tmp;
  std::ofstream(tmp.jalur() / "berkas") << "x";
  // Three ways to fail: the path is absent, the character device opens but has no terminal
  // settings, and the path is a regular file.
  for (const std::string& jalur : std::vector<std::string>{"/dev/tidak-ada-port-ini", "/dev/null", (tmp.jalur() / "berkas").string()}) {
    EXPECT_FALSE(bisaDibuka9600(jalur)) << jalur;
  }
}

// What `tanpaIzin` and the list entry say for each path, asked by a process that holds no
// rights over root's files. The tests run as root, whom no permission bit stops, so a child
// becomes "nobody" first and the kernel's own check is what answers.
std::vector<std::string> tanyaSebagaiOrangLain(const std::vector<std::string>& jalur) {
  constexpr uid_t NOBODY = 65534;
  // The same number as the group in the caller's table, so rows owned by that group are judged by
  // their group bits.
  constexpr gid_t NOGROUP = 65534;
  int pipa[2];
  if (::pipe(pipa) != 0) return {};
  pid_t anak = ::fork();
  if (anak == 0) {
    ::close(pipa[0]);
    // The order matters: once the user id is no longer root, the process may not change its
    // groups. Clearing the supplementary groups keeps root's memberships from granting access.
    if (::setgroups(0, nullptr) != 0 || ::setgid(NOGROUP) != 0 || ::setuid(NOBODY) != 0) ::_exit(3);
    std::string keluar;
    // One line per path: a 1 or 0 for tanpaIzin, then the entry as JSON. The compact dump escapes
    // line breaks inside strings, so a newline can only end a record.
    for (const auto& j : jalur) keluar += std::string(tanpaIzin(j) ? "1" : "0") + entriPort(j).dump() + "\n";
    // A short write counts as failure. The child leaves with _exit so that it runs none of the
    // test program's exit handlers and flushes no copied buffers.
    bool ok = ::write(pipa[1], keluar.data(), keluar.size()) == static_cast<ssize_t>(keluar.size());
    ::_exit(ok ? 0 : 4);
  }
  ::close(pipa[1]);
  std::string semua;
  char buf[512];
  // Reading ends when no write end is open, which is why the parent closes its own copy first.
  // Draining before waitpid also keeps a child with much to say from blocking on a full pipe.
  for (ssize_t n; (n = ::read(pipa[0], buf, sizeof buf)) > 0;) semua.append(buf, static_cast<std::size_t>(n));
  ::close(pipa[0]);
  int status = 0;
  ::waitpid(anak, &status, 0);
  // A failed child gives an empty list, which the caller notices as a wrong number of answers.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
  std::vector<std::string> baris;
  for (std::size_t a = 0, b; (b = semua.find('\n', a)) != std::string::npos; a = b + 1) baris.push_back(semua.substr(a, b - a));
  return baris;
}

TEST(SambiraIzin, PortYangTidakBolehDibukaDitandai) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to ask as another user";
  DirektoriSementara tmp;
  // The child must be able to search this directory; otherwise every path in it would be refused
  // for the directory's sake and not for its own mode.
  std::filesystem::permissions(tmp.jalur(), std::filesystem::perms(0755));
  PtyUji pty;
  ASSERT_TRUE(pty.siap());

  enum class Jenis { Terminal, Berkas, TidakAda };
  struct Kasus {
    const char* nama;
    Jenis jenis;
    std::string jalur;
    mode_t mode;
    gid_t grup;
    bool tanpaIzin;
  };
  const gid_t NOGROUP = 65534;
  // Access here means reading and writing together: 0644 lets others read but is still marked,
  // while 0660 with the asker's group is not.
  const std::vector<Kasus> tabel = {
      {"root's terminal, no rights for others", Jenis::Terminal, pty.jalur(), 0620, 0, true},
      {"file only root may use", Jenis::Berkas, (tmp.jalur() / "hanya-root").string(), 0600, 0, true},
      {"readable but not writable for others", Jenis::Berkas, (tmp.jalur() / "baca-saja").string(), 0644, 0, true},
      {"open to everyone", Jenis::Berkas, (tmp.jalur() / "terbuka").string(), 0666, 0, false},
      {"the asker's group may read and write", Jenis::Berkas, (tmp.jalur() / "grup").string(), 0660, NOGROUP, false},
      {"the asker's group may only read", Jenis::Berkas, (tmp.jalur() / "grup-baca").string(), 0640, NOGROUP, true},
      {"no such path (not a matter of rights)", Jenis::TidakAda, (tmp.jalur() / "tidak-ada").string(), 0, 0, false},
  };
  for (const auto& k : tabel) {
    if (k.jenis == Jenis::TidakAda) continue;
    if (k.jenis == Jenis::Berkas) std::ofstream(k.jalur) << "x";
    ASSERT_EQ(::chown(k.jalur.c_str(), 0, k.grup), 0) << k.nama;
    // An explicit chmod gives the exact mode whatever the umask was when the file was created.
    ASSERT_EQ(::chmod(k.jalur.c_str(), k.mode), 0) << k.nama;
  }
  std::vector<std::string> jalur;
  for (const auto& k : tabel) jalur.push_back(k.jalur);
  const auto jawab = tanyaSebagaiOrangLain(jalur);
  ASSERT_EQ(jawab.size(), tabel.size()) << "the child could not become nobody or answer";
  for (std::size_t i = 0; i < tabel.size(); ++i) {
    const auto& k = tabel[i];
    SCOPED_TRACE(k.nama);
    EXPECT_EQ(jawab[i][0] == '1', k.tanpaIzin);
    Json e = Json::parse(jawab[i].substr(1));
    Json harapan{{"nama", k.jalur}, {"alamat", k.jalur}};
    // The field is left out when access is allowed, not set to false, and comparing whole objects
    // checks that too.
    if (k.tanpaIzin) harapan["tanpa-izin"] = true;
    EXPECT_EQ(e, harapan);
  }

  // The same ports, asked by root: nothing is marked.
  for (const auto& k : tabel) EXPECT_FALSE(tanpaIzin(k.jalur)) << k.nama;
  EXPECT_EQ(entriPort(pty.jalur()), (Json{{"nama", pty.jalur()}, {"alamat", pty.jalur()}}));
}

TEST(SambiraDaftarPerangkat, MenjawabDataDenganNamaSamaDenganAlamat) {
  // Locals are destroyed in reverse order, so the bridge and the background tasks go before the
  // queue they post to.
  AntreanGui gui;
  tendara::TugasLatar latar;
  tendara::Jembatan j(latar, gui.keGui());
  tendara::daftarkanSambira(j);
  std::optional<tendara::Jawaban> jawaban;
  j.panggil("daftar_perangkat", Json::object(), [&](tendara::Jawaban x) { jawaban = std::move(x); });
  // The answer may arrive through the GUI queue, so the queue is pumped until the callback has run
  // or ten seconds have passed.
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
    // Only a port this user may not open carries a third field, and then it is true.
    EXPECT_EQ(e.size(), e.contains("tanpa-izin") ? 3u : 2u);
    if (e.contains("tanpa-izin")) {
      EXPECT_EQ(e["tanpa-izin"], true);
    }
    ASSERT_TRUE(e["nama"].is_string());
    EXPECT_EQ(e["nama"], e["alamat"]);
    // Zeroed so that a failed stat leaves no file type, and the character device check below fails
    // as well.
    struct stat st {};
    EXPECT_EQ(::stat(e["alamat"].get<std::string>().c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
  }
}

}  // namespace
