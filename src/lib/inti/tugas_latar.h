#pragma once
// Background tasks for commands that wait on the network or a desktop service. A task never waits
// for another: it goes to a thread left idle by an earlier task, or else to a new thread, so a task
// stuck on a silent peer never delays another one. Idle threads are kept for a while because
// starting one cost more than a loopback backend call's own work.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace tendara {

class TugasLatar {
 public:
  TugasLatar() = default;
  ~TugasLatar();
  TugasLatar(const TugasLatar&) = delete;
  TugasLatar& operator=(const TugasLatar&) = delete;

  // Starts `tugas` on a thread at once. False when it was not started: stopping has begun,
  // or the system has no thread to give.
  bool jalankan(std::function<void()> tugas);

  // Set when the program is closing: long work (a transfer) checks it and gives up.
  const std::atomic<bool>& berhenti() const { return berhenti_; }

  // Raises the stop flag and waits up to `batas` for the running tasks to end and the idle
  // threads to leave. True when none is left.
  bool hentikan(std::chrono::milliseconds batas);

  // Tasks started and not yet ended.
  std::size_t berjalan() const;

  // How many threads may wait idle, and for how long, before they leave.
  static constexpr std::size_t MAKS_MENGANGGUR = 4;
  static constexpr std::chrono::seconds LAMA_MENGANGGUR{30};

 private:
  void kerja(std::function<void()> tugas);

  std::atomic<bool> berhenti_{false};
  mutable std::mutex m_;
  std::condition_variable selesai_;  // a thread left
  std::condition_variable ada_;      // a task for an idle thread, or stopping
  std::deque<std::function<void()>> antrean_;  // never longer than menganggur_
  std::size_t berjalan_ = 0;
  std::size_t benang_ = 0;
  std::size_t menganggur_ = 0;
};

}  // namespace tendara
