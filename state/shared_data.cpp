// The shared store's one instance.
#include "state/shared_data.h"

namespace tvl {

SharedDataRecord SharedData;

}  // namespace tvl
