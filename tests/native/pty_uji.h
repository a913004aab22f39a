#pragma once
// A pseudo-terminal as a test serial port: the code under test opens the slave by its path,
// the test reads what arrives at the master.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

class PtyUji {
 public:
  PtyUji() {
    if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) return;
    ::fcntl(master_, F_SETFD, FD_CLOEXEC);
    ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
    jalur_ = ::ttyname(slave_);
  }
  ~PtyUji() {
    if (master_ >= 0) ::close(master_);
    if (slave_ >= 0) ::close(slave_);
  }
  PtyUji(const PtyUji&) = delete;
  PtyUji& operator=(const PtyUji&) = delete;

  bool siap() const { return master_ >= 0 && !jalur_.empty(); }
  const std::string& jalur() const { return jalur_; }
  int master() const { return master_; }
  int slave() const { return slave_; }

  termios garis() const {
    termios t{};
    ::tcgetattr(slave_, &t);
    return t;
  }

  // Reads from the master until `n` bytes came or nothing more came for `diam`.
  std::string baca(std::size_t n, std::chrono::milliseconds diam = std::chrono::seconds(5)) const {
    std::string hasil;
    char buf[8192];
    while (hasil.size() < n) {
      pollfd p{master_, POLLIN, 0};
      if (::poll(&p, 1, static_cast<int>(diam.count())) <= 0) break;
      ssize_t r = ::read(master_, buf, sizeof buf);
      if (r <= 0) break;
      hasil.append(buf, static_cast<std::size_t>(r));
    }
    return hasil;
  }

  // Something waits at the master within `tunggu` (left unread).
  bool adaData(std::chrono::milliseconds tunggu) const {
    pollfd p{master_, POLLIN, 0};
    return ::poll(&p, 1, static_cast<int>(tunggu.count())) == 1;
  }

  // Whatever arrives within `tunggu`: nothing, when nothing was written.
  std::string sisa(std::chrono::milliseconds tunggu = std::chrono::milliseconds(200)) const {
    return baca(SIZE_MAX, tunggu);
  }

 private:
  int master_ = -1, slave_ = -1;
  std::string jalur_;
};
