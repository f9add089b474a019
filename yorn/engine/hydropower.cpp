/*
 * Works out turbine flow limits and energy for the hydropower plants and steers the network flows
 * towards the system power demand. powcon turns a plant's head and demand into the bounds of its
 * channel, and hydpot measures the energy the solved flows give. ensta runs hydpot and, if the
 * result is not acceptable, lets demadju set a new target for the master channel, adjbds rebuild
 * the plant bounds and adjarc update the arcs. The steps share s.comr5, s.comr4.bound and s.hydcr;
 * the first pass (passFlag 0) sets values that later passes reuse.
 */
#include "yorn/engine/hydropower.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "yorn/engine/arc_network.h"
#include "yorn/engine/month_services.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/planning_services.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/reservoir_volume.h"
#include "yorn/engine/smooth.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

// Reaching this limit gives a warning and the last value is used; it does not stop the run.
constexpr int maxRounds = 100;

double unlimited() { return real4(1.0E15f); }

// Gives 0 for a number outside the lookup table. flowOf turns index 0 into zero flow, so the two
// can be chained without a test between them.
int internalChannel(const EngineState& s, int number) {
    const Array1<int>& lookup = s.com04.lookup;
    return number > 0 && static_cast<std::size_t>(number) < lookup.size() ? lookup[number] : 0;
}

double flowOf(const EngineState& s, int internal) {
    return internal > 0 && static_cast<std::size_t>(internal) < s.com17.channelFlow.size()
               ? s.com17.channelFlow[internal]
               : 0.0;
}

// Relies on the node order: reservoirs take the internal numbers 1 to reservoirCount.
bool isReservoir(const EngineState& s, int node) { return node >= 1 && node <= s.com03.reservoirCount; }

bool debugOpen(const EngineState& s) { return s.units.isOpen(unit::dbg); }

// A line for the console and dbg.out.
void both(EngineState& s, const std::string& line) {
    s.units.console().writeLine(line);
    if (debugOpen(s)) s.units.out(unit::dbg).writeLine(line);
}

void roundsWarning(EngineState& s, const char* routine, int p) {
    both(s, std::string(" *** WARNING *** : SUBR. ") + routine + " ");
    both(s, " ITERATION STOPPED AFTER 100 ROUNDS ");
    s.units.console().write("(A,I5)", {" CHANNEL NO. = ", s.com05.channel[p]});
    if (debugOpen(s)) s.units.out(unit::dbg).write("(A,I5)", {" CHANNEL NO. = ", s.com05.channel[p]});
}

// Plant data the bounds cannot be worked out from stop the run.
void checkPlant(EngineState& s, int r, int p, int channel) {
    const PowerPlant& plant = s.comr5.plant[p];
    const int kind = plant.tailwaterKind;
    // Kind 2 takes its tailwater from the start level of the downstream node, so that node must be
    // a reservoir as well.
    const bool valid = isReservoir(s, r) && kind >= 1 && kind <= 3 &&
                       (kind != 2 || isReservoir(s, s.com04.downstream[channel]));
    if (valid) return;
    std::string last = msg({" CHANNEL NO. = ", s.com05.channel[p]});
    // Drops the line end that msg puts after its text, as the stop lines are held without one.
    last.pop_back();
    throw RunStop({" *** ERROR *** : SUBR. POWCON ", " POWER CHANNEL DATA ARE NOT VALID ", last}, {unit::dbg});
}

// Flow limits follow the square root of head relative to Hr: with Hmin / Hr = 0.64 the low limit
// is 0.8 Qr.
double qlow(const PowerPlant& p) { return std::sqrt(p.Hmin() / p.Hr()) * p.Qr(); }
double qhigh(const PowerPlant& p) { return std::sqrt(p.Hmax() / p.Hr()) * p.Qr(); }

