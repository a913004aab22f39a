/*
 * Slides a window over the reloads it granted; refused ones are not recorded and so never prolong
 * the wait.
 */
#include "pemulihan_halaman.h"

namespace tendara {

bool PemulihanHalaman::bolehMuatUlang(Waktu kini) {
  while (!dimuatUlang_.empty() && kini - dimuatUlang_.front() >= JENDELA) dimuatUlang_.pop_front();
  if (dimuatUlang_.size() >= MAKS) return false;
  dimuatUlang_.push_back(kini);
  return true;
}

}  // namespace tendara
