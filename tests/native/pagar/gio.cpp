// Must not compile: the core reaches no GIO header.
#include <gio/gio.h>
