// The bridge's table: grants, unknown commands, argument errors, nesting, background tasks.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "antrean_gui.h"
#include "gerbang.h"
#include "jembatan.h"
#include "tugas_latar.h"

using namespace tendara;
using namespace std::chrono_literals;

namespace {

std::string bersarang(int kedalaman) { return std::string(kedalaman, '[') + std::string(kedalaman, ']'); }

struct Uji : ::testing::Test {
  AntreanGui gui;
  TugasLatar latar;
  Jembatan jembatan{latar, gui.keGui()};
  std::atomic<int> dijalankan{0};

  void SetUp() override {
    jembatan.daftar("gema", [](const Json& a) -> Hasil<Json> { return a; });
    jembatan.daftar("rahasia", [this](const Json&) -> Hasil<Json> {
      ++dijalankan;
      return "jalan";
    });
    jembatan.tolak("rahasia");
    jembatan.daftar("teks", [](const Json& a) -> Hasil<Json> { return argTeks(a, "isi"); });
    jembatan.daftar("meledak", [](const Json&) -> Hasil<Json> { throw std::runtime_error("boom"); });
    jembatan.daftar("salah", [](const Json&) -> Hasil<Json> { return Galat::argumen("`n` must be positive"); });
    jembatan.daftar("penuh", [](const Json&) -> Hasil<Json> { return Galat::sistem("cannot write /x: No space left"); });
  }
  void TearDown() override { EXPECT_TRUE(latar.hentikan(10s)) << "a background task never ended"; }

