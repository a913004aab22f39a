#include "desktop/port_serial.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

namespace tendara::sambira {

namespace {

using Jam = std::chrono::steady_clock;
using namespace std::chrono_literals;

// How long one wait lasts before the stop flag is looked at again.
constexpr auto IRISAN = 50ms;
// Beyond the bytes' own time on the line, for the driver and the adapter.
constexpr auto CADANGAN_KURAS = 2s;

void lapor(const std::string& alamat, const char* apa, int kode) {
  std::cerr << "sambira: " << alamat << ": " << apa << ": " << std::strerror(kode) << "\n";
}

bool berhenti(const OpsiKirim& o) { return o.berhenti && o.berhenti->load(); }

// Sends from this program to one device take turns; the advisory lock would otherwise turn
// the second one away.
class GiliranPort {
 public:
  // Waits for the device's turn; false when the program started closing first.
  bool ambil(const std::string& kunci, const OpsiKirim& o) {
    {
      std::lock_guard lk(m_);
      entri_ = &tabel_[kunci];
      ++entri_->pemakai;
      kunci_ = kunci;
    }
    while (!entri_->m.try_lock_for(IRISAN)) {
      if (berhenti(o)) {
        lepas(false);
        return false;
      }
    }
    dipegang_ = true;
    return true;
  }
  ~GiliranPort() {
    if (entri_) lepas(dipegang_);
  }

 private:
  struct Entri {
    std::timed_mutex m;
    int pemakai = 0;
  };
  void lepas(bool buka) {
    if (buka) entri_->m.unlock();
    std::lock_guard lk(m_);
    if (--entri_->pemakai == 0) tabel_.erase(kunci_);
    entri_ = nullptr;
  }

