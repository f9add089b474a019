// The month's segment bounds of every channel, step by step in a fixed order: a later step
// overrides what an earlier one wrote for the same channel.

#include "yorn/engine/arc_bounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "yorn/engine/month_services.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/reservoir_volume.h"
#include "yorn/engine/rule_step.h"
#include "yorn/engine/state.h"
#include "yorn/engine/table_lookup.h"
#include "yorn/engine/trace.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/io/output_file.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

// Written as a bound where a channel should have no practical limit.
constexpr double kUnlimited = real4(1.0E15f);
// Slots of monthly history per instream structure. The counter there can reach the window length
// plus one, so a window has to stay below this number.
constexpr int kHistory = 100;

// Grows an array until index n is valid and leaves a larger one alone. Indices start at 1, hence
// the extra place.
template <class T>
void atLeast(Array1<T>& a, int n) {
    if (a.size() < static_cast<std::size_t>(n) + 1) a.resize(static_cast<std::size_t>(n) + 1);
}

// The demand centres' monthly demand and allocation, which the steps below read and rescale.
void sizeCentreMonths(EngineState& s) {
    const auto centres = static_cast<std::size_t>(s.demdsi.count) + 1;
    for (Array2<double>* a : {&s.assign.demand, &s.cor11.demand})
        if (a->rows() < centres || a->cols() < 13) a->resize(std::max(a->rows(), centres), 13);
}

// Gives the steps access to the bound table by internal channel position. Position 0 means the
// channel is absent: fix, set and scale ignore it, but the call operator does not, so callers
// using that must test the position first.
class Bounds {
public:
    explicit Bounds(EngineState& s) : s_(s), b_(s.comr4.bound) {}

    // Internal position of a channel number, 0 when the network has no such channel.
    int at(int number) const {
        const Array1<int>& lookup = s_.com04.lookup;
        if (number <= 0 || number >= static_cast<int>(lookup.size())) return 0;
        return lookup[number];
    }
    double& operator()(int channel, int k) { return b_(channel, k); }
    // Gives segments 1 and 2 the same value and leaves the later segments as they were.
    void fix(int channel, double v) {
        if (channel <= 0) return;
        b_(channel, 1) = v;
        b_(channel, 2) = v;
    }
    void set(int channel, int k, double v) {
        if (channel > 0) b_(channel, k) = v;
    }
    // The segment count belongs to the channel's penalty type, not to the channel itself.
    int segments(int channel) const { return s_.com04.segmentCount[s_.com04.penalty[channel]]; }
    void scale(int channel, double f) {
        if (channel <= 0) return;
        for (int k = 1; k <= segments(channel); ++k) b_(channel, k) *= f;
    }

private:
    EngineState& s_;
    Array2<double>& b_;
};

// One message line, without its line end.
std::string line(const OutList& items) {
    std::string text = msg(items);
    text.pop_back();
    return text;
}

double nodeInflow(const EngineState& s, int node) {
    const Array1<double>& q = s.com16.inflow;
    return node >= 1 && node < static_cast<int>(q.size()) ? q[node] : 0.0;
}

// Planning year whose growth factors apply; 0 applies none.
int growthYear(const EngineState& s) {
    // The new year's growth starts after the major decision month. With startMonth 1 and major 5,
    // year index 3 gives 2 while monthIndex is 4 and 3 once it is 5. In the first year the result
    // is 0 up to that point.
    int y = s.genral.yearIndex - 1;
    if (s.time.monthIndex + s.date.startMonth > s.decis.major) y += 1;
    return y;
}

double growthFactor(const Chngth& g, int entry, int y) {
    // A year beyond the factor table leaves the bound unchanged.
    return y < static_cast<int>(g.factor.cols()) ? g.factor(entry, y) : 1.0;
}

