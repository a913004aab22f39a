#pragma once
// The backend relay: one POST per call, answered as a reply record or a text.
#include <optional>
#include <string>
#include <variant>

#include <nlohmann/json.hpp>

namespace tendara::api {

struct Permintaan {
  std::string alamat;
  std::optional<nlohmann::json> muatan;  // absent or null: no body
  std::string kuki;
};

// Checks the page's arguments: alamat and kuki must be text; alamat must begin
// with "/" and keep the origin's host. Returns the request or an error text.
std::variant<Permintaan, std::string> bacaArgumen(const nlohmann::json& args, const std::string& asal);

// Performs the exchange with a fresh client. Never throws; returns the reply
// record {status, header, body} or one of the texts "G",
// "API tidak dapat diakses (1)", "API tidak dapat diakses (2)".
nlohmann::json kirim(const std::string& asal, const Permintaan& p);

// One JSON value of nesting depth at most 128 with only white space around it.
std::optional<nlohmann::json> uraiJson(const std::string& teks);

}  // namespace tendara::api
