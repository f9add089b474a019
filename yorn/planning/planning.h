#pragma once
// The engine's planning services as the yorn program runs them.

#include "yorn/engine/planning_services.h"

namespace yorn {

class Planning : public PlanningServices {
public:
    void ecodata(EngineState& s) override;
    void gthdata(EngineState& s) override;
    void inital(EngineState& s) override;
    void systm(EngineState& s, int& flag) override;
    bool stpdat(const EngineState& s, int year, int month) const override;
    bool exstt(const EngineState& s, int startYear, int startMonth, int endYear, int endMonth) const override;
    void rdswit(EngineState& s, int n) override;
    void cread(EngineState& s, int n) override;
    void histry(EngineState& s) override;
    int groupCount(const EngineState& s) const override;
    double gaugeFactor(const EngineState& s, int gauge, int series) const override;
};

// Puts the planning services into the engine state.
void installPlanning(EngineState& s);

}  // namespace yorn
