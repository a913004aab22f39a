/*
 * Looks up commands by name, checks the grant and the arguments, runs the handler and passes its
 * answer to a callback. panggilTeks decodes the page's text and goes on to panggil, which answers
 * refusals and synchronous commands directly and sends the others to the worker pool. Handlers
 * report bad arguments by throwing, through argTeks and argBool, and jalankanAman turns that into
 * an error answer on either path.
 */
#include "lib/jembatan.h"

#include <iostream>
#include <memory>

#include "lib/kolam_kerja.h"

namespace tendara {

namespace {

// The one place where a handler's exception becomes an error reply.
Jawaban jalankanAman(const std::function<Jawaban(const Json&)>& f, const Json& args, const std::string& nama) {
  try {
    return f(args);
  } catch (const ArgumenSalah& e) {
    return Jawaban::gagal(std::string("invalid arguments for ") + nama + ": " + e.what());
  } catch (const std::exception& e) {
    std::cerr << "tendara: command " << nama << " failed: " << e.what() << "\n";
    return Jawaban::gagal(std::string("command ") + nama + " failed: " + e.what());
  }
}

}  // namespace

Jembatan::Jembatan(KolamKerja& kolam, std::function<void(std::function<void()>)> keGui)
    : kolam_(kolam), keGui_(std::move(keGui)) {}

void Jembatan::daftar(Perintah p) {
  auto nama = p.nama;
  // Registering a name again replaces the earlier command.
  tabel_[nama] = std::move(p);
}

bool Jembatan::ada(const std::string& nama) const { return tabel_.count(nama) != 0; }

void Jembatan::panggil(const std::string& nama, const Json& args, Balas balas) {
  auto it = tabel_.find(nama);
  if (it == tabel_.end()) {
    balas(Jawaban::gagal("unknown command: " + nama));
    return;
  }
  const Perintah& p = it->second;
  if (!p.diizinkan) {
    balas(Jawaban::gagal("command " + nama + " not allowed"));
    return;
  }
  // Null stands for no arguments, so handlers can rely on getting an object.
  const Json& a = args.is_null() ? Json::object() : args;
  if (!a.is_object()) {
    balas(Jawaban::gagal("invalid arguments for " + nama + ": expected an object"));
    return;
  }
  if (p.sinkron) {
    balas(jalankanAman(p.sinkron, a, nama));
    return;
  }
  // Copy what the worker needs: the table may not be touched off the GUI thread.
  auto f = p.asinkron;
  auto keGui = keGui_;
  kolam_.kirim([f, a, nama, keGui, balas = std::move(balas)]() mutable {
    // Shared because std::function may copy its callable: copies then share one answer, and it can
    // be moved out even though the inner lambda is not mutable.
    auto jawaban = std::make_shared<Jawaban>(jalankanAman(f, a, nama));
    keGui([balas = std::move(balas), jawaban]() { balas(std::move(*jawaban)); });
  });
}

void Jembatan::panggilTeks(const std::string& teks, Balas balas) {
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // tests.
  Json pesan = Json::parse(teks, nullptr, false);
  if (pesan.is_discarded() || !pesan.is_object() || !pesan.contains("cmd") || !pesan["cmd"].is_string()) {
    balas(Jawaban::gagal("malformed bridge message"));
    return;
  }
  // A missing "args" becomes an empty object here; an explicit null passes through and panggil
  // replaces it.
  panggil(pesan["cmd"].get<std::string>(), pesan.value("args", Json::object()), std::move(balas));
}

std::string argTeks(const Json& args, const char* nama) {
  auto it = args.find(nama);
  if (it == args.end() || !it->is_string()) throw ArgumenSalah(std::string("`") + nama + "` must be text");
  return it->get<std::string>();
}

bool argBool(const Json& args, const char* nama) {
  auto it = args.find(nama);
  // No conversion takes place: 1 or "true" is refused just like a missing key.
  if (it == args.end() || !it->is_boolean()) throw ArgumenSalah(std::string("`") + nama + "` must be a boolean");
  return it->get<bool>();
}

}  // namespace tendara