  static inline std::mutex m_;
  static inline std::map<std::string, Entri> tabel_;
  Entri* entri_ = nullptr;
  std::string kunci_;
  bool dipegang_ = false;
};

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Whether a character device is a terminal, from its number alone (nothing opened).
bool terminalMenurutNomor(dev_t rdev) {
  char tautan[64];
  std::snprintf(tautan, sizeof tautan, "/sys/dev/char/%u:%u/subsystem", ::major(rdev), ::minor(rdev));
  char tujuan[256];
  ssize_t n = ::readlink(tautan, tujuan, sizeof tujuan - 1);
  if (n > 0) {
    tujuan[n] = '\0';
    return std::string_view(tujuan).ends_with("/tty");
  }
  // Pseudo-terminal slaves have no sysfs entry; theirs are the Unix98 majors 136 to 143.
  return ::major(rdev) >= 136 && ::major(rdev) <= 143;
}

// Opens a terminal device, or sets `bukanTerminal` and opens nothing. Opening some other
// character devices does something by itself (a watchdog starts counting down), so the kind is
// read first from a handle that opens no driver, and the driver is then opened through that same
// handle, so no other file can be swapped in under the name.
int bukaTerminal(const std::string& jalur, bool& bukanTerminal) {
  bukanTerminal = false;
  Fd pegangan(::open(jalur.c_str(), O_PATH | O_CLOEXEC));
  if (pegangan.get() < 0) return -1;
  struct stat st {};
  if (::fstat(pegangan.get(), &st) != 0) return -1;
  if (S_ISDIR(st.st_mode)) {
    errno = EISDIR;
    return -1;
  }
  if (!S_ISCHR(st.st_mode) || !terminalMenurutNomor(st.st_rdev)) {
    bukanTerminal = true;
    return -1;
  }
  const std::string lewat = "/proc/self/fd/" + std::to_string(pegangan.get());
  return ::open(lewat.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
}

// The fixed line: raw, 8 data bits, no parity, 1 stop bit, no flow control, modem lines
// ignored, receiver on, 9600 baud both ways.
void garisKasir(termios& t) {
  ::cfmakeraw(&t);
  t.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
  t.c_cflag |= CS8 | CLOCAL | CREAD;
  t.c_iflag &= ~(IXON | IXOFF | IXANY);
  ::cfsetispeed(&t, B9600);
  ::cfsetospeed(&t, B9600);
}

// Waits at most one slice (or `batas`, when shorter) for `fd` to take bytes.
enum class Siap { Ya, Belum, Galat, Berhenti };
Siap tungguTulis(int fd, std::chrono::milliseconds batas, const OpsiKirim& o) {
  if (berhenti(o)) return Siap::Berhenti;
  pollfd p{fd, POLLOUT, 0};
  int r = ::poll(&p, 1, static_cast<int>(std::min<std::chrono::milliseconds>(batas, IRISAN).count()));
  if (r < 0) return errno == EINTR ? Siap::Belum : Siap::Galat;
  if (r == 0) return Siap::Belum;
  if (p.revents & POLLOUT) return Siap::Ya;
  return Siap::Galat;  // hung up or failed with nothing writable
}

// All of data, or why not. A write that takes some bytes is progress; batasDiam without any
// gives up.
AkhirKirim tulisSemua(int fd, std::span<const std::uint8_t> data, const OpsiKirim& o, const std::string& alamat) {
  std::size_t terkirim = 0;
  auto gerakTerakhir = Jam::now();
  while (terkirim < data.size()) {
    auto sisa = std::chrono::duration_cast<std::chrono::milliseconds>(o.batasDiam - (Jam::now() - gerakTerakhir));
    if (sisa <= 0ms) {
      std::cerr << "sambira: " << alamat << ": the port took no byte for " << o.batasDiam.count() << " ms; "
                << (data.size() - terkirim) << " of " << data.size() << " bytes not sent\n";
      return AkhirKirim::Macet;
    }
    const Siap siap = tungguTulis(fd, sisa, o);
    if (siap == Siap::Berhenti) return AkhirKirim::Berhenti;
    if (siap == Siap::Belum) continue;
    ssize_t n = ::write(fd, data.data() + terkirim, data.size() - terkirim);
    if (n > 0) {
      terkirim += static_cast<std::size_t>(n);
      gerakTerakhir = Jam::now();
    } else if (siap == Siap::Galat || (n < 0 && errno != EAGAIN && errno != EINTR)) {
      // A hung-up or failed device that still took nothing is not waited for.
      lapor(alamat, "write failed", n < 0 ? errno : EIO);
      return AkhirKirim::GagalTulis;
    }
  }
  return AkhirKirim::Terkirim;
}

// Waits until the driver's queue is on the line, bounded by the queue's own time at 9600 baud
// plus a margin: a dead port never holds the task. Then tcdrain waits for the last characters
// in the hardware, which the driver bounds itself.
AkhirKirim kuras(int fd, const OpsiKirim& o, const std::string& alamat) {
  int antre = 0;
  if (::ioctl(fd, TIOCOUTQ, &antre) != 0) antre = 0;
  const auto akhir = Jam::now() + std::chrono::milliseconds(1000LL * std::max(antre, 0) / BAIT_PER_DETIK) +
                     CADANGAN_KURAS;
  while (antre > 0) {
    if (berhenti(o)) return AkhirKirim::Berhenti;
    if (Jam::now() >= akhir) {
      std::cerr << "sambira: " << alamat << ": " << antre << " bytes did not leave the port in time\n";
      return AkhirKirim::Macet;
    }
    std::this_thread::sleep_for(IRISAN);
    if (::ioctl(fd, TIOCOUTQ, &antre) != 0) antre = 0;
  }
  if (::tcdrain(fd) != 0 && errno != EINTR) {
    lapor(alamat, "drain failed", errno);
    return AkhirKirim::GagalTulis;
  }
  return AkhirKirim::Terkirim;
}

}  // namespace

AkhirKirim kirimKePort(const std::string& alamat, std::span<const std::uint8_t> data, const OpsiKirim& o) {
  // Device paths are often symlinks (/dev/serial/by-id/...): one device, one turn, whatever
  // name the page gave. What is opened is checked on the open descriptor below.
  std::unique_ptr<char, decltype(&::free)> nyata(::realpath(alamat.c_str(), nullptr), &::free);
  if (!nyata) {
    lapor(alamat, "cannot open", errno);
    return AkhirKirim::TidakTerbuka;
  }
  const std::string jalur = nyata.get();

  GiliranPort giliran;
  if (!giliran.ambil(jalur, o)) return AkhirKirim::Berhenti;

  bool bukan = false;
  Fd fd(bukaTerminal(jalur, bukan));
  if (bukan) {
    std::cerr << "sambira: " << alamat << ": not a terminal device; nothing opened\n";
    return AkhirKirim::BukanTerminal;
  }
  if (fd.get() < 0) {
    lapor(alamat, "cannot open", errno);
    return AkhirKirim::TidakTerbuka;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISCHR(st.st_mode) || !::isatty(fd.get())) {
    std::cerr << "sambira: " << alamat << ": not a terminal device; nothing sent\n";
    return AkhirKirim::BukanTerminal;
  }
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      std::cerr << "sambira: " << alamat << ": held by another program; nothing sent\n";
      return AkhirKirim::Terkunci;
    }
    lapor(alamat, "cannot lock", errno);
    return AkhirKirim::TidakTerbuka;
  }
  if (::ioctl(fd.get(), TIOCEXCL) != 0) {
    lapor(alamat, "cannot take exclusive use", errno);
    return AkhirKirim::TidakTerbuka;
  }
  // Exclusive use outlives this descriptor on some drivers: give it back on every way out.
  struct LepasEksklusif {
    int fd;
    ~LepasEksklusif() { ::ioctl(fd, TIOCNXCL); }
  } lepas{fd.get()};

  termios t{};
  if (::tcgetattr(fd.get(), &t) != 0) {
    lapor(alamat, "cannot read line settings", errno);
    return AkhirKirim::TidakTerbuka;
  }
  garisKasir(t);
  if (::tcsetattr(fd.get(), TCSANOW, &t) != 0) {
    lapor(alamat, "line settings refused", errno);
    return AkhirKirim::TidakTerbuka;
  }

  AkhirKirim akhir = tulisSemua(fd.get(), data, o, alamat);
  if (akhir == AkhirKirim::Terkirim) akhir = kuras(fd.get(), o, alamat);
  // Whatever is still queued is given up: closing would otherwise wait for it (30 s by
  // default) on a port that takes nothing.
  if (akhir != AkhirKirim::Terkirim) ::tcflush(fd.get(), TCOFLUSH);
  return akhir;
}

bool bisaDibuka9600(const std::string& alamat) {
  bool bukan = false;
  Fd fd(bukaTerminal(alamat, bukan));
  if (fd.get() < 0 || !::isatty(fd.get())) return false;
  termios asli{};
  if (::tcgetattr(fd.get(), &asli) != 0) return false;
  termios t = asli;
  garisKasir(t);
  bool ok = ::tcsetattr(fd.get(), TCSANOW, &t) == 0;
  ::tcsetattr(fd.get(), TCSANOW, &asli);
  return ok;
}

bool tanpaIzin(const std::string& alamat) {
  if (::faccessat(AT_FDCWD, alamat.c_str(), R_OK | W_OK, AT_EACCESS) == 0) return false;
  return errno == EACCES || errno == EPERM;
}

}  // namespace tendara::sambira