void powerChannels(EngineState& s, Bounds& b) {
    for (int i = 1; i <= s.com05.count; ++i) {
        const int channel = b.at(s.com05.channel[i]);
        if (channel <= 0) continue;
        const int reservoir = s.com04.upstream[channel];
        // A channel that does not start at a reservoir is passed on with level 0.
        const double level = reservoir <= s.com03.reservoirCount ? s.com17.level[reservoir] : 0.0;
        s.month().powcon(s, reservoir, i, channel, level, level);
        b.set(b.at(s.com05.companion[i]), 1, kUnlimited);
    }
}

void irrigation(EngineState& s, Bounds& b, int m) {
    const Com06& c = s.com06;
    for (int i = 1; i <= c.count; ++i) {
        b.fix(b.at(c.abstraction[i]), c.abstractionFactor(i, m));
        if (c.returnChannel[i] != 0) b.fix(b.at(c.returnChannel[i]), c.returnFactor(i, m));
        b.set(b.at(c.consumptive[i]), 1, kUnlimited);
    }
}

void diversions(EngineState& s, Bounds& b, int m) {
    const Com07& d = s.com07;
    for (int i = 1; i <= d.count; ++i) {
        const int channel = b.at(d.channel[i]);
        if (channel <= 0) continue;
        const int node = s.com04.upstream[channel];
        const double q = nodeInflow(s, node);
        const int type = d.type[i];
        double value = 0.0;
        if (type <= 1) {
            const double a = d.maximum(i, m), p = d.proportion(i, m);
            // A maximum of 5 and a proportion of 0.3 give 3 for an inflow of 10, and 5 for an
            // inflow of 20. A negative proportion switches the inflow rule off, so the maximum
            // applies.
            value = (p < 0.0 || node > s.com03.nodeCount) ? a : std::min(a, p * q);
        } else if (type == 2) {
            // The table gives a proportion of the inflow, not a flow. The pointers start at
            // element 0 because the entries are numbered from 1.
            value = find(s, q, &d.tableX(i, 0), &d.tableY(i, 0), d.points[i]) * q;
        } else if (type == 3) {
            const int reference = d.referenceNode[i];
            const int r = s.com03.nodeLookup[reference];
            const double level = s.com17.startLevel[r];
            // Here the proportion depends on two things: the start level of the reference
            // reservoir, which need not be the channel's own node, and the inflow at the upstream
            // node.
            const double p =
                findm(s, level, q, &d.levels(i, 0), &d.flows(i, 0), &d.grid(i, 0), d.levelCount[i], d.flowCount[i]);
            value = p * q;
            if (s.debug.level >= 4 && s.units.isOpen(unit::dbg)) {
                OutputFile& dbg = s.units.out(unit::dbg);
                dbg.writeLine(" *** DIVERSION TYPE 3 DEBUG ***");
                dbg.writeLine(line({" CHANNEL NO.       = ", d.channel[i]}));
                dbg.writeLine(line({" REF RESERVOIR NO. = ", reference}));
                dbg.writeLine(line({" RESERVOIR LEVEL   = ", level}));
                dbg.writeLine(line({" REFERENCE FLOW    = ", q}));
                dbg.writeLine(line({" PROPORTION VALUE  = ", p}));
                dbg.writeLine(line({" DIVERSION FLOW    = ", value}));
            }
        } else {
            throw RunStop(line({" ERROR IN SPECIFIED DIVERSION TYPE = ", type}));
        }
        b.fix(channel, value);
    }
}

