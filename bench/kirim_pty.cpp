// (e) Whole-receipt transfer: `kirim`'s code path (request decoding, open, line set-up, the
// write loop, drain, close) to a pseudo-terminal, timed until the master has read every byte.
// A pty does not pace at the baud rate, so each size is shown beside its 9600-baud line time,
// which is what a real printer port takes.
// Usage: bench-kirim-pty [RUNS]
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "commands/kirim.h"

using Jam = std::chrono::steady_clock;
using tendara::Json;
namespace sambira = tendara::sambira;

namespace {

// The defaults describe a failed run, so `return {}` is enough when no pseudo-terminal can be had.
// `ms` counts only when `ok` is true.
struct Putaran {
  bool ok = false;
  double ms = 0;
};

// One timed send through a fresh pseudo-terminal: a thread collects what reaches the master while
// this thread decodes `dataJson` and sends it to the slave's path. The run is good only if the
// send reports Terkirim and the bytes read equal `harapan`.
Putaran sekali(const Json& dataJson, const std::string& harapan) {
  int master = -1, slave = -1;
  // This slave descriptor stays open until the reader has been joined. The send opens and closes
  // its own, and without this one that close would hang up the line under the reader.
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return {};
  const std::string jalur = ::ttyname(slave);
  const Json args{{"muatan", {{"alamat", jalur}, {"data", dataJson}}}};

  // Reading has to run beside the send: a pty buffers only a little, so a large block with no
  // reader would stall the write until it gave up as Macet.
  std::string tiba;
  Jam::time_point selesai{};
  std::thread pembaca([&] {
    char buf[16384];
    while (tiba.size() < harapan.size()) {
      pollfd p{master, POLLIN, 0};
      // Ten seconds without a byte ends the loop, so a failed send cannot block the join for ever;
      // the short `tiba` then fails the comparison.
      if (::poll(&p, 1, 10'000) <= 0) break;
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      tiba.append(buf, static_cast<std::size_t>(n));
    }
    selesai = Jam::now();
  });
  const auto awal = Jam::now();
  auto permintaan = sambira::bacaPermintaanKirim(args);
  auto akhir = permintaan ? sambira::kirim(*permintaan, {}) : sambira::AkhirKirim::TidakTerbuka;
  // The join also makes `tiba` and `selesai`, written by the reader without a lock, ready to read
  // here.
  pembaca.join();
  ::close(master);
  ::close(slave);
  return {akhir == sambira::AkhirKirim::Terkirim && tiba == harapan,
          std::chrono::duration<double, std::milli>(selesai - awal).count()};
}

}  // namespace

int main(int argc, char** argv) {
  const int ulang = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  const char* hasilJsonl = std::getenv("BENCH_HASIL");
  std::printf("kirim to a pty, %d runs per size (the page's JSON list decoded, sent, read back whole)\n", ulang);
  std::printf("%-8s %10s %10s %10s %10s   %s\n", "size", "median ms", "min ms", "max ms", "MB/s", "9600-baud line time");
  bool semuaOk = true;
  for (std::size_t ukuran : {std::size_t{2048}, std::size_t{64 * 1024}}) {
    std::string data(ukuran, '\0');
    Json dataJson = Json::array();
    for (std::size_t i = 0; i < ukuran; ++i) {
      // 7 is odd, so each run of 256 bytes holds every value once, control characters included,
      // and `i / 256` shifts the next run by one: index 0 gives 0, index 1 gives 7, index 256
      // gives 1. A translated byte or a lost block therefore shows.
      data[i] = static_cast<char>((i * 7 + i / 256) & 0xff);
      dataJson.push_back(static_cast<unsigned char>(data[i]));
    }
    std::vector<double> ms;
    for (int i = 0; i < ulang; ++i) {
      auto p = sekali(dataJson, data);
      if (!p.ok) {
        std::fprintf(stderr, "run %d of %zu bytes did not arrive whole\n", i, ukuran);
        // A failed run is left out of the figures but still makes the exit status 1.
        semuaOk = false;
        continue;
      }
      ms.push_back(p.ms);
    }
    if (ms.empty()) continue;
    std::sort(ms.begin(), ms.end());
    // For an even count this is the upper of the two middle values: with 20 runs, the 11th
    // smallest.
    const double median = ms[ms.size() / 2];
    // At 960 bytes a second, 2048 bytes take about 2.13 s and 65536 about 68.27 s.
    const double garis = static_cast<double>(ukuran) / sambira::BAIT_PER_DETIK;
    const double mbps = static_cast<double>(ukuran) / (median / 1000.0) / 1e6;
    char label[32];
    std::snprintf(label, sizeof label, "%zu B", ukuran);
    std::printf("%-8s %10.3f %10.3f %10.3f %10.1f   %.2f s (%.0f bytes/s)\n", label, median, ms.front(), ms.back(), mbps,
                garis, static_cast<double>(sambira::BAIT_PER_DETIK));
    if (hasilJsonl) {
      if (FILE* f = std::fopen(hasilJsonl, "a")) {
        std::fprintf(f,
                     "{\"bench\":\"kirim %s on a pty\",\"program\":\"median %.3f ms (min %.3f)\",\"minibrowser\":\"-\","
                     "\"ratio\":\"%.5f of the line time\",\"goal\":\"9600-baud line: %.2f s\"}\n",
                     label, median, ms.front(), median / 1000.0 / garis, garis);
        std::fclose(f);
      }
    }
  }
  return semuaOk ? 0 : 1;
}
