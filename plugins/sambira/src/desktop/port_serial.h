#pragma once
// Sending bytes to a serial port through the terminal interface: 9600 baud, 8N1, raw, no
// flow control, locked against other openers while open.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>

namespace tendara::sambira {

inline constexpr int BAUD = 9600;
// 8N1 puts 10 bits on the line for each byte.
inline constexpr int BAIT_PER_DETIK = BAUD / 10;

struct OpsiKirim {
  // The port took nothing for this long: the send gives up.
  std::chrono::milliseconds batasDiam{4'000};
  // Set when the program is closing: a send in progress gives up within a slice of waiting.
  const std::atomic<bool>* berhenti = nullptr;
};

enum class AkhirKirim {
  Terkirim,       // every byte was taken and the line drained
  TidakTerbuka,   // no such path, permission denied, settings refused
  BukanTerminal,  // a regular file, a directory, /dev/null…: not opened for writing
  Terkunci,       // another program holds the port
  Macet,          // the port stopped taking bytes (or draining) within its limit
  GagalTulis,     // the device failed a write
  Berhenti,       // the program is closing
};

// Opens `alamat` (symlinks resolved), checks it is a terminal, takes the exclusive locks, sets
// the line and writes all of `data`. Sends from this program to the same device wait for each
// other; only another program's lock makes a send fail. Nothing of `data` reaches stderr.
AkhirKirim kirimKePort(const std::string& alamat, std::span<const std::uint8_t> data, const OpsiKirim& opsi = {});

// True when `alamat` is a terminal that opens and accepts 9600 baud. Its own settings are put
// back afterwards: a port in use elsewhere is not left changed.
bool bisaDibuka9600(const std::string& alamat);

// True when this process's rights (effective ids, groups and ACLs, as the kernel checks them)
// do not let it open `alamat` for reading and writing. Nothing is opened: opening a port can
// reset the device behind it. A missing path is not a matter of rights and answers false.
bool tanpaIzin(const std::string& alamat);

}  // namespace tendara::sambira