void supplyChannels(EngineState& s, Bounds& b, int m, int y) {
    const Com08& c = s.com08;
    const Chngth& g = s.chngth;
    for (int i = 1; i <= c.minimumCount; ++i) {
        const int channel = b.at(c.minimum[i]);
        if (channel <= 0) continue;
        b(channel, 1) = kUnlimited;
        b(channel, 2) = c.minimumLimit(i, m);
        if (y <= 0) continue;
        // Growth entries hold internal positions, so they are compared with channel and not with
        // its number. Several entries for one channel multiply: 10 with factors 1.1 and 1.2
        // becomes 13.2.
        for (int e = 1; e <= g.count; ++e) {
            if (g.channel[e] != channel) continue;
            b(channel, 2) *= growthFactor(g, e, y);
            if (g.bound[e] != 2) {
                OutputFile& console = s.units.console();
                const std::string stars(53, '*');
                console.writeLine("  ");
                console.writeLine(stars);
                console.write("(' ERROR : IN SUPPLY CHANNEL ',I3)", {c.minimum[i]});
                console.writeLine("       : ONLY BOUND 2 CAN HAVE GROWTH ");
                console.writeLine(stars);
                console.writeLine("  ");
            }
        }
    }
    for (int i = 1; i <= c.lossCount; ++i) {
        const int channel = b.at(c.loss[i]);
        b.set(channel, 1, 0.0);
        b.set(channel, 2, 0.0);
    }
}

// Makes the bounds non-increasing from segment 1 on. Going upwards in k carries a cap along: 10,
// 12, 11 becomes 10, 10, 10.
void capDownwards(Bounds& b, int channel) {
    for (int k = 2; k <= b.segments(channel); ++k) b(channel, k) = std::min(b(channel, k), b(channel, k - 1));
}

void minMaxChannels(EngineState& s, Bounds& b, int m, int y) {
    const Com09& c = s.com09;
    const Chngth& g = s.chngth;
    // The working copy is made at the sequence start; before one, the limits as read.
    const Array3<double>& limits = c.working.size() > static_cast<std::size_t>(c.count) ? c.working : c.bound;
    for (int i = 1; i <= c.count; ++i) {
        const int channel = b.at(c.channel[i]);
        if (channel <= 0) continue;
        for (int k = 1; k <= b.segments(channel); ++k) b(channel, k) = limits(i, k, m);
        capDownwards(b, channel);
        if (y <= 0) continue;
        bool grown = false;
        for (int e = 1; e <= g.count; ++e)
            if (g.channel[e] == channel) {
                b(channel, g.bound[e]) *= growthFactor(g, e, y);
                grown = true;
            }
        // Growth may lift a segment above the one before it: 10 and 8 with factor 1.5 on the
        // second gives 12, which is cut back to 10.
        if (grown) capDownwards(b, channel);
    }
}

double referenceInflow(const EngineState& s, int node) {
    const int n = s.com03.nodeLookup[node];
    switch (s.ifri.inflowKind) {
        case 1: return n < static_cast<int>(s.com16.naturalInflow.size()) ? s.com16.naturalInflow[n] : 0.0;
        case 2: return nodeInflow(s, n);
        default: return 0.0;
    }
}

