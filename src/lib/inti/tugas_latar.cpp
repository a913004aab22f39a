#include "tugas_latar.h"

#include <system_error>
#include <thread>

namespace tendara {

TugasLatar::~TugasLatar() {
  // A detached task still running would outlive the counter it reports to.
  hentikan(std::chrono::hours(24));
}

bool TugasLatar::jalankan(std::function<void()> tugas) {
  {
    std::lock_guard lk(m_);
    if (berhenti_) return false;
    ++berjalan_;
  }
  auto kurangi = [this] {
    std::lock_guard lk(m_);
    if (--berjalan_ == 0) selesai_.notify_all();
  };
  try {
    // Detached: the count, not a join, says when they are done, so a stuck one never blocks the exit.
    std::thread([this, tugas = std::move(tugas), kurangi] {
      if (!berhenti_) tugas();
      kurangi();
    }).detach();
  } catch (const std::system_error&) {
    kurangi();
    return false;
  }
  return true;
}

bool TugasLatar::hentikan(std::chrono::milliseconds batas) {
  std::unique_lock lk(m_);
  berhenti_ = true;
  return selesai_.wait_for(lk, batas, [this] { return berjalan_ == 0; });
}

std::size_t TugasLatar::berjalan() const {
  std::lock_guard lk(m_);
  return berjalan_;
}

}  // namespace tendara
