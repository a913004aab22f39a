#pragma once
// Stands in for the GUI main loop: functions that background tasks hand to the GUI thread
// wait here and run on the test's thread when pumped.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

class AntreanGui {
 public:
  const std::thread::id idGui = std::this_thread::get_id();

  void taruh(std::function<void()> f) {
    std::lock_guard<std::mutex> g(m_);
    antre_.push_back(std::move(f));
    cv_.notify_all();
  }

  // Runs queued functions on this thread until `n` have run; fails when one takes longer than `batas`.
  void pompa(size_t n, std::chrono::milliseconds batas = std::chrono::seconds(10)) {
    for (size_t jalan = 0; jalan < n; ++jalan) {
      std::unique_lock<std::mutex> g(m_);
      ASSERT_TRUE(cv_.wait_for(g, batas, [&] { return !antre_.empty(); })) << "no answer arrived";
      auto f = std::move(antre_.front());
      antre_.pop_front();
      g.unlock();
      f();
    }
  }

  // Runs queued functions until `selesai()` holds; false when `batas` passes first.
  bool pompaSampai(const std::function<bool()>& selesai, std::chrono::milliseconds batas) {
    auto akhir = std::chrono::steady_clock::now() + batas;
    while (!selesai()) {
      std::unique_lock<std::mutex> g(m_);
      if (!cv_.wait_until(g, akhir, [&] { return !antre_.empty(); })) return false;
      auto f = std::move(antre_.front());
      antre_.pop_front();
      g.unlock();
      f();
    }
    return true;
  }

  // Functions handed over and not yet run.
  size_t antre() {
    std::lock_guard<std::mutex> g(m_);
    return antre_.size();
  }

  auto keGui() {
    return [this](std::function<void()> f) { taruh(std::move(f)); };
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::function<void()>> antre_;
};
