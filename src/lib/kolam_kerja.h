#pragma once
// Worker pool for commands that wait on the network or a device.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace tendara {

class KolamKerja {
 public:
  explicit KolamKerja(unsigned jumlah = 0);  // 0: max(4, hardware threads)
  ~KolamKerja();
  KolamKerja(const KolamKerja&) = delete;
  KolamKerja& operator=(const KolamKerja&) = delete;

  void kirim(std::function<void()> tugas);

 private:
  void kerja();
  std::mutex kunci_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> antrean_;
  std::vector<std::thread> pekerja_;
  bool berhenti_ = false;
};

}  // namespace tendara
