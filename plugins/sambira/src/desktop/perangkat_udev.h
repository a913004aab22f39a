#pragma once
// The terminal ("tty") devices as libudev lists them. Without a udev daemon (a container)
// libudev still reads sysfs.
#include <vector>

#include "desktop/pemilihan.h"
#include "hasil.h"

namespace tendara::sambira {

// In the device manager's order. Devices that cannot be read are left out; a failure of
// the enumeration itself is an error carrying the device manager's text.
Hasil<std::vector<PerangkatTty>> daftarTtyUdev();

}  // namespace tendara::sambira
