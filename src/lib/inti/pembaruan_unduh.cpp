/*
 * Fetches a URL with libcurl and hands the body to the caller's PenerimaUnduh in pieces, following
 * redirects itself. unduh keeps one handle and one Transfer for the whole call; each pass of its
 * loop makes one request, and a redirect target must pass diHostPembaruan before the next pass.
 * During a request terimaIsi filters and counts the body while masihBergerak watches for a stall,
 * both recording what they find in the Transfer. After a failure unduh turns those records and
 * curl's code into a single error.
 */
#include "pembaruan_unduh.h"

#include <cctype>
#include <iostream>
#include <memory>

#include <curl/curl.h>

#include "jaringan/curl_umum.h"

namespace tendara::pembaruan {

namespace {

using Jam = std::chrono::steady_clock;

constexpr int MAKS_ALIH = 10;

// State shared by unduh and its callbacks for one call. The pointers borrow unduh's arguments. The
// byte total and the flags carry over from one redirect to the next; only the stall fields start
// afresh.
struct Transfer {
  CURL* curl = nullptr;
  const std::atomic<bool>* berhenti = nullptr;
  std::chrono::milliseconds batasMacet{};
  Jam::time_point gerakTerakhir = Jam::now();
  curl_off_t terunduh = 0;
  bool macet = false;
  const PenerimaUnduh* penerima = nullptr;
  std::uint64_t maks = 0;
  std::uint64_t diterima = 0;
  bool dimulai = false;
  bool terlaluBesar = false;
  long statusSalah = 0;
  std::optional<Galat> galatPenerima;
};

// Returning 0 for a piece that holds data makes libcurl end the transfer with CURLE_WRITE_ERROR,
// so the real reason is left in the Transfer first.
size_t terimaIsi(char* data, size_t ukuran, size_t n, void* pengguna) {
  auto* t = static_cast<Transfer*>(pengguna);
  const std::size_t panjang = ukuran * n;
  if (t->berhenti && t->berhenti->load()) return 0;  // the program is closing
  if (!t->dimulai) {
    // Only a 2xx body is the file. A redirect's own body is dropped: its target is checked and
    // followed by unduh itself.
    long status = 0;
    curl_easy_getinfo(t->curl, CURLINFO_RESPONSE_CODE, &status);
    // Claiming the bytes as consumed lets the request end normally, so unduh can go on to read the
    // redirect's target.
    if (status >= 300 && status <= 399) return panjang;
    if (status < 200 || status > 299) {
      t->statusSalah = status;
      return 0;
    }
    curl_off_t diumumkan = -1;
    curl_easy_getinfo(t->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &diumumkan);
    t->dimulai = true;
    t->penerima->mulai(diumumkan >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(diumumkan))
                                      : std::nullopt);
  }
  // Tested before the piece is passed on, so the receiver never gets more than maks bytes,
  // announced length or not. With maks 1048576 and 1048000 received, a piece of 576 still fits and
  // one of 577 is refused.
  if (t->diterima + panjang > t->maks) {
    t->terlaluBesar = true;
    return 0;
  }
  t->diterima += panjang;
  if (auto h = t->penerima->terima(data, panjang); !h) {
    t->galatPenerima = h.galat();
    return 0;
  }
  return panjang;
}

// Called at least once a second, moving or not. (libcurl's own low-speed limit averages over
// several seconds, so a burst hides a stall for longer than it says.)
bool masihBergerak(Transfer* t, curl_off_t terunduh) {
  auto kini = Jam::now();
  // Any change in the count is movement. With a limit of 60 s and the last change at 12 s, the
  // transfer counts as stalled from 72 s on.
  if (terunduh != t->terunduh) {
    t->terunduh = terunduh;
    t->gerakTerakhir = kini;
  }
  t->macet = kini - t->gerakTerakhir >= t->batasMacet;
  return !t->macet;
}

}  // namespace

bool alamatBolehDiunduh(const std::string& url) {
  auto o = jaringan::otoritas(url.c_str());
  return o && jaringan::bolehDihubungi(*o);
}