  Jawaban panggilTeks(const std::string& teks) {
    Jawaban hasil{false, nullptr, "not answered"};
    int jawaban = 0;
    jembatan.panggilTeks(teks, [&](Jawaban j) {
      hasil = std::move(j);
      ++jawaban;
    });
    EXPECT_EQ(jawaban, 1) << teks.substr(0, 80);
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
      {R"({"cmd":"salah","args":{}})", "invalid arguments for salah: `n` must be positive"},
      {R"({"cmd":"penuh","args":{}})", "cannot write /x: No space left"},
      {R"({"args":{}})", "malformed bridge message"},
      {R"({"cmd":5,"args":{}})", "malformed bridge message"},
      {"bukan json", "malformed bridge message"},
      {R"({"cmd":"gema"} x)", "malformed bridge message"},
      {R"({"cmd":"meledak","args":{}})", "command meledak failed: boom"},
  };
  for (const auto& k : kasus) {
    auto j = panggilTeks(k.pesan);
    EXPECT_FALSE(j.ok) << k.pesan;
    EXPECT_EQ(j.galat, k.galat) << k.pesan;
  }
  EXPECT_EQ(dijalankan.load(), 0);
  EXPECT_EQ(jembatan.diizinkan(), (std::vector<std::string>{"gema", "meledak", "penuh", "salah", "teks"}));
}

TEST_F(Uji, AnswersGrantedCallsWithTheirValue) {
  auto j = panggilTeks(R"({"id":"a1","cmd":"gema","args":{"a":[1,"dua",null]}})");
  ASSERT_TRUE(j.ok);
  EXPECT_EQ(j.nilai, Json::parse(R"({"a":[1,"dua",null]})"));
  EXPECT_EQ(panggilTeks(R"({"cmd":"gema"})").nilai, Json::object());
}

// The argument object is level 1: {"a": [...]} with 127 arrays inside reaches level 128, the
// bound, and passes; one array more is refused. The message's own object is not counted.
TEST_F(Uji, RefusesMessagesNestedPastTheBoundBeforeBuildingThem) {
  const std::string diBatas = R"({"cmd":"gema","args":{"a":)" + bersarang(127) + "}}";
  auto j = panggilTeks(diBatas);
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_EQ(j.nilai, Json::parse(R"({"a":)" + bersarang(127) + "}"));

  const std::string lewat = R"({"cmd":"gema","args":{"a":)" + bersarang(128) + "}}";
  j = panggilTeks(lewat);
  EXPECT_FALSE(j.ok);
  EXPECT_EQ(j.galat, "invalid arguments for gema: nested deeper than 128 levels");

  // Deep enough to overflow the stack of any recursive copy: refused just the same, for any
  // command and wherever the depth sits (here before the command's name).
  for (const std::string& pesan : {R"({"args":{"a":)" + bersarang(300'000) + R"(},"cmd":"gema"})",
                                   R"({"cmd":"tidak.ada","id":)" + bersarang(300'000) + "}"}) {
    j = panggilTeks(pesan);
    EXPECT_FALSE(j.ok);
    EXPECT_NE(j.galat.find("nested deeper than 128 levels"), std::string::npos) << j.galat;
  }
  EXPECT_EQ(dijalankan.load(), 0);
}

// Reading stops at the first level past the bound: what follows it is never looked at, so a
// text of any length past that point costs nothing (the invalid tail would fail a full scan).
TEST_F(Uji, StopsReadingAtTheFirstLevelPastTheBound) {
  const std::string ekor = std::string(1'000'000, '[') + "\xFF bukan json";
  struct Kasus {
    std::string pesan;
    const char* galat;
  } kasus[] = {
      {R"({"cmd":"gema","args":{"a":)" + std::string(128, '[') + ekor, "invalid arguments for gema: nested deeper than 128 levels"},
      {R"({"args":{"a":)" + std::string(128, '[') + ekor, "bridge message nested deeper than 128 levels"},
      {R"({"cmd":"gema","args":{"a":)" + std::string(127, '[') + "\xFF", "malformed bridge message"},
  };
  for (const auto& k : kasus) {
    auto j = panggilTeks(k.pesan);
    EXPECT_FALSE(j.ok);
    EXPECT_EQ(j.galat, k.galat) << k.pesan.substr(0, 40);
  }
}

// One message's text is read up to BATAS_PESAN bytes; a longer one is refused unread.
TEST_F(Uji, RefusesMessagesLongerThanTheCap) {
  auto pesanSepanjang = [](std::size_t n) {
    const std::string awal = R"({"cmd":"gema","args":{"a":")", akhir = R"("}})";
    return awal + std::string(n - awal.size() - akhir.size(), 'x') + akhir;
  };
  struct Kasus {
    std::size_t panjang;
    bool diterima;
  } kasus[] = {{BATAS_PESAN, true}, {BATAS_PESAN + 1, false}};
  for (const auto& k : kasus) {
    SCOPED_TRACE(k.panjang);
    auto j = panggilTeks(pesanSepanjang(k.panjang));
    ASSERT_EQ(j.ok, k.diterima) << j.galat;
    if (k.diterima) {
      EXPECT_EQ(j.nilai["a"].get_ref<const std::string&>().size(), k.panjang - 30);
    } else {
      EXPECT_EQ(j.galat, "bridge message larger than 64 MiB");
    }
  }
}

// The answer keeps the members of every object in the order the page wrote them.
TEST_F(Uji, KeepsThePagesKeyOrder) {
  const std::string args = R"({"z":1,"a":{"y":[{"q":1,"b":2}],"c":3},"m":null})";
  auto j = panggilTeks(R"({"cmd":"gema","args":)" + args + "}");
  ASSERT_TRUE(j.ok) << j.galat;
  EXPECT_EQ(j.nilai.dump(), args);
}

TEST_F(Uji, BackgroundCommandsRunOffTheGuiThreadAndAnswerOnIt) {
  Gerbang gerbang;
  std::thread::id idPekerja;
  jembatan.daftar(
      "tunggu",
      [&](const Json& a) -> Hasil<Json> {
        idPekerja = std::this_thread::get_id();
        gerbang.tunggu();
        return a["n"];
      },
      Benang::Latar);
  jembatan.daftar("cepat", [](const Json&) -> Hasil<Json> { return "cepat"; }, Benang::Latar);

  std::vector<Json> urutan;
  std::vector<std::thread::id> idJawab;
  auto catat = [&](Jawaban j) {
    urutan.push_back(j.nilai);
    idJawab.push_back(std::this_thread::get_id());
  };
  jembatan.panggil("tunggu", Json{{"n", 1}}, catat);
  jembatan.panggil("cepat", Json::object(), catat);
  EXPECT_TRUE(urutan.empty()) << "a background command answered before its work ran";
  gui.pompa(1);  // the quick one finishes while the slow one still blocks
  gerbang.buka();
  gui.pompa(1);
  ASSERT_EQ(urutan.size(), 2u);
  EXPECT_EQ(urutan[0], "cepat");
  EXPECT_EQ(urutan[1], 1);
  EXPECT_NE(idPekerja, gui.idGui);
  for (auto id : idJawab) EXPECT_EQ(id, gui.idGui);
}

TEST_F(Uji, BlockedCommandsNeverHoldBackAnother) {
  Gerbang gerbang;
  jembatan.daftar("macet", [&](const Json&) -> Hasil<Json> { gerbang.tunggu(); return nullptr; }, Benang::Latar);
  jembatan.daftar("cepat", [](const Json&) -> Hasil<Json> { return "cepat"; }, Benang::Latar);

  // More blocked calls than any fixed pool of threads this machine would get.
  const int macet = 2 * static_cast<int>(std::thread::hardware_concurrency()) + 8;
  int jawabanMacet = 0;
  for (int i = 0; i < macet; ++i) jembatan.panggil("macet", Json::object(), [&](Jawaban) { ++jawabanMacet; });
  ASSERT_TRUE(gerbang.sampaiMenunggu(macet, 10s)) << "not every blocked call got to run";

  std::optional<Json> cepat;
  jembatan.panggil("cepat", Json::object(), [&](Jawaban j) { cepat = j.nilai; });
  ASSERT_TRUE(gui.pompaSampai([&] { return cepat.has_value(); }, 10s));
  EXPECT_EQ(*cepat, "cepat");

  gerbang.buka();
  ASSERT_TRUE(gui.pompaSampai([&] { return jawabanMacet == macet; }, 10s));
}

// A command that answers later (a dialog) gets one answer through to the page, whatever its
// toolkit does with the answer it was handed: answering twice, from another thread, or never.
TEST_F(Uji, DeferredCommandsAnswerExactlyOnceOnTheGuiThread) {
  std::vector<BalasTunda> disimpan;
  std::thread::id idPenangan;
  jembatan.daftarTunda("nanti", [&](const Json& a, BalasTunda b) {
    idPenangan = std::this_thread::get_id();
    if (argTeks(a, "cara") == "simpan") disimpan.push_back(b);
  });
  jembatan.daftarTunda("gagal", [](const Json&, BalasTunda b) { b(Galat::argumen("`n` must be positive")); });

  std::map<std::string, std::vector<Jawaban>> jawaban;
  std::vector<std::thread::id> idJawab;
  auto catat = [&](const std::string& kasus) {
    return [&, kasus](Jawaban j) {
      jawaban[kasus].push_back(std::move(j));
      idJawab.push_back(std::this_thread::get_id());
    };
  };
  jembatan.panggil("nanti", Json{{"cara", "simpan"}}, catat("dua kali"));
  jembatan.panggil("nanti", Json{{"cara", "simpan"}}, catat("dilepas"));
  jembatan.panggil("nanti", Json{{"cara", "lupa"}}, catat("tidak disimpan"));
  jembatan.panggil("nanti", Json{{"cara", 5}}, catat("argumen"));
  jembatan.panggil("gagal", Json::object(), catat("galat"));
  ASSERT_EQ(disimpan.size(), 2u);
  EXPECT_EQ(idPenangan, gui.idGui);

  // The first call is answered from another thread, then again, then through a copy.
  std::thread([b = disimpan[0]] {
    b(Json("pertama"));
    b(Json("kedua"));
  }).join();
  disimpan[0](Galat::sistem("ketiga"));
  EXPECT_TRUE(jawaban.empty()) << "an answer reached the page off the GUI thread's queue";
  disimpan.clear();  // the second call's only copy goes without an answer

  gui.pompaSampai([] { return false; }, 200ms);  // runs whatever was queued
  const std::map<std::string, Jawaban> diharapkan = {
      {"dua kali", {true, "pertama", ""}},
      {"dilepas", {false, nullptr, "command nanti failed: it ended without an answer"}},
      {"tidak disimpan", {false, nullptr, "command nanti failed: it ended without an answer"}},
      {"argumen", {false, nullptr, "invalid arguments for nanti: `cara` must be text"}},
      {"galat", {false, nullptr, "invalid arguments for gagal: `n` must be positive"}},
  };
  ASSERT_EQ(jawaban.size(), diharapkan.size());
  for (const auto& [kasus, j] : diharapkan) {
    SCOPED_TRACE(kasus);
    ASSERT_EQ(jawaban[kasus].size(), 1u);
    EXPECT_EQ(jawaban[kasus][0].ok, j.ok);
    EXPECT_EQ(jawaban[kasus][0].nilai, j.nilai);
    EXPECT_EQ(jawaban[kasus][0].galat, j.galat);
  }
  for (auto id : idJawab) EXPECT_EQ(id, gui.idGui);
}

TEST_F(Uji, StoppingRaisesTheFlagAndStartsNothingNew) {
  Gerbang gerbang;
  std::atomic<int> jalan{0};
  jembatan.daftar(
      "lama",
      [&](const Json&) -> Hasil<Json> {
        ++jalan;
        gerbang.tunggu();
        return nullptr;
      },
      Benang::Latar);
  jembatan.panggil("lama", Json::object(), [](Jawaban) {});
  ASSERT_TRUE(gerbang.sampaiMenunggu(1, 10s));

  EXPECT_FALSE(jembatan.berhenti().load());
  EXPECT_FALSE(latar.hentikan(50ms)) << "a task is still inside its work";
  EXPECT_TRUE(jembatan.berhenti().load());
  EXPECT_EQ(latar.berjalan(), 1u);

  // Asked for after the window closed: never run.
  jembatan.panggil("lama", Json::object(), [](Jawaban) { ADD_FAILURE() << "answered after stopping"; });
  gerbang.buka();
  EXPECT_TRUE(latar.hentikan(10s));
  EXPECT_EQ(jalan.load(), 1);
}

// A command that may be waited for: answered in the call when quick, through the GUI queue when
// not, and not waited for again until a run is quick once more. Each call answered once.
TEST_F(Uji, AQuickBackgroundCommandIsAnsweredInTheCallASlowOneLater) {
  Gerbang gerbang;
  std::atomic<bool> tahan{false};
  jembatan.daftar(
      "singgah",
      [&](const Json&) -> Hasil<Json> {
        if (tahan) gerbang.tunggu();
        return "ok";
      },
      Benang::LatarSinggah);
  jembatan.aturSinggah(std::chrono::milliseconds(300));
  int jawaban = 0;
  auto hitung = [&](Jawaban j) {
    EXPECT_TRUE(j.ok);
    EXPECT_EQ(j.nilai, "ok");
    EXPECT_EQ(std::this_thread::get_id(), gui.idGui);
    ++jawaban;
  };

  struct Langkah {
    const char* kasus;
    bool tahan;
    int dijawabDalamPanggilan;  // answers counted when panggil returned
  };
  const Langkah langkah[] = {
      {"quick: answered in the call", false, 1},
      {"held past the wait: answered later", true, 0},
      {"the last run was slow: not waited for", false, 0},
      {"the last run was quick again: waited for", false, 1},
  };
  for (const auto& l : langkah) {
    SCOPED_TRACE(l.kasus);
    jawaban = 0;
    tahan = l.tahan;
    if (l.tahan) {
      gerbang.terbuka = false;
      gerbang.menunggu = 0;
    }
    jembatan.panggil("singgah", Json::object(), hitung);
    EXPECT_EQ(jawaban, l.dijawabDalamPanggilan);
    if (l.tahan) {
      // Held well past the wait, so the run counts as slow however late its thread started.
      std::this_thread::sleep_for(300ms);
      gerbang.buka();
    }
    if (l.dijawabDalamPanggilan == 0) gui.pompa(1);
    EXPECT_EQ(jawaban, 1);
    // Nothing else comes for this call.
    EXPECT_EQ(gui.antre(), 0u);
  }
}

TEST_F(Uji, WithoutAWaitABackgroundCommandAnswersThroughTheQueue) {
  jembatan.daftar("singgah", [](const Json&) -> Hasil<Json> { return "ok"; }, Benang::LatarSinggah);
  int jawaban = 0;
  jembatan.panggil("singgah", Json::object(), [&](Jawaban) { ++jawaban; });
  EXPECT_EQ(jawaban, 0);
  gui.pompa(1);
  EXPECT_EQ(jawaban, 1);
}

// The answer and the end of the wait meet at about the same moment: still one answer each.
TEST_F(Uji, AnAnswerArrivingAsTheWaitEndsIsGivenOnce) {
  jembatan.daftar(
      "singgah",
      [](const Json& a) -> Hasil<Json> {
        std::this_thread::sleep_for(std::chrono::microseconds(a["us"].get<int>()));
        return "ok";
      },
      Benang::LatarSinggah);
  jembatan.aturSinggah(std::chrono::milliseconds(2));
  const int n = 300;
  std::vector<int> jawaban(n, 0);
  int dalamPanggilan = 0;
  for (int i = 0; i < n; ++i) {
    jembatan.panggil("singgah", Json{{"us", (i % 9) * 500}}, [&, i](Jawaban j) {
      EXPECT_TRUE(j.ok);
      ++jawaban[i];
    });
    dalamPanggilan += jawaban[i];
  }
  ASSERT_TRUE(gui.pompaSampai([&] { return std::count(jawaban.begin(), jawaban.end(), 1) == n; }, 20s));
  for (int i = 0; i < n; ++i) EXPECT_EQ(jawaban[i], 1) << "call " << i;
  EXPECT_EQ(gui.antre(), 0u);
  // Both ways were taken, or the test did not test the meeting.
  EXPECT_GT(dalamPanggilan, 0);
  EXPECT_LT(dalamPanggilan, n);
}

}  // namespace
