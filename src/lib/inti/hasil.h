#pragma once
// The core's one result type: a value, or an error with a code and a message.
// The bridge turns an error into the page's rejection text (jembatan.cpp), nowhere else.
#include <concepts>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace tendara {

enum class KodeGalat {
  Argumen,         // the caller's arguments are wrong: "invalid arguments for <command>: ..."
  TidakDikenal,    // no such command
  TidakDiizinkan,  // a known command window `main` holds no grant for
  Ditolak,         // refused by a rule (a path outside the data directories, an address scheme)
  Sistem,          // the operating system or a desktop service failed
};

struct Galat {
  KodeGalat kode;
  std::string pesan;  // never holds a password, PIN or cookie

  static Galat argumen(std::string p) { return {KodeGalat::Argumen, std::move(p)}; }
  static Galat ditolak(std::string p) { return {KodeGalat::Ditolak, std::move(p)}; }
  static Galat sistem(std::string p) { return {KodeGalat::Sistem, std::move(p)}; }
};

template <class T>
class [[nodiscard]] Hasil {
 public:
  template <class U = T>
    requires std::constructible_from<T, U&&> && (!std::same_as<std::remove_cvref_t<U>, Galat>) &&
             (!std::same_as<std::remove_cvref_t<U>, Hasil>)
  Hasil(U&& nilai) : isi_(std::in_place_index<0>, std::forward<U>(nilai)) {}
  Hasil(Galat g) : isi_(std::in_place_index<1>, std::move(g)) {}

  bool ok() const { return isi_.index() == 0; }
  explicit operator bool() const { return ok(); }

  T& nilai() & { return std::get<0>(isi_); }
  const T& nilai() const& { return std::get<0>(isi_); }
  T&& nilai() && { return std::get<0>(std::move(isi_)); }
  T* operator->() { return &nilai(); }
  const T* operator->() const { return &nilai(); }
  T& operator*() & { return nilai(); }
  const T& operator*() const& { return nilai(); }

  const Galat& galat() const { return std::get<1>(isi_); }

 private:
  std::variant<T, Galat> isi_;
};

template <>
class [[nodiscard]] Hasil<void> {
 public:
  Hasil() = default;
  Hasil(Galat g) : galat_(std::move(g)) {}

  bool ok() const { return !galat_; }
  explicit operator bool() const { return ok(); }
  const Galat& galat() const { return *galat_; }

 private:
  std::optional<Galat> galat_;
};

}  // namespace tendara