// Sets each structure's channel from a requirement table, looked up with a reference flow. The
// flow is the current month's when the window is 0, the mean of the previous months when it is
// positive, and that mean with the current month included when it is negative.
void instreamFlows(EngineState& s, Bounds& b, int m, double days, double perVolume) {
    Bndmem& h = s.bndmem;
    const int count = s.ifri.count;
    atLeast(h.ifrCounter, count);
    if (h.ifrVolume.rows() < static_cast<std::size_t>(count) + 1) {
        h.ifrVolume.resize(static_cast<std::size_t>(count) + 1, kHistory + 1);
        h.ifrDays.resize(static_cast<std::size_t>(count) + 1, kHistory + 1);
    }
    const int months = s.time.monthCounter;
    for (int i = 1; i <= count; ++i) {
        const IfrStructure& f = s.ifri.structure[i];
        // Each sequence averages its own months only.
        if (months == 1) h.ifrCounter[i] = 0;
        int& c = h.ifrCounter[i];
        c += 1;
        double v = 0.0;
        // Dividing by perVolume turns a flow into the month's volume in millions: in a 30-day
        // month a flow of 10 is 25.92.
        for (int k = 1; k <= f.nodeCount; ++k) v += referenceInflow(s, f.node[k]) / perVolume;
        const int w = std::abs(f.window);
        // Until enough earlier months exist, only the history is filled and the channel keeps the
        // bounds it already has.
        if (w < months) {
            double volume = v, refDays = days;
            if (f.window != 0) {
                volume = 0.0;
                refDays = 0.0;
                // Slots 1 to w hold the last w months, though not in order of time. The sum must
                // be taken before the current month is stored, or that month would replace one
                // still needed.
                for (int k = 1; k <= w; ++k) {
                    volume += h.ifrVolume(i, k);
                    refDays += h.ifrDays(i, k);
                }
                h.ifrVolume(i, c) = v;
                h.ifrDays(i, c) = days;
                if (f.window < 0) {
                    volume += v;
                    refDays += days;
                }
            }
            // Converts back to a flow over the summed days, so that months of different length
            // carry their proper weight.
            const double flow = volume * 1.0E6 / (refDays * 24.0 * 3600.0);
            double xs[16] = {}, ys[16] = {};
            for (int p = 1; p <= f.rowCount && p <= 15; ++p) {
                xs[p] = f.flow(p, m);
                ys[p] = f.requirement(p, m);
            }
            b.fix(b.at(f.channel), find(s, flow, xs, ys, f.rowCount));
            // With a window of 3, month 4 is stored in slot 4, copied to slot 1, and the counter
            // returns to 1. Month 5 then averages months 4, 2 and 3 and overwrites slot 2.
            if (c > w) {
                h.ifrVolume(i, 1) = h.ifrVolume(i, c);
                h.ifrDays(i, 1) = h.ifrDays(i, c);
                c = 1;
            }
        } else {
            h.ifrVolume(i, c) = v;
            h.ifrDays(i, c) = days;
        }
    }
}

void fixedChannels(EngineState& s, Bounds& b, int m, double days, double perVolume) {
    for (int i = 1; i <= s.aci.count; ++i) b.set(b.at(s.aci.channel[i]), 1, perVolume * s.acr.allowance[i]);
    for (int i = 1; i <= s.anlifri1.count; ++i)
        b.fix(b.at(s.anlifri1.channel[i]), perVolume * s.anlifrr1.requirement(i, m));
    for (int i = 1; i <= s.sds02.count; ++i) b.fix(b.at(s.sds02.channel[i]), s.sds02.inflow(i, m));
    // The demand is a monthly volume in millions; the conversion is the same as multiplying by
    // perVolume.
    for (int i = 1; i <= s.sds01.count; ++i)
        b.fix(b.at(s.sds01.channel[i]), 1.0E6 * s.stoq.current.demand(i, m) / (86400.0 * days));
    for (int i = 1; i <= s.com10.count; ++i) b.set(b.at(s.com10.channel[i]), 1, kUnlimited);
}

// Expects the channel number as the input gives it, not the internal position. The first match
// wins and 0 means that no centre uses the channel.
int centreOfChannel(const EngineState& s, int number) {
    for (int d = 1; d <= s.demdsi.count; ++d)
        if (s.demdsi.channel[d] == number) return d;
    return 0;
}

void masterChannels(EngineState& s, Bounds& b, int m) {
    const Com11& c = s.com11;
    for (int i = 1; i <= c.masterCount; ++i) {
        const int channel = b.at(c.master[i]);
        if (channel <= 0) continue;
        const char type = c.masterType[i];
        // These types get no practical limit in the first two segments and nothing in the other
        // two.
        if (type == 'P' || type == 'H') {
            b(channel, 1) = kUnlimited;
            b(channel, 2) = kUnlimited;
            b(channel, 3) = 0.0;
            b(channel, 4) = 0.0;
        } else if (type == 'W') {
            // Segment 1 takes the full demand and segment 2 the allocated part: a demand of 8 with
            // 6 allocated gives 8, 6 and 0. The values come from the tables that curtailment and
            // return flows rescale later.
            const int d = centreOfChannel(s, c.master[i]);
            if (d == 0) continue;
            b(channel, 1) = s.cor11.demand(d, m);
            b(channel, 2) = s.assign.demand(d, m);
            b(channel, 3) = 0.0;
        }
    }
}

