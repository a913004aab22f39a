#pragma once
// Atomic file writes: a temporary file beside the target, synced, then renamed over it.
#include <filesystem>
#include <string>

#include "hasil.h"

namespace tendara {

// Writes `isi` to `tujuan` with `mode`, creating missing directories user-only (0700).
// A reader sees the old content or the new one, never a part. The temporary file is named
// "." + the target's name + "." + 6 characters (see namaSementaraMilik).
Hasil<void> tulisAtomik(const std::filesystem::path& tujuan, const std::string& isi, unsigned mode = 0600);

// Whether `nama` has the form of a temporary file of tulisAtomik for a target named `target`.
bool namaSementaraMilik(const std::string& nama, const std::string& target);

}  // namespace tendara
