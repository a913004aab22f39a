#pragma once
// A gate that blocked tasks wait at until the test opens it.
#include <chrono>
#include <condition_variable>
#include <mutex>

struct Gerbang {
  std::mutex m;
  std::condition_variable cv;
  bool terbuka = false;
  int menunggu = 0;

  void tunggu() {
    std::unique_lock<std::mutex> g(m);
    ++menunggu;
    cv.notify_all();
    cv.wait(g, [&] { return terbuka; });
  }
  bool sampaiMenunggu(int n, std::chrono::milliseconds batas) {
    std::unique_lock<std::mutex> g(m);
    return cv.wait_for(g, batas, [&] { return menunggu >= n; });
  }
  void buka() {
    std::lock_guard<std::mutex> g(m);
    terbuka = true;
    cv.notify_all();
  }
};
