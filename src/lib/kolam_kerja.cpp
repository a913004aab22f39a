/*
 * Runs queued tasks on a fixed set of threads: kirim appends under the lock and wakes one thread,
 * and the threads loop in kerja until the destructor has set the stop flag and the queue is empty.
 */
#include "lib/kolam_kerja.h"

#include <algorithm>

namespace tendara {

KolamKerja::KolamKerja(unsigned jumlah) {
  if (jumlah == 0) jumlah = std::max(4u, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < jumlah; ++i) pekerja_.emplace_back([this] { kerja(); });
}

KolamKerja::~KolamKerja() {
  {
    std::lock_guard<std::mutex> g(kunci_);
    berhenti_ = true;
  }
  cv_.notify_all();
  for (auto& t : pekerja_) t.join();
}

void KolamKerja::kirim(std::function<void()> tugas) {
  {
    std::lock_guard<std::mutex> g(kunci_);
    antrean_.push_back(std::move(tugas));
  }
  cv_.notify_one();
}

void KolamKerja::kerja() {
  for (;;) {
    std::function<void()> tugas;
    {
      std::unique_lock<std::mutex> g(kunci_);
      cv_.wait(g, [this] { return berhenti_ || !antrean_.empty(); });
      if (antrean_.empty()) return;  // stopping and drained
      tugas = std::move(antrean_.front());
      antrean_.pop_front();
    }
    // Runs with the lock released, so other threads can queue or take tasks meanwhile.
    tugas();
  }
}

}  // namespace tendara
