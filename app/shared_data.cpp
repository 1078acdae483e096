// The shared store's one instance.
#include "app/shared_data.h"

namespace tvl {

SharedDataRecord SharedData;

}  // namespace tvl