// Works out evaporation, rainfall and the net gain of each node as rates over the month. Nodes
// that are not reservoirs keep zeros, so their natural channel carries the inflow alone.
void nodes(EngineState& s, Bounds& b, double seconds) {
    const Com03& c = s.com03;
    const int count = c.nodeCount;
    atLeast(s.cor19.evaporationRate, count);
    atLeast(s.cor19.rainfallRate, count);
    atLeast(s.natchn.netInflow, count);
    const int split = s.com15.splitZone;
    for (int n = 1; n <= count; ++n) {
        double e = 0.0, r = 0.0, v = 0.0;
        const double q = nodeInflow(s, n);
        if (n <= c.reservoirCount) {
            const double level = s.com17.startLevel[n];
            ftvol(s, level, s.cor15.month(n, split), n, seconds, e);
            evapor(s, level, n, seconds, v);
            rainvl(s, level, n, seconds, r);
            double d = 0.0;
            ftvol(s, level, c.zeroLevel[n], n, seconds, d);
            // Evaporation cannot exceed the water there is: the storage above the zero level plus
            // inflow and rain. With 2, 1 and 0.5 a computed 5 is cut to 3.5.
            v = std::min(v, d + q + r);
            // A reservoir that is not present evaporates nothing, and its rain term comes from a
            // fixed area and a runoff ratio instead of the level.
            if (c.present[n] == 0) {
                v = 0.0;
                r = c.fixedArea[n] * s.cor19.rainfall[n] * s.cor19.runoffRatio[n] * 1000.0 / seconds;
            }
        }
        s.cor19.evaporationRate[n] = v;
        s.cor19.rainfallRate[n] = r;
        // The node's inflow q is left out here but included in the channel bound below. With e 2,
        // v 1, r 0.5 and q 10 the net inflow is 1.5 and the bound 11.5.
        s.natchn.netInflow[n] = e - v + r;
        if (n < static_cast<int>(s.natchn.channel.size()) && s.natchn.channel[n] != 0)
            b.fix(b.at(s.natchn.channel[n]), e + q - v + r);
    }
}

[[noreturn]] void divideByZero(int channel) {
    throw RunStop({" *** ERROR *** : SUBR. INTBDS ", " RETURN FLOW OR RECLAMATION DATA DIVIDE BY ZERO ",
                   line({" CHANNEL NO. = ", channel})});
}

void reclamation(EngineState& s, Bounds& b, int m) {
    for (int i = 1; i <= s.recdi.count; ++i) {
        const Reclamation& p = s.recdi.plant[i];
        const double l1 = p.value[1], l2 = p.value[3], capacity = p.value[4];
        // Both ratios are used as 1 - l in a denominator, so a value of exactly 1 stops the run
        // before the division.
        if (l1 == 1.0 || l2 == 1.0) divideByZero(p.consumptive);
        const double a = s.assign.demand(p.demandCentre, m);
        const double x = a / (1.0 - l1);
        // With a 90, l1 0.1 and l2 0.2, x is 100 and y could be 8. A capacity of 5 limits y to 5,
        // which makes z 1.25.
        const double y = std::min(capacity, x * l1 * (1.0 - l2));
        const double z = y * l2 / (1.0 - l2);
        b.fix(b.at(p.consumptive), a);
        b.fix(b.at(p.second), x);
        const int third = b.at(p.plant.channel);
        b.set(third, 1, y);
        b.set(third, 2, 0.0);
        b.fix(b.at(p.fourth), z);
    }
}

// Finds a master channel of any type, so the caller still has to test the type. When nothing is
// found, type is left as it was.
bool powerMaster(const EngineState& s, int number, char& type) {
    for (int i = 1; i <= s.com11.masterCount; ++i)
        if (s.com11.master[i] == number) {
            type = s.com11.masterType[i];
            return true;
        }
    return false;
}