// The largest turbine flow of a plant at the given levels, found with the head it gives;
// `floorBelowReference`: the lower limit Qlow holds only while the head is below Hr.
double largestFlow(EngineState& s, int r, int p, double& level1, double& level2, bool floorBelowReference,
                   const char* routine) {
    PowerPlant& plant = s.comr5.plant[p];
    const double qr = plant.Qr();
    double qm = qr;
    // Head depends on the flow through the tailwater, and the flow limit depends on head, so the
    // two are repeated from Qr until the flow changes by less than 1.0E-5 of Qr.
    for (int round = 1;; ++round) {
        const double h = head(s, r, p, level1, level2, qm);
        // plant.qmax keeps this value without the limits below; hydpot and the later passes of
        // powcon read it from there, while the limited flow is returned.
        evqmax(s, plant.qmax, p, h, level1, level2);
        double next = std::min(plant.qmax, qhigh(plant));
        // The floor is applied last, so a plant whose qmax came out as 0 can still get Qlow as its
        // trial flow.
        if (!floorBelowReference || h < plant.Hr()) next = std::max(next, qlow(plant));
        if (routine == std::string("POWCON") && s.debug.level > 1 && debugOpen(s))
            s.units.out(unit::dbg).write("(A,I5,A,I5,A,G14.6,A,G14.6)", {" RESERVOIR # :", s.com03.nodeNumber[r],
                                                                          " CHANNEL # :", s.com05.channel[p],
                                                                          " QMAX :", plant.qmax, " HEAD :", h});
        const double change = std::fabs(next - qm) / qr;
        qm = next;
        if (change < real4(1.0E-5f)) break;
        if (round == maxRounds) {
            roundsWarning(s, routine, p);
            break;
        }
    }
    return qm;
}

int calendarMonth(const EngineState& s) { return s.time.calendarMonth; }

double systemDemand(const EngineState& s) { return s.com11.powerDemand[calendarMonth(s)]; }

}  // namespace

// Guards the divisions by Qr in powcon, hydpot and largestFlow, so test it before calling them for
// a plant's flow.
bool plantActive(const PowerPlant& p) { return p.a1 != 0.0 && p.Qr() != 0.0; }

// Raises both level arguments in place to the dead level, so the caller's variables may change.
// Levels 100 and 96 with tailwater 40 and b1 = 2 give 98 - 40 - 2 = 56.
double head(EngineState& s, int r, int p, double& level1, double& level2, double q) {
    const PowerPlant& plant = s.comr5.plant[p];
    const double lowest = s.com03.deadLevel[r];
    level1 = std::max(level1, lowest);
    level2 = std::max(level2, lowest);
    const double mean = (level1 + level2) * 0.5;
    double outflow = q;
    // The companion channel's flow adds to the outflow in later passes alone, when a solved flow
    // is there to read.
    if (s.com23.passFlag() != 0) outflow += flowOf(s, internalChannel(s, s.com05.companion[p]));
    double tailwater = 0.0;
    if (plant.tailwaterKind == 1) {
        tailwater = plant.tailwater(outflow);
    } else if (plant.tailwaterKind == 2) {
        const int channel = internalChannel(s, s.com05.channel[p]);
        tailwater = plant.tailwater(s.com17.startLevel[s.com04.downstream[channel]]);
    } else {
        tailwater = plant.tailwater(mean);
    }
    // Keeps the head above zero even when the tailwater reaches the reservoir level.
    return std::max(mean - tailwater - plant.b1, real4(1.0E-6f));
}

void evqmax(EngineState& s, double& qmax, int p, double h, double level1, double level2) {
    const PowerPlant& plant = s.comr5.plant[p];
    const double a = plant.A(h);
    // No energy per unit flow means no generation, as below the lowest head.
    if (h < plant.Hmin() || (level1 + level2) * 0.5 < plant.b5 || a <= 0.0) {
        qmax = 0.0;
        return;
    }
    // A is the energy per unit flow, so dividing the capacity by it gives a flow: EC = 0.9, C = 50
    // and A = 0.3 give 150.
    qmax = plant.EC(h) * plant.C() / a;
}

