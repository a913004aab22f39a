#include "tugas_latar.h"

#include <system_error>
#include <thread>

namespace tendara {

TugasLatar::~TugasLatar() {
  // A detached thread still running would outlive the counters it reports to.
  hentikan(std::chrono::hours(24));
}

bool TugasLatar::jalankan(std::function<void()> tugas) {
  std::unique_lock lk(m_);
  if (berhenti_) return false;
  ++berjalan_;
  if (antrean_.size() < menganggur_) {
    antrean_.push_back(std::move(tugas));
    ada_.notify_one();
    return true;
  }
  ++benang_;
  lk.unlock();
  try {
    // Detached: the count, not a join, says when they are done, so a stuck one never blocks the exit.
    std::thread([this, tugas = std::move(tugas)]() mutable { kerja(std::move(tugas)); }).detach();
  } catch (const std::system_error&) {
    lk.lock();
    --berjalan_;
    --benang_;
    selesai_.notify_all();
    return false;
  }
  return true;
}

void TugasLatar::kerja(std::function<void()> tugas) {
  std::unique_lock lk(m_, std::defer_lock);
  for (;;) {
    if (!berhenti_) tugas();
    // The task's captures go before it counts as ended: they may hold what the caller waits on.
    tugas = nullptr;
    lk.lock();
    --berjalan_;
    if (berhenti_ || menganggur_ >= MAKS_MENGANGGUR) break;
    ++menganggur_;
    ada_.wait_for(lk, LAMA_MENGANGGUR, [this] { return !antrean_.empty() || berhenti_; });
    --menganggur_;
    // A task handed over is taken even when stopping: it counts as started and must end.
    if (antrean_.empty()) break;
    tugas = std::move(antrean_.front());
    antrean_.pop_front();
    lk.unlock();
  }
  // Last touch of this object: hentikan may return, and the object go, right after.
  --benang_;
  selesai_.notify_all();
}

bool TugasLatar::hentikan(std::chrono::milliseconds batas) {
  std::unique_lock lk(m_);
  berhenti_ = true;
  ada_.notify_all();
  return selesai_.wait_for(lk, batas, [this] { return benang_ == 0; });
}

std::size_t TugasLatar::berjalan() const {
  std::lock_guard lk(m_);
  return berjalan_;
}

}  // namespace tendara
