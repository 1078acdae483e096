// Failure path of the checked arrays.
#include "toolbox/indexed_array.h"

#include <cstdio>
#include <cstdlib>

namespace tvl {

void IndexOutOfRange(long index, long first, long last) {
    std::fprintf(stderr, "index %ld outside %ld..%ld\n", index, first, last);
    std::abort();
}

}  // namespace tvl
