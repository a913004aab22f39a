// Must not compile: the composition of every service sits above the core.
#include "susunan.h"
