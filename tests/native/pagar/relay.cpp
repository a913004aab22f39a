// Must not compile: the relay sits above the core, which cannot reach it.
#include "api/relay.h"
