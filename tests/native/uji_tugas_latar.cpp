// Background tasks: none waits for another, threads are reused, stopping ends every thread.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <future>
#include <set>
#include <thread>
#include <vector>

#include "gerbang.h"
#include "tugas_latar.h"

using namespace tendara;
using namespace std::chrono_literals;

namespace {

// Runs `n` tasks one after another, each waited for, and gives the kernel's ids of the threads
// they ran on (a thread library's id comes back for a new thread on a reused stack).
std::set<pid_t> berurutan(TugasLatar& latar, int n) {
  std::set<pid_t> benang;
  for (int i = 0; i < n; ++i) {
    std::promise<pid_t> p;
    auto f = p.get_future();
    EXPECT_TRUE(latar.jalankan([&p] { p.set_value(gettid()); }));
    benang.insert(f.get());
    // The thread counts the task as ended just after it answered.
    for (int k = 0; k < 1000 && latar.berjalan() != 0; ++k) std::this_thread::sleep_for(1ms);
  }
  return benang;
}

TEST(TugasLatar, OneTaskAfterAnotherRunsOnTheSameIdleThread) {
  TugasLatar latar;
  EXPECT_EQ(berurutan(latar, 20).size(), 1u);
  EXPECT_TRUE(latar.hentikan(5s));
}

TEST(TugasLatar, ATaskNeverWaitsForAStuckOne) {
  TugasLatar latar;
  Gerbang gerbang;
  // More stuck tasks than idle threads are kept, then one more that must run at once.
  const int macet = static_cast<int>(TugasLatar::MAKS_MENGANGGUR) + 2;
  for (int i = 0; i < macet; ++i) {
    ASSERT_TRUE(latar.jalankan([&] { gerbang.tunggu(); }));
  }
  std::promise<void> jalan;
  ASSERT_TRUE(latar.jalankan([&] { jalan.set_value(); }));
  EXPECT_EQ(jalan.get_future().wait_for(5s), std::future_status::ready);
  // The quick one counts as ended just after it answered; the stuck ones still run.
  for (int k = 0; k < 5000 && latar.berjalan() != static_cast<std::size_t>(macet); ++k) std::this_thread::sleep_for(1ms);
  EXPECT_EQ(latar.berjalan(), static_cast<std::size_t>(macet));
  gerbang.buka();
  EXPECT_TRUE(latar.hentikan(5s));
  EXPECT_EQ(latar.berjalan(), 0u);
}

TEST(TugasLatar, StoppingLetsIdleThreadsGoAtOnceAndStartsNothing) {
  TugasLatar latar;
  // After a burst, up to the kept number of threads wait idle.
  std::atomic<int> selesai{0};
  Gerbang gerbang;
  const int n = 8;
  for (int i = 0; i < n; ++i) {
    ASSERT_TRUE(latar.jalankan([&] {
      gerbang.tunggu();
      ++selesai;
    }));
  }
  // All of them at once, so that many threads are made.
  gerbang.sampaiMenunggu(n, 5s);
  gerbang.buka();
  for (int k = 0; k < 5000 && latar.berjalan() != 0; ++k) std::this_thread::sleep_for(1ms);
  ASSERT_EQ(selesai.load(), n);

  auto mulai = std::chrono::steady_clock::now();
  EXPECT_TRUE(latar.hentikan(5s));
  EXPECT_LT(std::chrono::steady_clock::now() - mulai, 2s) << "idle threads waited out their time";
  EXPECT_FALSE(latar.jalankan([] { ADD_FAILURE() << "ran after stopping"; }));
}

}  // namespace
