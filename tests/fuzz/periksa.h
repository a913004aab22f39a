#pragma once
// A property a fuzz target holds its code to: a broken one stops the run as a finding, with
// the input saved by libFuzzer.
#include <cstdio>
#include <cstdlib>

#define PERIKSA(syarat)                                                                   \
  do {                                                                                    \
    if (!(syarat)) {                                                                      \
      std::fprintf(stderr, "%s:%d: property broken: %s\n", __FILE__, __LINE__, #syarat); \
      std::abort();                                                                       \
    }                                                                                     \
  } while (0)
