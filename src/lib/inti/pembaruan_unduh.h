#pragma once
// GET requests of the update service (the manifest, the package), with libcurl.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "hasil.h"

namespace tendara::pembaruan {

// A dead transfer ends; a slow one that still moves goes on (a package on a poor line).
struct BatasUnduh {
  std::chrono::milliseconds sambung{20'000};  // name lookup, TCP and TLS handshake
  std::chrono::milliseconds macet{60'000};    // no byte arrived for this long: dead
  std::chrono::milliseconds totalManifes{30'000};
  std::uint64_t maksManifes = 1u << 20;
  std::uint64_t maksPaket = 512ull << 20;
};

// https, or plain http to a loopback host (the reference backend on this machine).
bool alamatBolehDiunduh(const std::string& url);

// Whether `url` is on the update host `host`: the same scheme, host (without regard to case)
// and port, and one alamatBolehDiunduh allows.
bool diHostPembaruan(const std::string& url, const std::string& host);

// What a download hands over: the announced length when the body starts (nullopt when not
// announced), then the body in pieces. An error from `terima` ends the transfer with it.
struct PenerimaUnduh {
  std::function<void(std::optional<std::uint64_t> panjang)> mulai;
  std::function<Hasil<void>(const char* data, std::size_t n)> terima;
};

// GETs `url`, following up to 10 redirects; `url` and every redirect target are held to
// diHostPembaruan(..., `host`), checked before they are contacted. `apa` names the thing in the
// error texts ("manifes pembaruan"). A body over `maks` bytes, a status outside 2xx, a dead or
// refused connection or `berhenti` end it with a message for the user.
// `total` bounds the whole transfer, redirects included (zero: unbounded).
Hasil<void> unduh(const std::string& url, const std::string& host, const char* apa, const BatasUnduh& batas,
                  std::uint64_t maks, std::chrono::milliseconds total, const std::atomic<bool>* berhenti,
                  const PenerimaUnduh& penerima);

}  // namespace tendara::pembaruan