// Applies the factors listed for the current sequence in the current planning year. If the year is
// outside the table or the sequence is not in its row, no bound changes.
void inducedCurtailment(EngineState& s, Bounds& b, int m) {
    const Curtr& c = s.curtr;
    const int y = s.genral.yearIndex;
    if (y <= 0 || y >= static_cast<int>(c.sequences.rows())) return;
    int position = 0;
    for (int k = 1; k <= Curtr::columns && position == 0; ++k)
        if (c.sequences(y, k) == s.time.sequenceNumber) position = k;
    if (position == 0) return;
    for (int j = 1; j <= c.channelCount; ++j) {
        const double f = c.factor(c.row[j], position);
        const int number = c.channel[j];
        const int channel = b.at(number);
        char type = ' ';
        // A power or hydro master in the list ends the run.
        if (powerMaster(s, number, type) && (type == 'P' || type == 'H')) {
            throw RunStop(std::vector<std::string>{
                " The induced curtailment structure cannot be  applied to Power Master Control or Hydro Master "
                "Control channels",
                " Press ok"});
        }
        // The demand tables are scaled along with the bounds, because returnFlows reads those
        // tables afterwards and must start from the curtailed amounts.
        if (type == 'W') {
            const int d = centreOfChannel(s, number);
            if (d == 0) continue;
            s.cor11.demand(d, m) *= f;
            s.assign.demand(d, m) *= f;
            b.set(channel, 1, s.cor11.demand(d, m));
            b.set(channel, 2, s.assign.demand(d, m));
            b.set(channel, 3, 0.0);
        } else {
            b.scale(channel, f);
        }
    }
}

double limited(double r) { return std::clamp(r, real4(0.01f), 1.0); }

// Computes the share of each centre's allocation that returns, routes it through a lag if one is
// given, hands it to the linked centres and takes it off the centre's own channel. Records run in
// order, so a centre changed by one record is seen changed by the next.
void returnFlows(EngineState& s, Bounds& b, int m) {
    Bndmem& h = s.bndmem;
    const int count = s.retfli.count;
    atLeast(h.lagInflow, count);
    atLeast(h.lagRouted, count);
    atLeast(h.returnTotal, count);
    for (int i = 1; i <= count; ++i) {
        const ReturnFlow& f = s.retfli.record[i];
        const int d = f.demandCentre;
        const double a = s.assign.demand(d, m);
        const double demand = s.cor11.demand(d, m);
        const double factor = f.flag == 'Y' ? f.factor : 1.0;
        // Catches the two values that would make a denominator below zero: h itself, and the lag
        // in lag + 0.5.
        if (f.h == 0.0 || f.lag == -0.5) divideByZero(f.channel);
        const double g = f.gauge > 0 ? s.stoq.current.inc(f.gauge, m) : 0.0;
        // With factor 1, a 0.5, b 0.2, c 50, h 100 and no gauge flow, the share is 0.5 + 0.5 x 0.2
        // = 0.6. The result is then held between 0.01 and 1.
        double r = factor * f.a + (1.0 - (f.c[m] - g * f.e) * factor / f.h) * factor * factor * f.b;
        r = limited(r);
        // A lag of exactly 100 means no routing, and the share is used as computed.
        if (f.lag != 100.0) {
            const double w = 0.5 / (f.lag + 0.5), u = (f.lag - 0.5) / (f.lag + 0.5);
            const double now = a * r;
            // The first month of a sequence takes its own flow as the past, so nothing carries
            // over from the sequence before.
            if (s.time.monthCounter == 1) {
                h.lagInflow[i] = now;
                h.lagRouted[i] = now;
            }
            // The weights 2w + u add up to 1, so a steady flow passes unchanged. With lag 1.5, w
            // is 0.25 and u 0.5: past values of 4 and a new flow of 8 give 5.
            const double routed = w * (now + h.lagInflow[i]) + u * h.lagRouted[i];
            h.lagInflow[i] = now;
            h.lagRouted[i] = routed;
            // Back to a share of the allocation; a zero allocation is not divided by.
            r = limited(a != 0.0 ? routed / a : 0.0);
        }
        double total = 0.0;
        // An allocation of 10 with share 0.6 and a link share of 0.5 sends 3 to that link. The
        // linked centre's demand and allocation are both replaced by this amount, not increased by
        // it.
        for (int j = 1; j <= f.linkCount; ++j) {
            const double v = a * r * f.linkShare[j];
            const int to = f.linkCentre[j];
            s.assign.demand(to, m) = v;
            s.cor11.demand(to, m) = v;
            b.fix(b.at(f.linkChannel[j]), v);
            if (f.linkSecond[j] != 0) b.set(b.at(f.linkSecond[j]), 1, v);
            total += v;
        }
        h.returnTotal[i] = total;
        const int channel = b.at(f.channel);
        // Only the part not returned stays on the centre's own channel: a demand of 12 and an
        // allocation of 10 with 6 returned leave 6 and 4. The tables are updated to match.
        b.set(channel, 1, demand - total);
        b.set(channel, 2, a - total);
        s.cor11.demand(d, m) = demand - total;
        s.assign.demand(d, m) = a - total;
    }
}

