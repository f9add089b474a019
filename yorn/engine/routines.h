#pragma once
// The one seam through which the main program and the run initialisation reach every routine
// they call. Each call first reports its name to entered(), so a test can record the order;
// a test can also stand in for any one routine by overriding it.

#include <string_view>

#include "yorn/engine/arrays.h"

namespace yorn {

struct EngineState;

class Routines {
public:
    virtual ~Routines() = default;
    virtual void entered(EngineState&, std::string_view name) { (void)name; }

    // Run driver and sequence and month steps.
    virtual void copyright(EngineState& s);
    virtual void clock(EngineState& s, std::string_view name);
    virtual void rsinit(EngineState& s);
    virtual void rssqin(EngineState& s);
    virtual void dcdef(EngineState& s);
    virtual void rsmth(EngineState& s);
    virtual void rsgroup(EngineState& s);
    virtual void rssolv(EngineState& s);
    virtual void rssum(EngineState& s);
    virtual void rsfin(EngineState& s);
    virtual void acread(EngineState& s);
    virtual void accalrm(EngineState& s);
    virtual void rsplan(EngineState& s);
    virtual void accalc(EngineState& s);

    // Network and hydrology.
    virtual void cdata(EngineState& s);
    virtual double anorm(EngineState& s);
    virtual void anhist(EngineState& s, int nodeCount, int sequence);
    virtual void ansmk(EngineState& s, int sequence, int option, int mode);
    virtual void ftcfs(EngineState& s, double level, double& flow, int reservoir, double seconds);
    // The network solver, as the group balancing re-solves a month.
    virtual void kilter(EngineState& s);

    // Month services.
    virtual void flowin(EngineState& s);
    virtual void rainfl(EngineState& s);
    virtual void rsrule(EngineState& s);
    virtual void intbds(EngineState& s);

    // Balancing of the month's channel groups, as relate hands them over.
    virtual void equal(EngineState& s, int ngroups);

    // Planning services.
    virtual void ecodata(EngineState& s);
    virtual void gthdata(EngineState& s);
    virtual void inital(EngineState& s);
    virtual void systm(EngineState& s, int& flag);
    virtual void hread(EngineState& s, int n);
    virtual void grpdata(EngineState& s, int g);
    virtual void refsto(EngineState& s);
    virtual void rlevel(EngineState& s, int g);
    virtual void histry(EngineState& s);
    virtual void stplan(EngineState& s);
    virtual void clearSequenceStatistics(EngineState& s);
    virtual void clearYearStatistics(EngineState& s);
    virtual void simhyd(EngineState& s);
    virtual void stochs(EngineState& s);
    virtual void sumprt(EngineState& s);
    virtual void inform(EngineState& s);
    virtual void evcost(EngineState& s, const Array1<int>& sequenceList);
    virtual void econ(EngineState& s);

    // Water-quality services.
    virtual void wqinit(EngineState& s, int startYear, int years);
    virtual void wqsqin(EngineState& s);
    virtual void wqmth(EngineState& s, int yearIndex, int monthIndex);
    virtual void wqrout(EngineState& s, int& f, int k);
    virtual void wqconv(EngineState& s);
    virtual void wqsoln(EngineState& s);
    virtual void wqsolv(EngineState& s);
    virtual void wqbnds(EngineState& s);
    virtual void wqsum(EngineState& s);
    virtual void wqans(EngineState& s, int sequenceNumber);
};

}  // namespace yorn
