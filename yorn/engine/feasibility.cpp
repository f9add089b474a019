/*
 * Corrects a month's solution where a channel's flow lies outside what its level-dependent
 * structure can pass. feasbl gathers such channels by reservoir, has simulateSubSteps follow each
 * reservoir through the month in short steps, and pins the channels to the resulting mean flows
 * before the network routines run again. Within the simulation, Balance ties the two sides
 * together: limits depend on level, while flows change volume, so each step goes from level to
 * volume and back.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "yorn/engine/arc_network.h"
#include "yorn/engine/correction_passes.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/out_of_kilter.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/reservoir_volume.h"
#include "yorn/engine/state.h"
#include "yorn/engine/structure_flow.h"
#include "yorn/engine/unit_numbers.h"

namespace yorn {

namespace {

// Besides capping the count, this sets the shortest regular step, a hundredth of the month.
constexpr int maxSubSteps = 100;
// Steps taken with one step length before the rate of change is measured again.
constexpr int stepsPerRound = 10;

// Type 0 asks for any level-dependent structure, another value for exactly that type. The table is
// matched by channel number, not by channel index.
bool hasLevelStructure(const EngineState& s, int channel, int type) {
    const Com14& c = s.com14;
    for (int k = 1; k <= c.count; ++k)
        if (c.channel[k] == s.com04.number[channel] && (type == 0 ? levelDependent(c.type[k]) : c.type[k] == type))
            return true;
    return false;
}

// Returns 0 when the channel index lies beyond the table.
int structureEnd(const Array1<int>& ends, int channel) {
    return static_cast<std::size_t>(channel) < ends.size() ? ends[channel] : 0;
}

// Physical limits of a channel with its structure reservoir `r` at level h, the other end at
// its start-of-month level.
void limitsAt(EngineState& s, int channel, int r, double h, bool start, double out[2]) {
    const int up = structureEnd(s.com14.channelUpstream, channel);
    const int down = structureEnd(s.com14.channelDownstream, channel);
    // With r = 0 neither end takes h and both levels come from structureLevel, which is how feasbl
    // uses it.
    const double upLevel = up == r && r > 0 ? h : structureLevel(s, up, start);
    const double downLevel = down == r && r > 0 ? h : structureLevel(s, down, start);
    physfl(s, upLevel, downLevel, channel, out);
}

// Both conversions need the same 1.0e6, because the steps add flow x seconds / 1.0e6 to the result
// of one and pass the sum to the other.
double volumeAt(EngineState& s, double level, int r) { return volumeFlow(s, level, r, 1.0e6); }
double levelAt(EngineState& s, double volume, int r) { return levelOfFlow(s, volume, r, 1.0e6); }

// Water balance of reservoir r, with flows in m3/s and volumes in million m3. sign runs parallel
// to channels, which is held by reference and so must outlive this object.
struct Balance {
    EngineState& s;
    int r;
    const std::vector<int>& channels;
    std::vector<double> sign;  // +1 the channel brings water to r, -1 it takes it away
    double other = 0.0;        // the rest of the solution's flows at r, m3/s
    double deadVolume = 0.0;

    // The channels' flows at level h: the solved flow, kept within the limits at h.
    std::vector<double> flowsAt(double h) {
        std::vector<double> q(channels.size());
        for (std::size_t i = 0; i < channels.size(); ++i) {
            double lim[2];
            limitsAt(s, channels[i], r, h, true, lim);
            // The upper limit is applied last, so it wins if the two limits cross.
            q[i] = std::min(std::max(s.com17.channelFlow[channels[i]], lim[0]), lim[1]);
        }
        return q;
    }
    double net(const std::vector<double>& q) const {
        double n = other;
        for (std::size_t i = 0; i < q.size(); ++i) n += sign[i] * q[i];
        return n;
    }
    // Outflows cut so that the step leaves at least dead storage (or no outflow at all).
    void keepDeadStorage(std::vector<double>& q, double v0, double dt) const {
        // The other flows count as a fixed net supply, even when negative; only the listed
        // outflows can be cut.
        double in = other, out = 0.0;
        for (std::size_t i = 0; i < q.size(); ++i) {
            if (sign[i] > 0)
                in += q[i];
            else
                out += q[i];
        }
        if (out <= 0.0 || v0 + (in - out) * dt / 1.0e6 >= deadVolume) return;
        // The outflow that ends the step exactly at dead storage. With v0 = 12, dead volume 10, dt
        // = 100000 s and in = 5, room is 20 + 5 = 25, so listed outflows of 50 are halved.
        const double room = (v0 - deadVolume) * 1.0e6 / dt + in;
        const double factor = room > 0.0 ? room / out : 0.0;
        for (std::size_t i = 0; i < q.size(); ++i)
            if (sign[i] < 0) q[i] *= factor;
    }
    double endLevel(double v0, double netFlow, double dt) const {
        const double h = levelAt(s, v0 + netFlow * dt / 1.0e6, r);
        // Volume above full supply level is dropped and not carried into the next step.
        return std::min(h, s.com03.fullSupplyLevel[r]);
    }
};

void report(EngineState& s, const SubStep& step, double elapsed, double month) {
    if (s.debug.level <= 3 || !s.units.isOpen(unit::dbg)) return;
    std::string text = msg({" TOTAL TIME ( SEC ) = ", elapsed}) + msg({" PERCENT TIME = ", 100.0 * elapsed / month}) +
                       msg({" WATER LEVEL =  ", step.endLevel}) + msg({" INCREM. FLOW = ", step.netInflow});
    OutList mean{" AVERAGE FLOW = "};
    for (double q : step.flow) mean.add(q);
    text += msg(mean);
    OutputFile& out = s.units.out(unit::dbg);
    // Writes the text line by line. It must end in a newline, since b moves on from the newline
    // that was found.
    for (std::size_t b = 0, e; b < text.size(); b = e + 1) {
        e = text.find('\n', b);
        out.writeLine(text.substr(b, e - b));
    }
}

}  // namespace

// Each step is a predictor and a corrector: flows at the starting level give a trial end level,
// flows at that level are averaged with the first ones, and the average gives the final end level.
// meanFlow is weighted by step length and follows the order of channels.
MonthInSubSteps simulateSubSteps(EngineState& s, int r, const std::vector<int>& channels) {
    const Com04& c = s.com04;
    const Com17& t = s.com17;
    Balance b{s, r, channels, {}, 0.0, 0.0};
    // A listed channel that does not leave r is taken to flow into it.
    for (int ch : channels) b.sign.push_back(c.upstream[ch] == r ? -1.0 : 1.0);
    auto listed = [&](int ch) { return std::find(channels.begin(), channels.end(), ch) != channels.end(); };
    // Listed channels are left out because their flows are worked out anew in each step and would
    // count twice.
    for (int k = 1; k <= t.inCount[r]; ++k)
        if (!listed(t.slot(r, k))) b.other += t.channelFlow[t.slot(r, k)];
    // Outflow channels share the slot table with the inflows, from position 1001 on.
    for (int k = 1; k <= t.outCount[r]; ++k)
        if (!listed(t.slot(r, 1000 + k))) b.other -= t.channelFlow[t.slot(r, 1000 + k)];
    // The inflow channel brings the start storage above the split level as well; the
    // sub-steps start from the start level, so that part is not inflow to them.
    const int split = s.com15.splitZone;
    // The volume difference is spread over the month as a rate: 26 million m3 over 2600000 s is 10
    // m3/s.
    if (split >= 1 && split <= s.com15.zoneCount)
        b.other -= (volumeAt(s, t.startLevel[r], r) - volumeAt(s, s.cor15.month(r, split), r)) * 1.0e6 / t.seconds;
    b.deadVolume = volumeAt(s, s.com03.deadLevel[r], r);

    const double month = t.seconds;
    MonthInSubSteps result;
    result.meanFlow.assign(channels.size(), 0.0);
    double elapsed = 0.0, h = t.startLevel[r];
    // The relative tolerance keeps a rounding remainder from starting another step.
    while (month - elapsed > month * 1.0e-12 && static_cast<int>(result.steps.size()) < maxSubSteps) {
        // The sub-step of this round: the time the present rate of change needs for 0.05 m.
        const double rate = b.net(b.flowsAt(h));
        // The trial change follows the sign of the rate, so the volume is measured on the side the
        // level is moving to.
        const double towards = rate >= 0.0 ? real4(0.05f) : -real4(0.05f);
        const double dv = std::fabs(volumeAt(s, h + towards, r) - volumeAt(s, h, r));
        // A volume of 0.5 million m3 at a rate of 10 m3/s gives 50000 s. A zero rate asks for the
        // whole month, which the next line cuts to half.
        double dt = rate != 0.0 ? dv * 1.0e6 / std::fabs(rate) : month;
        dt = std::min(std::max(dt, month / maxSubSteps), month / 2.0);
        for (int k = 0; k < stepsPerRound && month - elapsed > month * 1.0e-12; ++k) {
            // The last permitted step takes all the time left, so the steps add up to the month.
            const bool last = static_cast<int>(result.steps.size()) == maxSubSteps - 1;
            const double d = last ? month - elapsed : std::min(dt, month - elapsed);
            const double v0 = volumeAt(s, h, r);
            std::vector<double> q0 = b.flowsAt(h);
            b.keepDeadStorage(q0, v0, d);
            const double h1 = b.endLevel(v0, b.net(q0), d);
            std::vector<double> q1 = b.flowsAt(h1);
            std::vector<double> qm(channels.size());
            for (std::size_t i = 0; i < qm.size(); ++i) qm[i] = 0.5 * (q0[i] + q1[i]);
            // q1 was not cut for dead storage, so the average has to be checked again.
            b.keepDeadStorage(qm, v0, d);
            SubStep step{d, h, b.endLevel(v0, b.net(qm), d), b.net(qm), qm};
            for (std::size_t i = 0; i < qm.size(); ++i) result.meanFlow[i] += qm[i] * d / month;
            elapsed += d;
            h = step.endLevel;
            report(s, step, elapsed, month);
            // The move comes last because h and the report still read from step.
            result.steps.push_back(std::move(step));
        }
    }
    return result;
}

// pass lets the correction run once: it is set to 1 here, and a later call returns at once until
// the caller changes it. c is set to 0 only if some channel broke its limits and is otherwise left
// alone.
void feasbl(EngineState& s, int& pass, int& c) {
    if (s.com14.count == 0 || pass == 1) return;
    pass = 1;
    const Com04& n = s.com04;
    Com17& t = s.com17;
    const int reservoirs = s.com03.reservoirCount;
    std::vector<std::vector<int>> listed(static_cast<std::size_t>(reservoirs) + 1);
    bool any = false;
    for (int ch = 1; ch <= n.channelCount; ++ch) {
        if (!hasLevelStructure(s, ch, 0)) continue;
        const int up = structureEnd(s.com14.channelUpstream, ch), down = structureEnd(s.com14.channelDownstream, ch);
        // When both ends are reservoirs the upstream one is taken, so a channel is listed under
        // one reservoir only.
        const int r = up >= 1 && up <= reservoirs ? up : (down >= 1 && down <= reservoirs ? down : 0);
        if (r == 0) continue;
        double atStart[2], atEnd[2];
        limitsAt(s, ch, 0, 0.0, true, atStart);
        physfl(s, structureLevel(s, up, false), structureLevel(s, down, false), ch, atEnd);
        // Takes the wider range of the month's two ends, so a flow possible at either level is
        // accepted.
        const double lower = std::min(atStart[0], atEnd[0]), upper = std::max(atStart[1], atEnd[1]);
        // The slack grows with the flow, so rounding is not taken for a violation: for q = 99 it
        // is 1.0e-7.
        const double q = t.channelFlow[ch], slack = 1.0e-9 * (1.0 + std::fabs(q));
        if (q < lower - slack || q > upper + slack) {
            listed[static_cast<std::size_t>(r)].push_back(ch);
            any = true;
        }
    }
    if (!any) return;
    c = 0;
    for (int r = 1; r <= reservoirs; ++r) {
        const auto& channels = listed[static_cast<std::size_t>(r)];
        if (channels.empty()) continue;
        const MonthInSubSteps month = simulateSubSteps(s, r, channels);
        for (std::size_t i = 0; i < channels.size(); ++i) {
            const int ch = channels[i];
            double mean = month.meanFlow[i];
            // Only a type 8 structure has its negative mean raised to 0; for other types it goes
            // into the limits as it is.
            if (mean < 0.0 && hasLevelStructure(s, ch, 8)) {
                consoleLines(s, "************************************\n     WARNING IN SUB. FEASBL \n"
                                " LOWER BOUND IS LES THEN ZERO \n LOWER BOUND IS SET TO ZERO \n"
                                " CONTROL STRUCTURE TYPE = 8 \n");
                mean = 0.0;
            }
            // Equal limits leave the channel a single admissible flow.
            t.physicalLower[ch] = mean;
            t.physicalUpper[ch] = mean;
        }
        if (s.debug.level > 3 && s.units.isOpen(unit::dbg)) {
            OutputFile& out = s.units.out(unit::dbg);
            out.writeLine("RESERVOIR NAME : " + s.com03.name[r]);
            out.writeLine("LOWER LIMIT   UPPER LIMIT");
            for (int ch : channels) out.writeList({t.physicalLower[ch], t.physicalUpper[ch]});
            out.writeList({"# ITERATIONS", static_cast<int>(month.steps.size())});
            OutList bound{"FLOW BOUND"};
            for (double q : month.meanFlow) bound.add(q);
            out.writeList(bound);
            // Without any steps there is no last element to read, so the start level is printed.
            out.writeList({"FINAL LEVEL", month.steps.empty() ? t.startLevel[r] : month.steps.back().endLevel});
        }
    }
    // Called after the loop, so each reservoir is simulated from the flows of the same solution
    // and all new limits are in place.
    arcgeo(s);
    kilter(s);
    if (s.com21.balmode != 3) s.month().relate(s);
    comput(s);
}

}  // namespace yorn