// Writes the four bounds of a plant's channel. An inactive plant skips the head calculation and
// keeps an unlimited upper bound, with Qmin for bounds 2 and 3.
void powcon(EngineState& s, int r, int p, int channel, double level1, double level2) {
    if (static_cast<std::size_t>(p) >= s.comr5.plant.size()) s.comr5.plant.resize(static_cast<std::size_t>(p) + 1);
    PowerPlant& plant = s.comr5.plant[p];
    const int m = calendarMonth(s);
    const double qmin = plant.Qmin(m);
    double qm = unlimited(), qd = 0.0;
    if (plantActive(plant)) {
        checkPlant(s, r, p, channel);
        const bool firstPass = s.com23.passFlag() == 0;
        const double qr = plant.Qr();
        // The first pass has no solved flow and iterates for the limit; later passes take the qmax
        // already stored for the plant.
        qm = firstPass ? largestFlow(s, r, p, level1, level2, false, "POWCON") : plant.qmax;

        // Firm flow: the flow that meets the plant's own demand, with the level it leaves.
        const double demand = plant.D(m);
        const double flow = flowOf(s, channel);
        const double seconds = s.com17.seconds;
        // End storage as a flow plus the channel's present flow, that is, what was there before
        // release. Taking off a qd equal to the present flow leads back to the storage at level2.
        const double storage = firstPass ? 0.0 : flow + volumeFlow(s, level2, r, seconds);
        double lx = level2;
        // The inner loop finds the flow that meets demand at a fixed end level; the outer loop
        // then works out the level that flow leaves and repeats until it settles. The first pass
        // runs the inner loop alone.
        for (int outer = 1;; ++outer) {
            for (int inner = 1;; ++inner) {
                const double a = plant.A(head(s, r, p, level1, lx, qd));
                // Zero demand or no energy per unit flow gives zero firm flow, which also avoids
                // dividing by zero.
                const double next = demand == 0.0 || a <= 0.0 ? 0.0 : demand / a;
                const double change = std::fabs(next - qd) / qr;
                qd = next;
                if (change <= real4(1.0E-4f)) break;
                if (inner == maxRounds) {
                    roundsWarning(s, "POWCON", p);
                    break;
                }
            }
            if (firstPass) break;
            const double next = levelOfFlow(s, storage - qd, r, seconds);
            const double change = std::fabs(next - lx) / plant.Hmax();
            lx = next;
            if (change <= real4(1.0E-5f)) break;
            if (outer == maxRounds) {
                roundsWarning(s, "POWCON", p);
                break;
            }
        }
        if (!firstPass && plant.qmax < flow) qd = std::min(qd, plant.qmax);
    }
    Array2<double>& b = s.comr4.bound;
    b(channel, 1) = qm;
    b(channel, 2) = std::min(std::max(qmin, qd), qm);
    // Keeps bound 1 >= bound 2 >= bound 3. With qm = 10, qd = 12 and Qmin = 5 they become 10, 10
    // and 5; with Qmin = 12 all three are 10.
    b(channel, 3) = std::min(qmin, b(channel, 2));
    b(channel, 4) = 0.0;
}

