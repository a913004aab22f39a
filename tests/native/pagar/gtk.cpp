// Must not compile: the core reaches no GTK header.
#include <gtk/gtk.h>
