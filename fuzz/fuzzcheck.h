#pragma once
// A broken promise of the code under test: say which, then crash so libFuzzer keeps the input.

#include <cstdio>
#include <cstdlib>

namespace fuzzcheck {

inline void check(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "fuzz check failed: %s\n", what);
        std::abort();
    }
}

} // namespace fuzzcheck
