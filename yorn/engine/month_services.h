#pragma once
// The month's inflow, rule-level and bound steps, group balancing and printed reports, as the
// run driver calls them. The base class runs the engine's own steps where they are built
// (inflows, rainfall, rule levels, bounds, channel groups, power channel bounds, the post-solve
// energy check) and does nothing for the rest; a test overrides any one.

namespace yorn {

struct EngineState;

class MonthServices {
public:
    virtual ~MonthServices() = default;
    virtual void flowin(EngineState& s);
    virtual void rainfl(EngineState& s);
    virtual void rsrule(EngineState& s);
    virtual void intbds(EngineState& s);
    // Bounds 1..4 of power channel `plant` (internal position `channel`) from its reservoir's
    // levels.
    virtual void powcon(EngineState& s, int reservoir, int plant, int channel, double level1, double level2);
    virtual void relate(EngineState& s);
    // c: converged flag (1 accepts the month's solution); first: first-call flag of the month.
    virtual void ensta(EngineState& s, int& c, int& first);
    virtual void sumary(EngineState& s);
    virtual void header(EngineState& s, int unit);
    virtual void printout(EngineState& s);
    virtual void sumout(EngineState& s);
};

using NullMonthServices = MonthServices;

}  // namespace yorn