// Scales bound 1 of a min-max channel by a factor looked up from the reservoir's start level. It
// builds on the bound written earlier in the month, so it has to run after minMaxChannels.
void hydropowerRules(EngineState& s, Bounds& b) {
    const PlanningServices& plan = s.planning();
    for (int i = 1; i <= plan.hydropowerRuleCount(s); ++i) {
        const int reservoir = s.com03.nodeLookup[plan.hydropowerRuleReservoir(s, i)];
        const double factor = plan.dfind(s, i, s.com17.startLevel[reservoir]);
        const int number = plan.hydropowerRuleChannel(s, i);
        int entries = 0;
        for (int k = 1; k <= s.com09.count; ++k)
            if (s.com09.channel[k] == number) ++entries;
        // A rule for a channel without a min-max definition ends the run.
        if (entries == 0) {
            throw RunStop("The demand controlle channel not a min-max channel");
        }
        const int channel = b.at(number);
        for (int k = 0; k < entries; ++k) b.set(channel, 1, b(channel, 1) * factor);
    }
}

}  // namespace

// Sizes the demand tables first, since most later steps index them. Master channels come before
// curtailment, which rescales their values, and curtailment before return flows, which subtract
// from the result.
void intbds(EngineState& s) {
    track(s, "INTBDS");
    sizeCentreMonths(s);
    Bounds b(s);
    const int m = s.time.calendarMonth;
    const double days = s.com23.days[m];
    // Rate per second of a volume of one million spread over this month; about 0.386 for 30 days.
    const double perVolume = 1.0E6 / (24.0 * days * 3600.0);
    const double seconds = s.com17.seconds;
    const int y = growthYear(s);

    powerChannels(s, b);
    irrigation(s, b, m);
    diversions(s, b, m);
    supplyChannels(s, b, m, y);
    minMaxChannels(s, b, m, y);
    instreamFlows(s, b, m, days, perVolume);
    fixedChannels(s, b, m, days, perVolume);
    masterChannels(s, b, m);
    nodes(s, b, seconds);
    reclamation(s, b, m);
    inducedCurtailment(s, b, m);
    // Scales the bounds only; the demand and allocation tables keep their values.
    for (const auto& [number, factor] : s.planning().shortTermCurtailment(s)) b.scale(b.at(number), factor);
    returnFlows(s, b, m);
    hydropowerRules(s, b);

    // The quality steps run last, once the bounds above have been written.
    if (s.opt(7) == 'Y') {
        QualityServices& q = s.quality();
        q.wqdmd(s);
        q.wqstq(s);
        q.wqrcr(s);
        q.wqrrr(s);
        q.wqrdc(s);
        q.wqrmm(s);
        q.bqinit(s);
    }
}

// The yorn:: prefix is needed: without it the name would mean this member, which would call itself
// without end.
void MonthServices::intbds(EngineState& s) { yorn::intbds(s); }

}  // namespace yorn
