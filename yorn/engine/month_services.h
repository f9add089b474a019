#pragma once
// The month's inflow, rule-level and bound steps, group balancing and printed reports, as the
// run driver calls them. Their issues plug in real ones; the null version does nothing.

namespace yorn {

struct EngineState;

class MonthServices {
public:
    virtual ~MonthServices() = default;
    virtual void flowin(EngineState&) {}
    virtual void rainfl(EngineState&) {}
    virtual void rsrule(EngineState&) {}
    virtual void intbds(EngineState&) {}
    virtual void relate(EngineState&) {}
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