// Adds up the energy and capacity of the active plants at the solved flows. It sets over to 1 when
// a plant carries more than its qmax, and in later passes clears c when a flow limit or a plant
// demand is missed; it does not set c to anything else.
void hydpot(EngineState& s, int& c, double& energy, double& over) {
    Comr5& t = s.comr5;
    const bool laterPass = s.com23.passFlag() != 0;
    const int m = calendarMonth(s);
    const bool trace = debugOpen(s) && s.debug.level > 0;
    energy = 0.0;
    over = 0.0;
    t.totalA = 0.0;
    double capacity = 0.0;
    if (debugOpen(s) && s.debug.level >= -1)
        s.units.out(unit::dbg).write("(A,I5,A,I5)", {" HYDPOT  MONTH COUNT :", s.time.monthCounter,
                                                     "  PASS FLAG :", s.com23.passFlag()});
    if (trace)
        s.units.out(unit::dbg).write("(1X,A)", {"  RES             Q          QMAX             A            EC"
                                                "          ENER            CF           CAP"});
    for (int p = 1; p <= s.com05.count; ++p) {
        PowerPlant& plant = t.plant[p];
        if (!plantActive(plant)) continue;
        const int channel = internalChannel(s, s.com05.channel[p]);
        const int r = s.com04.upstream[channel];
        const double q = flowOf(s, channel);
        double level1 = s.com17.startLevel[r], level2 = s.com17.level[r];
        // The levels go in swapped, which makes no difference: head uses their mean and raises
        // each one separately.
        const double h = head(s, r, p, level2, level1, q);
        double a = plant.A(h), ec = plant.EC(h);
        // Called to refresh plant.qmax at the present levels; the returned flow is not needed.
        if (laterPass) largestFlow(s, r, p, level2, level1, true, "HYDPOT");
        double qmax = plant.qmax;
        if (h < plant.Hmin() || (level1 + level2) * 0.5 < plant.b5 || a <= 0.0) {
            ec = 0.0;
            a = 0.0;
            qmax = 0.0;
            plant.qmax = 0.0;
        }
        if (qmax < q) over = 1.0;
        // Tolerance relative to Qr: with Qr = 100 and qmax = 60, a flow of 60.02 is over by 0.0002
        // and clears c.
        if (laterPass && (q - qmax) / plant.Qr() > real4(1.0E-4f)) c = 0;
        // Flow above qmax passes without producing energy.
        const double ener = std::min(q, qmax) * a;
        // demadju uses this sum as the system's energy per unit flow for its first step.
        t.totalA += a;
        const double demand = plant.D(m);
        if (laterPass && demand != 0.0 && (ener - demand) / demand < -real4(1.0E-4f)) c = 0;
        plant.capacity = ec * plant.C();
        plant.energy = ener;
        energy += ener;
        capacity += plant.capacity;
        if (trace)
            s.units.out(unit::dbg).write("(1X,I5,5G14.6,14X,G14.6)", {s.com03.nodeNumber[r], q, qmax, a, ec, ener,
                                                                      plant.capacity});
    }
    t.totalEnergy = energy;
    t.totalCapacity = capacity;
    if (trace) {
        OutputFile& out = s.units.out(unit::dbg);
        out.write("(A,G14.6)", {" TOTAL ENERGY PRODUCTION = ", energy});
        out.write("(A,G14.6)", {" CAPACITY = ", capacity});
        out.write("(A,G14.6)", {" TOTAL DEMAND = ", systemDemand(s)});
    }
}

// Leaves c nonzero when the solution can stand and 0 when bounds and arcs were changed. Zero
// system demand ends the check at once, unless hydpot has already cleared c.
void ensta(EngineState& s, int& c, int& first) {
    double energy = 0.0, over = 0.0;
    hydpot(s, c, energy, over);
    const double demand = systemDemand(s);
    if (c != 0) {
        if (demand == 0.0) {
            c = 1;
            return;
        }
        // A demand of 200 accepts an energy of 199.999, a relative gap of 5.0E-6.
        if (std::fabs(energy - demand) / demand <= real4(1.0E-5f)) return;
    }
    demadju(s, c, energy, first);
    // demadju returns without touching c when it has no better target, so a 1 here means the
    // shortage stays and is reported.
    if (c == 1) {
        if (demand != 0.0 && (demand - energy) / demand > real4(1.0E-6f)) both(s, " SYSTEM FAILURE OCCURED ");
    } else if (c == 0) {
        // The plant bounds are rewritten first so that adjarc works from the new ones.
        adjbds(s);
        adjarc(s, energy <= demand ? 1 : 0, over);
    }
}

