#pragma once

#include <cstdio>
#include <cstdlib>

// A property every input must keep. Aborting turns a broken property into a crash the
// fuzzer reports (and the replay test fails on), with the line that broke.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)
