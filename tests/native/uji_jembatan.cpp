// The bridge's table: grants, unknown commands, argument errors and asynchronous answers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "lib/jembatan.h"
#include "lib/kolam_kerja.h"

using namespace tendara;

namespace {

// Stands in for the GUI main loop: functions queued by workers run when pumped.
struct AntreanGui {
  std::mutex m;
  std::condition_variable cv;
  std::vector<std::function<void()>> antre;
  std::thread::id idGui = std::this_thread::get_id();

  void taruh(std::function<void()> f) {
    std::lock_guard<std::mutex> g(m);
    antre.push_back(std::move(f));
    cv.notify_all();
  }
  // Runs queued functions on this (the "GUI") thread until `n` have run.
  void pompa(size_t n) {
    size_t jalan = 0;
    while (jalan < n) {
      std::unique_lock<std::mutex> g(m);
      ASSERT_TRUE(cv.wait_for(g, std::chrono::seconds(10), [&] { return !antre.empty(); })) << "no answer arrived";
      auto f = std::move(antre.front());
      antre.erase(antre.begin());
      g.unlock();
      f();
      ++jalan;
    }
  }
};

struct Uji : ::testing::Test {
  KolamKerja kolam{2};
  AntreanGui gui;
  Jembatan jembatan{kolam, [this](std::function<void()> f) { gui.taruh(std::move(f)); }};
  std::atomic<int> dijalankan{0};

  void SetUp() override {
    jembatan.daftar(Perintah{"gema", true, [](const Json& a) { return Jawaban::berhasil(a); }, nullptr});
    jembatan.daftar(Perintah{"rahasia", false,
                             [this](const Json&) {
                               ++dijalankan;
                               return Jawaban::berhasil("jalan");
                             },
                             nullptr});
    jembatan.daftar(Perintah{"teks", true, [](const Json& a) { return Jawaban::berhasil(argTeks(a, "isi")); }, nullptr});
    jembatan.daftar(Perintah{"meledak", true, [](const Json&) -> Jawaban { throw std::runtime_error("boom"); }, nullptr});
  }

  Jawaban panggilTeks(const std::string& teks) {
    Jawaban hasil = Jawaban::gagal("not answered");
    int jawaban = 0;
    jembatan.panggilTeks(teks, [&](Jawaban j) {
      hasil = std::move(j);
      ++jawaban;
    });
    EXPECT_EQ(jawaban, 1) << teks;
    return hasil;
  }
};

TEST_F(Uji, RefusesUnknownUngrantedAndMalformedCallsWithoutRunningAnything) {
  struct Kasus {
    const char* pesan;
    const char* galat;
  } kasus[] = {
      {R"({"cmd":"tidak.ada","args":{}})", "unknown command: tidak.ada"},
      {R"({"cmd":"rahasia","args":{}})", "command rahasia not allowed"},
      {R"({"cmd":"gema","args":[1,2]})", "invalid arguments for gema: expected an object"},
      {R"({"cmd":"teks","args":{"isi":5}})", "invalid arguments for teks: `isi` must be text"},
      {R"({"cmd":"teks"})", "invalid arguments for teks: `isi` must be text"},
      {R"({"args":{}})", "malformed bridge message"},
      {"bukan json", "malformed bridge message"},
      {R"({"cmd":"meledak","args":{}})", "command meledak failed: boom"},
  };
  for (const auto& k : kasus) {
    auto j = panggilTeks(k.pesan);
    EXPECT_FALSE(j.ok) << k.pesan;
    EXPECT_EQ(j.galat, k.galat) << k.pesan;
  }
  EXPECT_EQ(dijalankan.load(), 0);
}

TEST_F(Uji, AnswersGrantedCallsWithTheirValue) {
  auto j = panggilTeks(R"({"cmd":"gema","args":{"a":[1,"dua",null]}})");
  ASSERT_TRUE(j.ok);
  EXPECT_EQ(j.nilai, Json::parse(R"({"a":[1,"dua",null]})"));
  EXPECT_EQ(panggilTeks(R"({"cmd":"gema"})").nilai, Json::object());
}

TEST_F(Uji, AsynchronousCommandsRunOffTheGuiThreadAndAnswerOnIt) {
  std::mutex m;
  std::condition_variable cv;
  bool lepas = false;
  std::thread::id idPekerja;
  jembatan.daftar(Perintah{"tunggu", true, nullptr, [&](const Json& a) {
                             idPekerja = std::this_thread::get_id();
                             std::unique_lock<std::mutex> g(m);
                             cv.wait(g, [&] { return lepas; });
                             return Jawaban::berhasil(a["n"]);
                           }});
  jembatan.daftar(Perintah{"cepat", true, nullptr, [](const Json&) { return Jawaban::berhasil("cepat"); }});

  std::vector<Json> urutan;
  std::vector<std::thread::id> idJawab;
  jembatan.panggil("tunggu", Json{{"n", 1}}, [&](Jawaban j) {
    urutan.push_back(j.nilai);
    idJawab.push_back(std::this_thread::get_id());
  });
  jembatan.panggil("cepat", Json::object(), [&](Jawaban j) {
    urutan.push_back(j.nilai);
    idJawab.push_back(std::this_thread::get_id());
  });
  EXPECT_TRUE(urutan.empty()) << "an asynchronous command answered before its work ran";
  gui.pompa(1);  // the quick one finishes while the slow one still blocks its worker
  {
    std::lock_guard<std::mutex> g(m);
    lepas = true;
  }
  cv.notify_all();
  gui.pompa(1);
  ASSERT_EQ(urutan.size(), 2u);
  EXPECT_EQ(urutan[0], "cepat");
  EXPECT_EQ(urutan[1], 1);
  EXPECT_NE(idPekerja, gui.idGui);
  for (auto id : idJawab) EXPECT_EQ(id, gui.idGui);
}

}  // namespace
