// Must not compile: the core reaches no WebKit header.
#include <webkit2/webkit2.h>
