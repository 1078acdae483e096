// The tutorial on measuring gene sharing.
#include "tutorials/sharing_tutorial.h"

namespace tvl {

void ShowSharingTutorial(std::int32_t) {
    // Filled when the tutorial on measuring gene sharing is built.
}

}  // namespace tvl