bool diHostPembaruan(const std::string& url, const std::string& host) {
  auto otoritasKecil = [](const std::string& a) {
    auto o = jaringan::otoritas(a.c_str());
    if (o) {
      // The cast matters: std::tolower is undefined for a negative char.
      for (auto* bagian : {&o->skema, &o->host})
        for (auto& c : *bagian) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return o;
  };
  auto milikUrl = otoritasKecil(url);
  auto milikHost = otoritasKecil(host);
  return milikUrl && milikHost && *milikUrl == *milikHost && jaringan::bolehDihubungi(*milikUrl);
}

Hasil<void> unduh(const std::string& url, const std::string& host, const char* apa, const BatasUnduh& batas,
                  std::uint64_t maks, std::chrono::milliseconds total, const std::atomic<bool>* berhenti,
                  const PenerimaUnduh& penerima) {
  const std::string nama(apa);
  if (!diHostPembaruan(url, host)) return Galat::ditolak("Alamat " + nama + " tidak diizinkan: " + url);
  // Declared before the handle, whose progress callback refers to it, so that it is destroyed
  // after the handle.
  Transfer t;
  // Redirects are followed below, each target checked before it is contacted.
  jaringan::Handle curl({.maksAlih = 0,
                         .sambung = batas.sambung,
                         .berhenti = berhenti,
                         .kemajuan = [&t](curl_off_t turun, curl_off_t) { return masihBergerak(&t, turun); }});
  if (!curl) return Galat::sistem("Gagal menyiapkan unduhan " + nama + ".");

  CURL* c = curl.get();
  t.curl = c;
  t.berhenti = berhenti;
  t.penerima = &penerima;
  t.maks = maks;
  t.batasMacet = batas.macet;
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
  // Lets libcurl refuse an announced length over the limit before the body arrives; terimaIsi
  // counts the bytes itself.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maks));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &terimaIsi);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &t);

  // One deadline for all requests: with a total of 30 s, if the first two requests take 12 s, the
  // third gets 18 s.
  const std::optional<Jam::time_point> batasAkhir =
      total.count() > 0 ? std::optional(Jam::now() + total) : std::nullopt;
  std::string alamat = url;
  CURLcode rc = CURLE_OK;
  for (int alih = 0;; ++alih) {
    curl_easy_setopt(c, CURLOPT_URL, alamat.c_str());
    if (batasAkhir) {
      auto sisa = std::chrono::duration_cast<std::chrono::milliseconds>(*batasAkhir - Jam::now());
      // A timeout of 0 would mean no limit to libcurl, so a spent budget has to stop here.
      if (sisa.count() <= 0) {
        rc = CURLE_OPERATION_TIMEDOUT;
        break;
      }
      curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(sisa.count()));
    }
    t.gerakTerakhir = Jam::now();
    t.terunduh = 0;
    rc = curl_easy_perform(c);
    if (rc != CURLE_OK) break;
    long status = 0;
    char* tujuan = nullptr;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &tujuan);
    if (status < 300 || status > 399) break;
    if (!tujuan) {
      // A redirect without a target: its body is no file.
      t.statusSalah = status;
      rc = CURLE_WRITE_ERROR;
      break;
    }
    if (!diHostPembaruan(tujuan, host)) {
      std::cerr << "tendara: update: " << alamat << " redirects to " << tujuan << ", off the update host\n";
      return Galat::ditolak("Server pembaruan mengalihkan " + nama + " ke alamat yang tidak diizinkan.");
    }
    // alih starts at 0, so ten redirects are followed and an eleventh ends the download.
    if (alih == MAKS_ALIH) return Galat::sistem("Server pembaruan mengalihkan " + nama + " terlalu sering.");
    // Copied before the handle is used again, since libcurl owns the memory behind tujuan.
    alamat = tujuan;
  }
  if (rc == CURLE_OK) {
    if (!t.dimulai) {
      // An empty body still starts (and ends) a download.
      curl_off_t diumumkan = -1;
      curl_easy_getinfo(c, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &diumumkan);
      penerima.mulai(diumumkan >= 0 ? std::optional<std::uint64_t>(static_cast<std::uint64_t>(diumumkan))
                                    : std::nullopt);
    }
    return {};
  }

  // The order picks the most telling cause. A receiver's error, a raised stop flag and an
  // oversized body can all surface as the same write error, so they are looked at before curl's
  // code is interpreted.
  if (t.galatPenerima) return *t.galatPenerima;
  std::cerr << "tendara: update: GET " << alamat << " failed: " << curl_easy_strerror(rc) << "\n";
  if (berhenti && berhenti->load()) return Galat::sistem("Pembaruan dihentikan karena Tendara ditutup.");
  if (t.terlaluBesar || rc == CURLE_FILESIZE_EXCEEDED)
    return Galat::ditolak("Ukuran " + nama + " melebihi batas " + std::to_string(maks >> 20) + " MiB.");
  long status = t.statusSalah;
  // With CURLOPT_FAILONERROR a status of 400 or more ends the request before terimaIsi can note
  // it, so it is read from the handle.
  if (rc == CURLE_HTTP_RETURNED_ERROR) curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  if (status != 0) return Galat::sistem("Server pembaruan menjawab permintaan " + nama + " dengan status " +
                                        std::to_string(status) + ".");
  if (curl.hopDitolak()) return Galat::ditolak("Server pembaruan mengalihkan " + nama + " ke alamat yang tidak diizinkan.");
  if (t.macet || rc == CURLE_OPERATION_TIMEDOUT) return Galat::sistem("Waktu habis saat mengunduh " + nama + ".");
  if (t.dimulai) return Galat::sistem("Unduhan " + nama + " terputus.");
  return Galat::sistem("Tidak dapat terhubung ke server pembaruan.");
}

}  // namespace tendara::pembaruan
