// Must not compile: the core reaches no libsecret header.
#include <libsecret/secret.h>
