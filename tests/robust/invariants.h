// What must hold after every action of a random-input run.
#pragma once

#include <string>
#include <vector>

namespace tvl {
class TForm;
}

namespace tvl::robust {

// Where the run stands when the checks are made: the modal runs it is inside (outermost
// first) and, for the innermost, whether a polled loop had blocked commands when it began.
// (A polled loop ends once no button is down, so the loop's own flag is not checked.)
struct RunPlace {
    std::vector<TForm*> modalRuns;
    bool commandsBlockedAtEntry = false;
};

// The invariants that do not hold, one line each; empty when all hold.
std::vector<std::string> BrokenInvariants(const RunPlace& place);

}  // namespace tvl::robust
