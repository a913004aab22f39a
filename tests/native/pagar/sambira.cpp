// Must not compile: the printer-port plugin sits above the core, which cannot reach it.
#include "lib/sambira.h"
