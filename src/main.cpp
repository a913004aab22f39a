/*
 * Passes the command line to tendara::jalankan and returns its result as exit status.
 */
#include "gtk/aplikasi_gtk.h"

int main(int argc, char** argv) { return tendara::jalankan(argc, argv); }
