// The update service's plain parts: version order, Minisign verification on files signed by the
// minisign tool (fixtures made by fikstur/pembaruan/buat.sh), the manifest, the address rules,
// and who may replace the program.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sodium.h>

#include "baca_berkas.h"
#include "direktori_sementara.h"
#include "pembaruan.h"
#include "pembaruan_minisign.h"
#include "pembaruan_pasang.h"
#include "pembaruan_versi.h"

using namespace tendara;
namespace fs = std::filesystem;

namespace {

// Tables of inputs drive the update code's plain functions, and files in temporary directories
// drive the ones that work on paths and descriptors; nothing here uses the network. The helpers
// load a signed fixture, change a line of it and encode the key file, so a row can damage one
// thing and leave the rest valid. Error columns hold a fragment that must occur in the message, so
// rewording a message can break a row. The ownership tests give files to other user ids, which
// takes the privilege to call chown; without it their assertions stop the test.
const fs::path FIKSTUR = FIKSTUR_PEMBARUAN;

// Truncation makes the file hold exactly isi, so a path that a later row writes again keeps
// nothing of the earlier contents.
void tulis(const fs::path& p, const std::string& isi) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << isi;
}

// As the build gets the configured key: base64 of the whole file (what `base64 -w0` prints).
std::string base64(const std::string& bait) {
  // libsodium's length includes the NUL that sodium_bin2base64 writes: 42 input bytes need a
  // buffer of 57, of which 56 characters remain at the end.
  std::string hasil(sodium_base64_encoded_len(bait.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(hasil.data(), hasil.size(), reinterpret_cast<const unsigned char*>(bait.data()), bait.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  hasil.pop_back();  // the terminating NUL
  return hasil;
}

// Splits at newlines and drops them; a carriage return would stay on its line. Both "a\nb" and
// "a\nb\n" give two lines, an empty line in the middle is kept, and empty text gives no lines.
std::vector<std::string> barisBaris(const std::string& teks) {
  std::vector<std::string> baris;
  std::size_t awal = 0;
  for (std::size_t p; (p = teks.find('\n', awal)) != std::string::npos; awal = p + 1)
    baris.push_back(teks.substr(awal, p - awal));
  if (awal < teks.size()) baris.push_back(teks.substr(awal));
  return baris;
}

std::string gantiBaris(const std::string& teks, std::size_t nomor, const std::function<std::string(std::string)>& f) {
  auto baris = barisBaris(teks);
  baris.at(nomor) = f(baris.at(nomor));
  std::string hasil;
  for (auto& b : baris) hasil += b + "\n";
  return hasil;
}

// ---- version order ----

TEST(VersiPembaruan, UrutanSemantik) {
  struct Kasus {
    const char* calon;
    const char* kini;
    bool lebihBaru;
  };
  const Kasus kasus[] = {
      {"0.6.2", "0.6.1", true},
      {"0.10.0", "0.6.2", true},  // numbers, not text: 10 > 6
      {"0.6.1", "0.6.2", false},
      {"0.6.1", "0.6.1", false},  // the same version is no update
      {"1.0.0", "0.99.99", true},
      {"1.0.0", "1.0.0-beta", true},  // a release ranks above its pre-releases
      {"1.0.0-beta", "1.0.0", false},
      {"1.0.0-beta.11", "1.0.0-beta.2", true},  // numeric identifiers compare as numbers
      {"1.0.0-alpha.1", "1.0.0-alpha", true},  // more identifiers rank higher
      {"1.0.0-rc.1", "1.0.0-beta.9", true},
      {"1.0.0-alpha", "1.0.0-1", true},  // words rank above numbers
      {"0.6.2+build.7", "0.6.1", true},
      {"0.6.1+b", "0.6.1+a", false},  // build data does not count
      {"0.6.2", "bukan versi", false},
      {"bukan versi", "0.6.1", false},
  };
  // The candidate comes first and the running version second. Text that is no version gives false
  // on either side, so it leads to no update instead of an error.
  for (const auto& k : kasus) EXPECT_EQ(lebihBaru(k.calon, k.kini), k.lebihBaru) << k.calon << " vs " << k.kini;
  EXPECT_LT(*uraiVersi("0.6.1"), *uraiVersi("0.6.2"));
  EXPECT_LT(*uraiVersi("0.6.2"), *uraiVersi("0.10.0"));
  // A false from lebihBaru cannot tell equal from older, so equality is checked on the parsed
  // values: build data must not take part in it.
  EXPECT_EQ(*uraiVersi("0.6.1+x"), *uraiVersi("0.6.1"));
}

TEST(VersiPembaruan, BukanVersiDitolak) {
  // A version needs exactly three numbers, with no leading zeros, surrounding spaces or "v".
  // Pre-release and build parts may not be empty, and a numeric pre-release part may not start
  // with zero either, hence "01". The twenty nines exceed what 64 bits hold, so the parser must
  // refuse them and not wrap around.
  for (const char* t : {"", "0.6", "0.6.1.2", "v0.6.2", "0.06.2", "00.6.2", "0.6.2-", "0.6.2-beta..1", "0.6.2-01",
                        " 0.6.2", "0.6.2 ", "a.b.c", "0.6.-1", "0.6.2+", "0.6.2+a+b", "99999999999999999999.0.0",
                        "0.6.2-beta_1", "0..2"}) {
    EXPECT_FALSE(uraiVersi(t)) << '"' << t << '"';
  }
  // "0A" may start with zero because the letter makes it a word, not a number. Hyphens are
  // ordinary characters inside an identifier, so even "--" is one.
  for (const char* t : {"0.0.0", "10.20.30", "1.0.0-0A.is.legal", "1.0.0-x-y-z.--", "1.0.0+0.build.1-rc.10000aaa"}) {
    EXPECT_TRUE(uraiVersi(t)) << t;
  }
}

// ---- Minisign ----

struct Ubahan {
  const char* nama;
  const char* kunci;                                  // public key file
  const char* tanda;                                  // signature file
  std::optional<long> balikBaitPaket;                 // flip one byte of the package there (-1: the last)
  // Gets the whole text of the signature file before it is parsed, while ubahKunci gets just the
  // key line. An empty function leaves its file as it is.
  std::function<std::string(std::string)> ubahTanda;  // changes the signature file's text
  std::function<std::string(std::string)> ubahKunci;  // changes the public key line
  const char* galat;                                  // nullptr: verifies
};

// The signer's key id in front of another key's public bytes.
std::string kunciLainBerIdSama(std::string baris) {
  auto milikKami = minisign::bacaBarisKunci(baris);
  auto milikLain = minisign::bacaBarisKunci(barisBaris(baca(FIKSTUR / "kunci-lain.pub")).at(1));
  // A Minisign public key is 42 bytes: the algorithm mark "Ed", 8 bytes of key id and 32 bytes of
  // Ed25519 key. With the signer's id in front, the lookup by id succeeds and the signature check
  // itself has to refuse the key.
  std::string bait = "Ed";
  bait.append(reinterpret_cast<const char*>(milikKami->id.data()), 8);
  bait.append(reinterpret_cast<const char*>(milikLain->publik.data()), 32);
  return base64(bait);
}

TEST(MinisignPembaruan, TabelTandaTangan) {
  const std::vector<Ubahan> kasus = {
      {"baik (ED, prahash)", "kunci.pub", "paket.minisig", {}, nullptr, nullptr, nullptr},
      {"bentuk lama Ed (minisign -l)", "kunci.pub", "paket-legacy.minisig", {}, nullptr, nullptr, nullptr},
      {"kunci lain", "kunci-lain.pub", "paket.minisig", {}, nullptr, nullptr, "kunci yang tidak dikenal"},
      {"kunci lain yang memakai id kunci penanda", "kunci.pub", "paket.minisig", {}, nullptr, kunciLainBerIdSama,
       "tidak cocok dengan isinya"},
      {"satu bait paket dibalik", "kunci.pub", "paket.minisig", 1000, nullptr, nullptr, "tidak cocok dengan isinya"},
      {"satu bait paket dibalik (Ed)", "kunci.pub", "paket-legacy.minisig", 0, nullptr, nullptr,
       "tidak cocok dengan isinya"},
      {"bait terakhir paket dibalik", "kunci.pub", "paket.minisig", -1, nullptr, nullptr, "tidak cocok dengan isinya"},
      {"komentar tepercaya diubah", "kunci.pub", "paket.minisig", {},
       [](std::string t) {
         // The package and its signature stay valid here. The global signature covers the trusted
         // comment too, so editing the version in it must fail with the comment's own message and
         // not the package's.
         return gantiBaris(t, 2, [](std::string b) { return b.replace(b.find("0.6.2"), 5, "0.6.3"); });
       },
       nullptr, "Komentar tepercaya"},
      {"tanda global milik tanda lain", "kunci.pub", "paket.minisig", {},
       [](std::string t) {
         // This line is a genuine signature by the same key, but made over the other file's
         // signature and comment. It shows that the global signature is tied to the signature it
         // stands beside.
         return gantiBaris(t, 3, [](std::string) { return barisBaris(baca(FIKSTUR / "paket-legacy.minisig")).at(3); });
       },
       nullptr, "Komentar tepercaya"},
      {"berkas tanda terpotong", "kunci.pub", "paket.minisig", {},
       [](std::string t) { return t.substr(0, t.size() / 2); }, nullptr, "rusak"},
      {"berkas tanda tanpa tanda global", "kunci.pub", "paket.minisig", {},
       [](std::string t) { return t.substr(0, t.find("trusted comment")); }, nullptr, "rusak"},
      {"baris tanda bukan base64", "kunci.pub", "paket.minisig", {},
       [](std::string t) { return gantiBaris(t, 1, [](std::string b) { return "!" + b.substr(1); }); }, nullptr,
       "rusak"},
  };
  DirektoriSementara tmp;
  for (const auto& k : kasus) {
    SCOPED_TRACE(k.nama);
    std::string paket = baca(FIKSTUR / "paket");
    // One row flips the byte at offset 1000, which exists only if the package has at least 1001
    // bytes.
    ASSERT_GT(paket.size(), 1000u);
    // The condition asks whether an offset is present, not whether it is nonzero, so the row with
    // 0 does flip the first byte. The length stays the same, leaving the contents as the sole
    // difference.
    if (k.balikBaitPaket) paket[*k.balikBaitPaket < 0 ? paket.size() - 1 : *k.balikBaitPaket] ^= 0x01;
    const fs::path jalur = tmp.jalur() / "paket";
    tulis(jalur, paket);

    std::string berkasKunci = baca(FIKSTUR / k.kunci);
    // The key line is replaced before encoding, because the installed key is the base64 of the
    // whole file, comment line included.
    if (k.ubahKunci) berkasKunci = gantiBaris(berkasKunci, 1, k.ubahKunci);
    auto kunci = minisign::bacaKunciTerpasang(base64(berkasKunci));
    // Altered keys must load as well; otherwise a row could be refused for an unreadable key and
    // prove nothing about signatures.
    ASSERT_TRUE(kunci) << kunci.galat().pesan;

    std::string teksTanda = baca(FIKSTUR / k.tanda);
    if (k.ubahTanda) teksTanda = k.ubahTanda(teksTanda);
    auto tanda = minisign::bacaTanda(teksTanda);
    // Damage can show up while parsing the signature or while verifying it. Both outcomes end in
    // hasil, so the checks below need not know which stage refused the row; the file is opened
    // only once parsing succeeded.
    Hasil<void> hasil = tanda ? [&] {
      int fd = ::open(jalur.c_str(), O_RDONLY | O_CLOEXEC);
      ::lseek(fd, 0, SEEK_END);  // verification reads from the start wherever the file stands
      // The result is kept in a variable so that the descriptor can be closed before returning.
      auto h = minisign::verifikasi(*kunci, *tanda, fd);
      ::close(fd);
      return h;
    }()
                              : Hasil<void>(tanda.galat());
    if (!k.galat) {
      EXPECT_TRUE(hasil) << hasil.galat().pesan;
    } else {
      ASSERT_FALSE(hasil);
      EXPECT_NE(hasil.galat().pesan.find(k.galat), std::string::npos) << hasil.galat().pesan;
    }
  }
}

TEST(MinisignPembaruan, BentukKunciTerpasang) {
  const std::string berkas = baca(FIKSTUR / "kunci.pub");
  auto baik = minisign::bacaKunciTerpasang(base64(berkas));
  ASSERT_TRUE(baik);
  // 152 characters are 38 groups of four, which is a key file of 112 to 114 bytes.
  EXPECT_EQ(base64(berkas).size(), 152u);

  std::string crlf;
  // Line endings must not matter: a key file with CRLF, and one without its last newline, have to
  // yield the same id and public bytes as the original.
  for (char c : berkas) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string tanpaAkhir = berkas.substr(0, berkas.size() - 1);
  for (const auto& bentuk : {crlf, tanpaAkhir}) {
    auto k = minisign::bacaKunciTerpasang(base64(bentuk));
    ASSERT_TRUE(k);
    EXPECT_EQ(k->id, baik->id);
    EXPECT_EQ(k->publik, baik->publik);
  }
  // 56 characters are the 42 key bytes in base64, so baris2 is the key line without its newline.
  const std::string baris2 = berkas.substr(berkas.find('\n') + 1, 56);
  // In order: nothing, text that is not valid base64, a file with one line, a key cut to 52
  // characters (39 bytes, three too few), and a key of the right 42 bytes whose mark is "Ex"
  // instead of "Ed".
  for (const std::string& salah : {std::string(), std::string("abc"), base64("satu baris saja"),
                                   base64("untrusted comment: x\n" + baris2.substr(0, 52) + "\n"),
                                   base64("untrusted comment: x\n" + base64("Ex" + std::string(40, 'a')) + "\n")}) {
    EXPECT_FALSE(minisign::bacaKunciTerpasang(salah)) << salah;
  }
}

TEST(MinisignPembaruan, EntriKomentarTepercaya) {
  auto t = minisign::bacaTanda(baca(FIKSTUR / "paket.minisig"));
  ASSERT_TRUE(t);
  EXPECT_EQ(minisign::entriKomentar(*t, "version"), "0.6.2");
  EXPECT_EQ(minisign::entriKomentar(*t, "file"), "paket");
  // A name has to match in full: "versi" is merely the beginning of "version", and a name that is
  // absent gives an empty string.
  EXPECT_EQ(minisign::entriKomentar(*t, "versi"), "");
  // No signature is verified in this test, so the comment can be overwritten freely. Entries are
  // separated by tabs, and the last one needs no tab after it.
  t->komentarTepercaya = "timestamp:1\tfile:x\tversion:1.2.3";
  EXPECT_EQ(minisign::entriKomentar(*t, "version"), "1.2.3");
  // A plain search for "version:" would find it inside this entry and return 9.9.9; the name must
  // start where the entry starts.
  t->komentarTepercaya = "myversion:9.9.9";
  EXPECT_EQ(minisign::entriKomentar(*t, "version"), "");
}

// ---- manifest and addresses ----

TEST(ManifesPembaruan, BacaDanTolak) {
  // The raw string passes \n to the JSON parser as an escape, so the notes come out with a real
  // newline. The entry for the other platform is ignored, and the signature is handed on still
  // encoded.
  auto baik = bacaManifes(R"({"version":"0.6.2","notes":"Baris 1\nBaris 2","pub_date":"2026-01-01T00:00:00Z",
    "platforms":{"linux-x86_64":{"url":"http://127.0.0.1:1/p","signature":"c2ln"},"windows-x86_64":{"url":"x","signature":"y"}}})");
  ASSERT_TRUE(baik) << baik.galat().pesan;
  EXPECT_EQ(baik->versi, "0.6.2");
  EXPECT_EQ(baik->catatan, "Baris 1\nBaris 2");
  EXPECT_EQ(baik->alamatPaket, "http://127.0.0.1:1/p");
  EXPECT_EQ(baik->tanda, "c2ln");
  auto tanpaCatatan = bacaManifes(R"({"version":"1.0.0","platforms":{"linux-x86_64":{"url":"u","signature":"s"}}})");
  ASSERT_TRUE(tanpaCatatan);
  EXPECT_EQ(tanpaCatatan->catatan, "");

  struct Kasus {
    const char* teks;
    const char* galat;
  };
  // The messages tell the causes apart: broken JSON, text after the object or no platforms at all;
  // a bad version; no entry for this platform; an entry lacking a string url or signature. Notes
  // may be absent, as above, but not of another type.
  const Kasus kasus[] = {
      {"", "tidak dapat dibaca"},
      {"<html>", "tidak dapat dibaca"},
      {"[]", "tidak dapat dibaca"},
      {R"({"version":"0.6.2","platforms":{"linux-x86_64":{"url":"u","signature":"s"}}} x)", "tidak dapat dibaca"},
      {R"({"platforms":{"linux-x86_64":{"url":"u","signature":"s"}}})", "Versi"},
      {R"({"version":"v0.6.2","platforms":{"linux-x86_64":{"url":"u","signature":"s"}}})", "Versi"},
      {R"({"version":602,"platforms":{"linux-x86_64":{"url":"u","signature":"s"}}})", "Versi"},
      {R"({"version":"0.6.2","platforms":{"windows-x86_64":{"url":"u","signature":"s"}}})", "untuk linux-x86_64"},
      {R"({"version":"0.6.2"})", "tidak dapat dibaca"},
      {R"({"version":"0.6.2","platforms":{"linux-x86_64":{"url":"u"}}})", "tidak lengkap"},
      {R"({"version":"0.6.2","platforms":{"linux-x86_64":"u"}})", "tidak lengkap"},
      {R"({"version":"0.6.2","platforms":{"linux-x86_64":{"url":1,"signature":"s"}}})", "tidak lengkap"},
      {R"({"version":"0.6.2","notes":5,"platforms":{"linux-x86_64":{"url":"u","signature":"s"}}})", "tidak dapat dibaca"},
  };
  for (const auto& k : kasus) {
    auto h = bacaManifes(k.teks);
    ASSERT_FALSE(h) << k.teks;
    EXPECT_NE(h.galat().pesan.find(k.galat), std::string::npos) << k.teks << " -> " << h.galat().pesan;
  }
}

TEST(ManifesPembaruan, AlamatPaketHanyaDariHostPembaruan) {
  struct Kasus {
    const char* paket;
    const char* host;
    bool boleh;
  };
  // Scheme, host and port must all agree with the update host, after lower-casing the host and
  // filling in the default port, so an explicit 443 equals none. Comparing text prefixes would
  // accept a longer host name that begins alike, or the host's name placed before an @, where it
  // is mere user information. Names are not resolved: localhost and the numeric loopback address
  // count as different hosts.
  const Kasus kasus[] = {
      {"https://pembaruan.example/vormel/tendara/p.AppImage", "https://pembaruan.example", true},
      {"https://pembaruan.example:443/p", "https://pembaruan.example", true},
      {"https://PEMBARUAN.example/p", "https://pembaruan.example", true},
      {"http://127.0.0.1:8547/p", "http://127.0.0.1:8547", true},
      {"http://127.0.0.1:8547/p", "http://127.0.0.1:8547/rusak", true},  // a path prefix on the host is kept
      {"http://[::1]:8547/p", "http://[::1]:8547", true},
      {"http://localhost:8547/p", "http://localhost:8547", true},
      {"http://pembaruan.example/p", "http://pembaruan.example", false},  // plain http beyond loopback
      {"http://pembaruan.example/p", "https://pembaruan.example", false},
      {"https://lain.example/p", "https://pembaruan.example", false},
      {"https://pembaruan.example.lain.example/p", "https://pembaruan.example", false},
      {"https://pembaruan.example@lain.example/p", "https://pembaruan.example", false},
      {"https://pembaruan.example:8443/p", "https://pembaruan.example", false},
      {"http://127.0.0.1:9999/p", "http://127.0.0.1:8547", false},
      {"http://localhost:8547/p", "http://127.0.0.1:8547", false},
      {"http://0.0.0.0:8547/p", "http://0.0.0.0:8547", false},
      {"file:///etc/passwd", "http://127.0.0.1:8547", false},
      {"ftp://127.0.0.1:8547/p", "ftp://127.0.0.1:8547", false},
      {"/relatif/p", "http://127.0.0.1:8547", false},
      {"", "http://127.0.0.1:8547", false},
  };
  for (const auto& k : kasus) {
    auto h = periksaAlamatPaket(k.paket, k.host);
    EXPECT_EQ(h.ok(), k.boleh) << k.paket << " on " << k.host;
    if (!h) {
      EXPECT_NE(h.galat().pesan.find("tidak diizinkan"), std::string::npos);
    }
  }
}

// ---- who may replace the program ----

TEST(PasangPembaruan, SiapaBolehMenggantiProgram) {
  DirektoriSementara tmp;
  // A fixed mode on the parent leaves the rows to differ only in their own directory, file and
  // identity.
  ASSERT_EQ(::chmod(tmp.jalur().c_str(), 0755), 0);
  struct Kasus {
    const char* nama;
    uid_t pemilikDir;
    gid_t grupDir;
    mode_t modeDir;
    uid_t pemilikBerkas;
    // The identity is passed in as data while the process keeps its own privileges. A trial write
    // would succeed where rows expect a refusal, so the answer has to come from these ids and the
    // mode bits.
    Identitas siapa;
    const char* galat;  // nullptr: allowed
  };
  const Identitas pengguna{1000, 1000, {}};
  // Replacing a file changes its directory, so write and search rights there decide: 0655 gives
  // the owner write but no search and is refused. With 0775 and group 2000, membership through the
  // extra groups is enough. The sticky bit in 01777 further demands owning the file, or the
  // directory. A root-owned program is refused to others with the package manager message, even
  // where the directory would refuse too.
  const Kasus kasus[] = {
      {"berkas milik root, bukan root", 0, 0, 0755, 0, pengguna, "pengelola paket (apt)"},
      {"folder milik root", 0, 0, 0755, 1000, pengguna, "tidak dapat ditulis"},
      {"folder sendiri", 1000, 1000, 0755, 1000, pengguna, nullptr},
      {"folder sendiri tanpa hak tulis", 1000, 1000, 0555, 1000, pengguna, "tidak dapat ditulis"},
      {"folder sendiri tanpa hak telusur", 1000, 1000, 0655, 1000, pengguna, "tidak dapat ditulis"},
      {"folder grup tambahan", 0, 2000, 0775, 1000, Identitas{1000, 1000, {2000}}, nullptr},
      {"folder grup orang lain", 0, 2000, 0775, 1000, pengguna, "tidak dapat ditulis"},
      {"folder terbuka, ditulis semua", 0, 0, 0777, 1000, pengguna, nullptr},
      {"folder lengket, berkas orang lain", 0, 0, 01777, 1001, pengguna, "tidak dapat ditulis"},
      {"folder lengket, berkas sendiri", 0, 0, 01777, 1000, pengguna, nullptr},
      {"root melewati bit hak", 1000, 1000, 0555, 0, Identitas{0, 0, {}}, nullptr},
  };
  int n = 0;
  for (const auto& k : kasus) {
    SCOPED_TRACE(k.nama);
    // Each row has a directory of its own, so owners and modes set for one cannot affect the next.
    fs::path dir = tmp.jalur() / std::to_string(n++);
    fs::create_directory(dir);
    fs::path program = dir / "tendara";
    tulis(program, "lama");
    ASSERT_EQ(::chmod(program.c_str(), 0755), 0);
    ASSERT_EQ(::chown(program.c_str(), k.pemilikBerkas, 0), 0);
    ASSERT_EQ(::chown(dir.c_str(), k.pemilikDir, k.grupDir), 0);
    // The umask trims the mode of a newly created directory, so the row's mode, sticky bit
    // included, is set outright.
    ASSERT_EQ(::chmod(dir.c_str(), k.modeDir), 0);
    auto h = bolehMenggantiProgram(program, k.siapa);
    if (!k.galat) {
      EXPECT_TRUE(h) << h.galat().pesan;
    } else {
      ASSERT_FALSE(h);
      EXPECT_NE(h.galat().pesan.find(k.galat), std::string::npos) << h.galat().pesan;
    }
  }
  // The table looks for a fragment of this message; here the full sentence shown to the user is
  // fixed.
  EXPECT_EQ(std::string(PESAN_DIPASANG_SISTEM), "Tendara dipasang oleh sistem. Perbarui melalui pengelola paket (apt).");
  // This user could not write to the directory either, so the message also shows that a missing
  // program is reported ahead of missing rights.
  auto hilang = bolehMenggantiProgram(tmp.jalur() / "tidak-ada", pengguna);
  ASSERT_FALSE(hilang);
  EXPECT_NE(hilang.galat().pesan.find("tidak ditemukan"), std::string::npos);
  EXPECT_FALSE(bolehMenggantiProgram(tmp.jalur(), Identitas{0, 0, {}})) << "a directory is no program file";
}

TEST(PasangPembaruan, JalurProgramIniAdalahBerkasYangBerjalan) {
  auto jalur = jalurProgramBerjalan();
  ASSERT_TRUE(jalur) << jalur.galat().pesan;
  EXPECT_TRUE(jalur->is_absolute());
  struct stat diri {}, berkas {};
  // stat follows the link, so diri describes the executable that is running. An equal inode shows
  // that the returned path leads to that file.
  ASSERT_EQ(::stat("/proc/self/exe", &diri), 0);
  ASSERT_EQ(::stat(jalur->c_str(), &berkas), 0);
  EXPECT_EQ(diri.st_ino, berkas.st_ino);
  // Ties the test to the executable's name in the build; renaming the target means changing this
  // too.
  EXPECT_EQ(jalur->filename(), "tendara-uji");
}

// What a closed or killed download left goes at start-up; nothing else does.
TEST(PasangPembaruan, SisaUnduhanDihapusSaatMulai) {
  DirektoriSementara tmp;
  const fs::path dir = tmp.jalur() / "bin";
  fs::create_directory(dir);
  const fs::path program = dir / "tendara";
  tulis(program, "program");
  // Lies outside the program's directory and is the target of the symlink row, to show that
  // clean-up does not reach through a link.
  const fs::path luar = tmp.jalur() / "milik-lain";
  tulis(luar, "jangan disentuh");

  struct Kasus {
    const char* nama;
    std::function<void(const fs::path&)> buat;
    bool hilang;
  };
  auto berkas = [](uid_t pemilik) {
    return [pemilik](const fs::path& p) {
      tulis(p, std::string(4096, 'x'));
      ASSERT_EQ(::chown(p.c_str(), pemilik, 0), 0);
    };
  };
  // Stays open across the first clean-up, because the lock lasts as long as this descriptor does.
  int terkunci = -1;
  // A leftover is a dot, the program's name, another dot and exactly six letters or digits. It
  // must also be a regular file, belong to the given user and not be locked; each kept row breaks
  // one of these conditions.
  const Kasus kasus[] = {
      {".tendara.Ab12Cd", berkas(0), true},
      {".tendara.zzzzzz", berkas(0), true},
      {".tendara.Ab12C", berkas(0), false},    // five characters
      {".tendara.Ab12Cde", berkas(0), false},  // seven
      {".tendara.Ab-2Cd", berkas(0), false},
      {".tendara.baru", berkas(0), false},     // the user-local installer's own
      {"tendara.Ab12Cd", berkas(0), false},
      {".tendaraX.Ab12Cd", berkas(0), false},
      {".lain.Ab12Cd", berkas(0), false},
      {".tendara.Ef34Gh", berkas(1000), false},  // another user's
      {".tendara.Ij56Kl", [&](const fs::path& p) { fs::create_symlink(luar, p); }, false},
      {".tendara.Mn78Op", [&](const fs::path& p) { fs::create_directory(p); }, false},
      {".tendara.Qr90St", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, false},
      {".tendara.Uv12Wx",  // a download still running holds its file
       [&](const fs::path& p) {
         tulis(p, "sedang diunduh");
         terkunci = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
         // flock locks belong to the open file description, not the process. A second open of the
         // same file therefore meets this lock even from within the test, which can play the
         // running download itself.
         ASSERT_EQ(::flock(terkunci, LOCK_EX | LOCK_NB), 0);
       },
       false},
  };
  for (const auto& k : kasus) k.buat(dir / k.nama);

  // The second argument is the user whose leftovers may go, and the result counts the files
  // removed: the two rows marked true.
  EXPECT_EQ(hapusSisaUnduhan(program, 0), 2u);
  for (const auto& k : kasus) {
    std::error_code ec;
    // symlink_status looks at the link itself; following it would mistake a lost target for a
    // removed link.
    EXPECT_EQ(!fs::exists(fs::symlink_status(dir / k.nama, ec)), k.hilang) << k.nama;
  }
  EXPECT_EQ(baca(program), "program");
  EXPECT_EQ(baca(luar), "jangan disentuh");

  // Once the download is gone, its file is a leftover like any other.
  ::close(terkunci);
  EXPECT_EQ(hapusSisaUnduhan(program, 0), 1u);
  EXPECT_FALSE(fs::exists(dir / ".tendara.Uv12Wx"));
  // A directory that does not exist counts as nothing to remove, so the call returns zero.
  EXPECT_EQ(hapusSisaUnduhan(dir / "tidak-ada" / "tendara", 0), 0u);
}

}  // namespace
