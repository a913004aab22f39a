#pragma once
// The backend relay: one POST per call, answered as a reply record or a text.
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "hasil.h"
#include "json_terbatas.h"

namespace tendara::api {

struct Permintaan {
  std::string alamat;
  std::optional<Json> muatan;  // absent or null: no body
  std::string kuki;
  std::optional<std::string> kunciIdempotensi;  // sent as Idempotency-Key
};

// Reads the page's arguments. Only a missing or non-text `alamat` or `kuki` (or arguments
// that are no object) is an argument error; what they hold is judged by kirim, which answers
// a refused address or cookie like a failed exchange. A `kunci-idempotensi` that is present
// must be 16 to 64 characters of [A-Za-z0-9-]; anything else is an argument error, so a
// malformed key never reaches the wire.
Hasil<Permintaan> bacaArgumen(const Json& args);

// Limits that tell a dead exchange from a slow one. None bounds the exchange as a whole:
// a reply that keeps moving, however slowly, is waited for.
struct BatasWaktu {
  std::chrono::milliseconds sambung{20'000};  // name lookup, TCP and TLS handshake
  std::chrono::seconds keepAliveDiam{20};     // idle time before the first keep-alive probe
  std::chrono::seconds keepAliveJeda{10};     // between probes
  int keepAliveJumlah = 3;                    // unanswered probes before the peer counts as gone
  std::chrono::milliseconds macet{120'000};   // no byte moved either way: the exchange is dead
};

// The largest reply body the relay keeps; a longer one ends the exchange as failed ("G").
inline constexpr std::size_t BATAS_ISI_BALASAN = std::size_t{64} << 20;

struct Opsi {
  BatasWaktu batas;
  const std::atomic<bool>* berhenti = nullptr;  // set: the transfer gives up at once
  std::size_t batasIsi = BATAS_ISI_BALASAN;
};

// Performs the exchange with a fresh client. Never throws; returns the reply
// record {status, header, body} or one of the texts "G",
// "API tidak dapat diakses (1)", "API tidak dapat diakses (2)".
// The address is asal + alamat. It is refused, with the transport-failure text and without
// contacting anything, when alamat does not begin with "/", holds a control character, the
// result does not parse or names another scheme, host or port than asal, or it is plain http
// to a host that is not loopback (the same holds for every redirect hop); a kuki with a
// control character other than tab is refused the same way.
Json kirim(const std::string& asal, const Permintaan& p, const Opsi& opsi = {});

// 16 to 64 characters of [A-Za-z0-9-].
bool kunciIdempotensiSah(std::string_view kunci);

// One JSON value of nesting depth at most KEDALAMAN_MAKS with only white space around it.
std::optional<Json> uraiJson(const std::string& teks);

}  // namespace tendara::api
