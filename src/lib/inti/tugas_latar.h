#pragma once
// Background tasks for commands that wait on the network or a desktop service. Each task gets
// its own thread, so a task stuck on a silent peer never delays another one.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

namespace tendara {

class TugasLatar {
 public:
  TugasLatar() = default;
  ~TugasLatar();
  TugasLatar(const TugasLatar&) = delete;
  TugasLatar& operator=(const TugasLatar&) = delete;

  // Starts `tugas` on a thread of its own. False when it was not started: stopping has begun,
  // or the system has no thread to give.
  bool jalankan(std::function<void()> tugas);

  // Set when the program is closing: long work (a transfer) checks it and gives up.
  const std::atomic<bool>& berhenti() const { return berhenti_; }

  // Raises the stop flag and waits up to `batas` for the running tasks to end.
  // True when none is left.
  bool hentikan(std::chrono::milliseconds batas);

  std::size_t berjalan() const;

 private:
  std::atomic<bool> berhenti_{false};
  mutable std::mutex m_;
  std::condition_variable selesai_;
  std::size_t berjalan_ = 0;
};

}  // namespace tendara