// Searches for the master channel flow at which energy equals demand. The first step uses the
// total energy per unit flow, later steps the slope between the last two solutions. An early
// return leaves c, first and the bounds unchanged.
void demadju(EngineState& s, int& c, double energy, int& first) {
    const int master = internalChannel(s, s.com11.powerControlChannel);
    if (master == 0) return;
    Comr5& t = s.comr5;
    Hydcr& base = s.hydcr;
    const double qc = flowOf(s, master);
    if (first == 1) t.previousFlow = 0.0;
    const double d = systemDemand(s);
    if (d == 0.0) return;
    const bool firstPass = s.com23.passFlag() == 0;
    const PlanningServices& planning = s.planning();
    // At most 10 rules, the range over which hqref is indexed and cleared.
    const int ruleCount = std::min(planning.hydropowerRuleCount(s), 10);

    // The rules share out the flow beyond what the first pass gave.
    if (firstPass) {
        base.hqbase = qc;
        for (int i = 1; i <= ruleCount; ++i) base.hqref[i] = flowOf(s, internalChannel(s, planning.hydropowerRuleReference(s, i)));
        t.bestShortFlow = 0.0;
        t.bestShortEnergy = 0.0;
    }
    // Remembers the largest flow that still fell short, as a lower limit for later targets.
    if (energy < d && qc > t.bestShortFlow) {
        t.bestShortFlow = qc;
        t.bestShortEnergy = energy;
    }
    if (energy > d) {
        if (!firstPass) {
            base.hqbase = 0.0;
            for (int i = 1; i <= 10; ++i) base.hqref[i] = 0.0;
            return;
        }
        if (s.com02.flow[s.com04.firstArc[master] + 1] != 0.0) return;
    }

    double qt = qc, slope = 0.0;
    if (first == 1) {
        slope = t.totalA;
        // With qc = 50, a demand of 200, an energy of 180 and totalA = 4, the target is 50 + 20 /
        // 4 = 55.
        if (smooth(t.totalA) != 0.0) qt = qc + (d - energy) / t.totalA;
    } else {
        // Without a change in flow or energy the two points give no usable slope.
        if (std::fabs(energy - t.previousEnergy) / d < real4(1.0E-6f) || qc == t.previousFlow) return;
        slope = (qc - t.previousFlow) / (energy - t.previousEnergy);
        // If flow 50 gave 180 and flow 55 gives 190, the slope is 0.5, and a demand of 200 asks
        // for 55 + 10 x 0.5 = 60.
        qt = qc + (d - energy) * slope;
        if (slope < 0.0 && energy < d) return;
        // Not beyond a flow already known to fall short: step from there instead.
        if (qt <= t.bestShortFlow && smooth(energy - t.bestShortEnergy) != 0.0 &&
            smooth(qc - t.bestShortFlow) != 0.0) {
            slope = (qc - t.bestShortFlow) / (energy - t.bestShortEnergy);
            qt = t.bestShortFlow + (d - t.bestShortEnergy) * slope;
        }
    }
    if (s.debug.level > 0 && debugOpen(s))
        s.units.out(unit::dbg).write("(A,G14.6,A,G14.6,A,G14.6,A,G14.6,A,G14.6,A,G14.6)",
                                     {" DEMADJU  QC :", qc, " E :", energy, " QT :", qt, " SLOPE :", slope,
                                      " BEST SHORT FLOW :", t.bestShortFlow, " ENERGY :", t.bestShortEnergy});
    if (slope > real4(10000.0f)) return;
    t.previousFlow = qc;
    t.previousEnergy = energy;
    // Both bounds get the same target, which is cut off at zero.
    s.comr4.bound(master, 2) = std::max(qt, 0.0);
    s.comr4.bound(master, 3) = std::max(qt, 0.0);
    for (int i = 1; i <= ruleCount; ++i) {
        const int release = internalChannel(s, planning.hydropowerRuleRelease(s, i));
        if (release == 0) continue;
        double bound = 0.0;
        if (!(smooth(qt) <= 0.0 || qt < base.hqbase || base.hqbase <= 0.0)) {
            const int reservoir = s.com03.nodeLookup[planning.hydropowerRuleReservoir(s, i)];
            const double factor = planning.dfind(s, i, s.com17.startLevel[reservoir]);
            // A rule's release grows with the target flow above the first-pass base: base 40,
            // target 60, factor 0.25 and reference 10 give 0.25 x 20 + 10 = 15. With no gain over
            // the base the bound stays 0.
            bound = factor * (qt - base.hqbase) + base.hqref[i];
        }
        s.comr4.bound(release, 1) = bound;
    }
    // c = 0 tells ensta to rebuild the bounds and arcs; first = 0 makes the next call use the
    // slope method.
    c = 0;
    first = 0;
}

