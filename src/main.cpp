#include "lib/aplikasi.h"

int main(int argc, char** argv) { return tendara::jalankan(argc, argv); }
