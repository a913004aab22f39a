// Must not compile: the toolkit side is not an include root of the core.
#include "gtk/aplikasi_gtk.h"