// Runs powcon again at the present start and end levels, passing over plants whose channel has no
// internal number.
void adjbds(EngineState& s) {
    for (int p = 1; p <= s.com05.count; ++p) {
        const int channel = internalChannel(s, s.com05.channel[p]);
        if (channel == 0) continue;
        const int r = s.com04.upstream[channel];
        powcon(s, r, p, channel, s.com17.startLevel[r], s.com17.level[r]);
    }
}

void adjarc(EngineState& s, int under, double over) {
    arcgeo(s);
    const Com04& c = s.com04;
    Com02& g = s.com02;
    const int master = internalChannel(s, s.com11.powerControlChannel);
    if (master != 0) {
        // The master channel is held by its bounds alone, whatever its structure allows.
        const double physical[2] = {0.0, unlimited()};
        const int pt = c.penalty[master], segments = c.segmentCount[pt];
        double lower[6] = {}, upper[6] = {};
        // The arrays are filled from element 1, so their six elements leave room for five
        // segments.
        limits(s, master, physical, lower, upper, segments, c.zeroArc[pt]);
        for (int k = 1; k <= segments; ++k) {
            const int a = c.firstArc[master] + k;
            g.lower[a] = lower[k];
            g.upper[a] = upper[k];
            if (s.debug.level > 2 && debugOpen(s))
                s.units.out(unit::dbg).write("(A,I5,A,G14.6,A,G14.6)",
                                             {" ADJARC  ARC :", a, " LOWER :", lower[k], " UPPER :", upper[k]});
        }
    }
    const bool laterPass = s.com23.passFlag() != 0;
    // The reservoir arcs are left alone when a later pass has a plant over its limit, or when the
    // first pass already gives more than the demand.
    if ((laterPass && over == 1.0) || (!laterPass && under == 0)) return;
    const int zones = s.com15.zoneCount, reference = s.com15.splitZone;
    for (int r = 1; r <= s.com03.reservoirCount; ++r) {
        const int policy = s.com03.policy[r];
        for (int j = 1; j <= zones; ++j) {
            // Zone arcs lie reservoir by reservoir: with 4 zones, zone 2 of reservoir 3 is
            // reservoirBase + 10.
            const int a = c.reservoirBase + (r - 1) * zones + j;
            if (s.com21.balmode == 3) {
                const double zoneCost = policy >= 1 ? s.com15.cost(j, policy) : 0.0;
                // The share of the arc in use raises its cost: priority 5, zone cost 2 and flow 25
                // of 100 give 7.25. An arc with no upper limit above zero adds nothing, which
                // avoids dividing by zero.
                g.cost[a] = s.com03.storagePriority[r] + zoneCost + (g.upper[a] > 0.0 ? g.flow[a] / g.upper[a] : 0.0);
            }
            // Zones before the split zone may not fall below their present flow when the network
            // is solved again.
            if (j < reference) g.lower[a] = g.flow[a];
        }
    }
}

// The yorn:: prefix is needed, as the plain name would find this member instead of the free
// function.
void MonthServices::powcon(EngineState& s, int reservoir, int plant, int channel, double level1, double level2) {
    yorn::powcon(s, reservoir, plant, channel, level1, level2);
}
void MonthServices::ensta(EngineState& s, int& c, int& first) { yorn::ensta(s, c, first); }

}  // namespace yorn
