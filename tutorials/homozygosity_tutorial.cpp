// The tutorial on identity by descent and homozygosity.
#include "tutorials/homozygosity_tutorial.h"

namespace tvl {

void RunHomozygosityTutorial() {
    // Filled when the homozygosity tutorial is built.
}

}  // namespace tvl
