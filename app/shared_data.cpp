// The shared store's one instance.
#include "app/shared_data.h"

namespace tvl {

SharedDataRecord SharedData;

bool InSimulation() {
    return SharedData.App.SimulationMode == 1;
}

}  // namespace tvl
