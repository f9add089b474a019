#pragma once
// The month's inflow, rule-level and bound steps, group balancing and printed reports, as the
// run driver calls them. The base class runs the engine's own steps where they are built
// (inflows, rainfall, rule levels, channel groups) and does nothing for the rest; a test overrides any one.

namespace yorn {

struct EngineState;

class MonthServices {
public:
    virtual ~MonthServices() = default;
    virtual void flowin(EngineState& s);
    virtual void rainfl(EngineState& s);
    virtual void rsrule(EngineState& s);
    virtual void intbds(EngineState&) {}
    virtual void relate(EngineState& s);
    // c: converged flag (1 accepts the month's solution); first: first-call flag of the month.
    virtual void ensta(EngineState&, int& c, int& first) {
        (void)first;
        c = 1;
    }
    virtual void sumary(EngineState&) {}
    virtual void header(EngineState&, int unit) { (void)unit; }
    virtual void printout(EngineState&) {}
    virtual void sumout(EngineState&) {}
};

using NullMonthServices = MonthServices;

}  // namespace yorn
