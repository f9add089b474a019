#pragma once
// The engine's planning services as the yorn program runs them.

#include "yorn/engine/planning_services.h"

namespace yorn {

class Planning : public PlanningServices {
public:
    void ecodata(EngineState& s) override;
    int groupCount(const EngineState& s) const override;
};

// Puts the planning services into the engine state.
void installPlanning(EngineState& s);

}  // namespace yorn
