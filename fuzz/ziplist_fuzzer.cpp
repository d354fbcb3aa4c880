// An existing archive as the zip writer meets it, from arbitrary bytes: libzip opens it from
// memory, and every member is listed, looked up by name and stat'ed, and its data read up to
// a bound. Reading only; zipupdate_fuzzer has the writer update it.
#include "ziplisting.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (zip_t *archive = fuzzcheck::openarchive(data, size)) {
        fuzzcheck::listmembers(archive, size);
        zip_discard(archive);
    }
    return 0;
}
