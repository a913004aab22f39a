#pragma once
// The connection probe: a plain GET of the backend origin's root, answered by its status.
// The page's own request cannot read the status of a backend that sends no CORS headers.
#include <atomic>
#include <chrono>
#include <string>

#include "json_terbatas.h"

namespace tendara::api {

// The page probes every 8 s: a probe ends before the next one starts.
struct BatasKoneksi {
  std::chrono::milliseconds sambung{5'000};  // name lookup, TCP and TLS handshake
  std::chrono::milliseconds total{7'000};    // the whole probe
};

// GET asal + "/" with a fresh client: no cookies, redirects followed up to 10, the body
// discarded unread. Answers the final reply's status (a number), or null when no reply came
// (refused, time-out, name lookup, TLS, a redirect that could not be followed). Plain http
// goes only to a loopback host, on every hop. `berhenti` set: gives up at once (null).
Json periksaKoneksi(const std::string& asal, const BatasKoneksi& batas = {},
                    const std::atomic<bool>* berhenti = nullptr);

}  // namespace tendara::api
