// The single instance of the test seams.
#include "classlib/seams.h"

namespace tvl {

Seams& TestSeams() {
    static Seams seams;
    return seams;
}

void ResetSeams() {
    TestSeams() = Seams{};
}

}  // namespace tvl
