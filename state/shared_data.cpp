// The shared store's one instance.
#include "state/shared_data.h"

namespace tvl {

SharedDataRecord SharedData;

bool InSimulation() {
    return SharedData.App.SimulationMode == 1;
}

}  // namespace tvl
