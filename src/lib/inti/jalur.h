#pragma once
// Per-user directories of the program and the rule that keeps page file access inside them.
#include <filesystem>
#include <optional>
#include <string>

namespace tendara {

namespace fs = std::filesystem;

// $XDG_DATA_HOME/com.vormel.tendara, or ~/.local/share/com.vormel.tendara.
fs::path direktoriData();
// The same directory on Linux; kept apart because callers name either.
fs::path direktoriDataLokal();

// The canonical form of `jalur` when it lies inside `akar` (or is `akar`), resolving
// "..", symbolic links and a not-yet-existing tail; nullopt when it escapes or is relative.
std::optional<fs::path> dalamAkar(const fs::path& akar, const fs::path& jalur);

}  // namespace tendara
