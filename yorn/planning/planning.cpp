#include "yorn/planning/planning.h"

#include <memory>

#include "yorn/engine/state.h"
#include "yorn/planning/planning_data.h"

namespace yorn {

void Planning::ecodata(EngineState& s) { yorn::ecodata(s); }

int Planning::groupCount(const EngineState& s) const { return s.stfile.groupCount; }

void installPlanning(EngineState& s) { s.services.planning = std::make_shared<Planning>(); }

}  // namespace yorn
