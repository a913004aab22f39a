/*
 * Lists udev's tty devices and copies out the node, name and chain of parents by which ports are
 * later chosen. Each libudev object taken here is held by a unique_ptr that unrefs it, so the
 * early error returns release it too. The results are plain strings and outlive those objects.
 */
#include "desktop/perangkat_udev.h"

#include <libudev.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

namespace tendara::sambira {

namespace {

// libudev answers null for a missing property, such as the driver of an unbound device; it becomes
// the empty string that the selection rules test for.
std::string teks(const char* s) { return s ? s : ""; }

Galat galatUdev(const char* langkah, int kode) {
  return Galat::sistem(std::string("udev: ") + langkah + ": " + std::strerror(kode));
}

}  // namespace

Hasil<std::vector<PerangkatTty>> daftarTtyUdev() {
  std::unique_ptr<udev, decltype(&udev_unref)> u(udev_new(), &udev_unref);
  // If errno was left at 0, ENOMEM stands in, so the message does not read as success.
  if (!u) return galatUdev("cannot start", errno ? errno : ENOMEM);
  std::unique_ptr<udev_enumerate, decltype(&udev_enumerate_unref)> e(udev_enumerate_new(u.get()),
                                                                     &udev_enumerate_unref);
  if (!e) return galatUdev("cannot enumerate", errno ? errno : ENOMEM);
  // These calls return a negative errno value, hence the sign change for strerror.
  if (int r = udev_enumerate_add_match_subsystem(e.get(), "tty"); r < 0) return galatUdev("cannot match tty", -r);
  if (int r = udev_enumerate_scan_devices(e.get()); r < 0) return galatUdev("cannot scan devices", -r);

  std::vector<PerangkatTty> hasil;
  udev_list_entry* entri = nullptr;
  udev_list_entry_foreach(entri, udev_enumerate_get_list_entry(e.get())) {
    std::unique_ptr<udev_device, decltype(&udev_device_unref)> d(
        udev_device_new_from_syspath(u.get(), udev_list_entry_get_name(entri)), &udev_device_unref);
    if (!d) continue;  // gone or unreadable since the scan
    PerangkatTty p{teks(udev_device_get_devnode(d.get())), teks(udev_device_get_sysname(d.get())), {}};
    // Parents belong to the child: no unref of their own.
    for (udev_device* induk = udev_device_get_parent(d.get()); induk; induk = udev_device_get_parent(induk)) {
      // Appending while climbing keeps the nearest parent first, the order `pilih` relies on when
      // it skips serial-base entries and judges by the next one.
      p.leluhur.push_back({teks(udev_device_get_subsystem(induk)), teks(udev_device_get_driver(induk))});
    }
    hasil.push_back(std::move(p));
  }
  return hasil;
}

}  // namespace tendara::sambira
