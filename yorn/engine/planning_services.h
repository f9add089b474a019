#pragma once
// Planning, hydropower, statistics and economics as the run driver and the readers call them.
// The null version has no demand centres, sets or switches: every channel in service and every
// reservoir present from the start. (Real phasing starts reservoirs out of service and only
// dam.dat brings one in.)

#include <utility>
#include <vector>

#include "yorn/engine/arrays.h"
#include "yorn/engine/blocks/sumwrk.h"

namespace yorn {

struct EngineState;

class PlanningServices {
public:
    virtual ~PlanningServices() = default;
    virtual void ecodata(EngineState&) {}
    virtual void gthdata(EngineState&) {}
    virtual void inital(EngineState& s);
    virtual void systm(EngineState&, int& flag) { (void)flag; }
    // Date tests on the planning date: (year, month) reached; in the window from the start up
    // to, not including, the end. Without planning every date counts as reached and every
    // element as in service.
    virtual bool stpdat(const EngineState&, int year, int month) const {
        (void)year;
        (void)month;
        return true;
    }
    virtual bool exstt(const EngineState&, int startYear, int startMonth, int endYear, int endMonth) const {
        (void)startYear;
        (void)startMonth;
        (void)endYear;
        (void)endMonth;
        return true;
    }
    virtual void rdswit(EngineState&, int n) { (void)n; }
    virtual void cread(EngineState&, int n) { (void)n; }
    // Family files of the set being loaded (nstyd), for allocation group g.
    virtual void grpread(EngineState&, int g) { (void)g; }
    virtual void hread(EngineState&, int n) { (void)n; }
    virtual void grpdata(EngineState&, int g) { (void)g; }
    virtual void refsto(EngineState&) {}
    virtual void rlevel(EngineState&, int g) { (void)g; }
    virtual void histry(EngineState&) {}
    virtual void stplan(EngineState&) {}
    virtual void addsup(EngineState&) {}
    virtual void simhyd(EngineState&) {}
    virtual void stochs(EngineState&) {}
    virtual void sumprt(EngineState&) {}
    virtual void inform(EngineState&) {}
    virtual void evcost(EngineState&, const Array1<int>& sequenceList) { (void)sequenceList; }
    virtual void econ(EngineState&) {}
    // Clears the yearly statistics cells (demand centres, pumping and reported channels) of
    // every planning year, at run start.
    virtual void clearYearStatistics(EngineState&) {}
    virtual int groupCount(const EngineState&) const { return 0; }
    // Clears the sequence's annual results (demand centres, pumping, plant channels).
    virtual void clearSequenceStatistics(EngineState&) {}
    // Base demand of a demand centre in a planning year, million m3 a year.
    virtual double baseDemand(const EngineState&, int centre, int year) const {
        (void)centre;
        (void)year;
        return 0.0;
    }
    // Demand centres and support channels (positions in their lists) active in group g.
    virtual std::vector<int> groupCentres(const EngineState&, int g) const {
        (void)g;
        return {};
    }
    virtual std::vector<int> groupSupports(const EngineState&, int g) const {
        (void)g;
        return {};
    }
    // Demand pattern levels of a centre: their count, each one's threshold on the ratio of
    // assigned to full demand, and its three monthly rows (calendar month).
    virtual int patternLevels(const EngineState&, int centre) const {
        (void)centre;
        return 0;
    }
    virtual double patternThreshold(const EngineState&, int centre, int level) const {
        (void)centre;
        (void)level;
        return 0.0;
    }
    virtual double patternValue(const EngineState&, int centre, int level, int row, int month) const {
        (void)centre;
        (void)level;
        (void)row;
        (void)month;
        return 0.0;
    }
    // Excess volume of an allocation subsystem left by the short-term allocation, million m3.
    virtual double excess(const EngineState&, int subsystem) const {
        (void)subsystem;
        return 0.0;
    }
    // Curtailed channels of the active short-term set (external numbers) with the current
    // factor of each one's curtailment level.
    virtual std::vector<std::pair<int, double>> shortTermCurtailment(const EngineState&) const { return {}; }
    // Hydropower release rules: count, and for rule i its reference reservoir (external node),
    // its channel (external number) and its rule curve at a level.
    virtual int hydropowerRuleCount(const EngineState&) const { return 0; }
    virtual int hydropowerRuleReservoir(const EngineState&, int i) const {
        (void)i;
        return 0;
    }
    virtual int hydropowerRuleChannel(const EngineState&, int i) const {
        (void)i;
        return 0;
    }
    virtual double dfind(const EngineState&, int i, double level) const {
        (void)i;
        (void)level;
        return 1.0;
    }
    // Rule i's release channel P and reference channel Q (external numbers), whose flows the
    // demand adjustment shares out.
    virtual int hydropowerRuleRelease(const EngineState&, int i) const {
        (void)i;
        return 0;
    }
    virtual int hydropowerRuleReference(const EngineState&, int i) const {
        (void)i;
        return 0;
    }
    // The cubic c0 + c1 x + c2 x^2 + c3 x^3 of the cost functions; c holds c0..c3 at 1..4.
    virtual double poly(const Array1<double>& c, double x) const {
        return c[1] + c[2] * x + c[3] * x * x + c[4] * x * x * x;
    }
    // Clears the console screen: 50 lines of two blanks.
    virtual void clear(EngineState& s);
    // Allocation subsystems across all groups, and the storage groups of subsystem k as the
    // storage-level step (rlevel) last left them. None without short-term planning.
    virtual int subsystemCount(const EngineState&) const { return 0; }
    virtual std::vector<StorageGroup> storageGroups(const EngineState&, int k) const {
        (void)k;
        return {};
    }
    // Growth of a gauge's series in the current planning year: series 1 streamflow, 2 rainfall,
    // 3 afforestation. 1.0 until the growth file is read.
    virtual double gaugeFactor(const EngineState&, int gauge, int series) const {
        (void)gauge;
        (void)series;
        return 1.0;
    }
};

using NullPlanningServices = PlanningServices;

}  // namespace yorn
