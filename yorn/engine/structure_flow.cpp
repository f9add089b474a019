/*
 * Turns the levels at a channel's two ends into a lower and an upper flow limit. physfl walks
 * through the structures in com14, adds up the share of each one on the channel and picks a weir
 * formula, a curve, a quadratic or a table by its type. Types 10, 11 and 12 also read the current
 * flows of other channels from com17, so their limits change with the flows as well as the levels.
 * In the first build, when passCount is 0, types 7, 11 and 14 are treated apart. Bad structure
 * data ends in a RunStop.
 */
#include "yorn/engine/structure_flow.h"

#include <cmath>
#include <string>
#include <vector>

#include "yorn/engine/network_messages.h"
#include "yorn/engine/network_numbering.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/state.h"
#include "yorn/engine/table_lookup.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

// Names the structure by its position in the file and the channel by the user's number, not the
// internal one.
[[noreturn]] void badData(EngineState& s, int structure, const char* why) {
    throw RunStop({" ERROR IN CONTROL STRUCTURE DATA - STRUCTURE " + std::to_string(structure) + "  CHANNEL = " +
                       std::to_string(s.com14.channel[structure]),
                   why});
}

// A message line without its line end, for a RunStop.
std::string oneLine(const OutList& items) {
    std::string text = msg(items);
    text.pop_back();
    return text;
}

constexpr const char* notRising = " CURVE VALUES DO NOT RISE";

// Sum of the current flows of the channels entering `node`, but `channel`.
double otherInflows(const EngineState& s, int node, int channel) {
    const Com17& t = s.com17;
    double sum = 0.0;
    // Node 0, no reservoir at that end, and nodes beyond the inflow table have no inflows to add.
    if (node < 1 || static_cast<std::size_t>(node) >= t.inCount.size()) return 0.0;
    for (int k = 1; k <= t.inCount[node]; ++k) {
        const int c = t.slot(node, k);
        // The channel's own flow is left out, or its limit would depend on the flow it limits.
        if (c != channel) sum += t.channelFlow[c];
    }
    return sum;
}

bool firstBuild(const EngineState& s) { return s.com23.passCount == 0; }

// Type 10: the larger root of sum K_i (q - d_i)^2 = U - H.
double headLossFlow(EngineState& s, int k, double up) {
    const Com14& c = s.com14;
    const int curve = c.curve[k], m = c.curvePoints[curve];
    std::vector<double> f(static_cast<std::size_t>(m) + 1, 0.0);
    for (int i = 1; i <= m; ++i) {
        // For this type the curve's elevations hold channel numbers and its discharges hold the
        // coefficients K_i. A number that names no channel counts with flow 0.
        const int number = static_cast<int>(std::round(c.curveElevation(curve, i)));
        const int ch = nxtchn(s.com04, number);
        f[static_cast<std::size_t>(i)] = ch > 0 ? s.com17.channelFlow[ch] : 0.0;
    }
    double a = 0.0, b = 0.0, cc = 0.0;
    for (int i = 1; i <= m; ++i) {
        // Offsets are taken from the first listed channel, so d_1 is 0 and the other flows are
        // expressed through q.
        const double ki = c.curveDischarge(curve, i), di = f[1] - f[static_cast<std::size_t>(i)];
        a += ki;
        b += ki * di;
        cc += ki * di * di;
    }
    b = -2.0 * b;
    // H is kept in stopLog. With one point, K = 2, U = 10 and H = 2, a is 2, b is 0 and cc is -8,
    // so the root is sqrt(64) / 4 = 2.
    cc -= up - c.stopLog[k];
    if (a == 0.0) badData(s, k, " DISCHARGE VALUES SUM TO ZERO");
    const double disc = b * b - 4.0 * a * cc;
    // No real root, as when U lies below H with a single positive K, means no flow.
    if (disc < 0.0) return 0.0;
    return (-b + std::sqrt(disc)) / (2.0 * a);
}

// Type 11: the flow at the head over the tailwater the other inflows make downstream.
double tailwaterFlow(EngineState& s, int k, double up, int channel) {
    const Com14& c = s.com14;
    const double other = otherInflows(s, c.channelDownstream[channel], channel);
    const int c1 = c.curve[k], c2 = c.curve2[k];
    // The second curve is read backwards, from discharge to elevation. Other inflows of 20 on (95,
    // 0) and (99, 40) give a tailwater of 97; an upstream level of 100 then leaves a head of 3 for
    // the first curve.
    const double tail =
        find(s, other, c.curveDischarge[c2].begin(), c.curveElevation[c2].begin(), c.curvePoints[c2]);
    double q = find(s, up - tail, c.curveElevation[c1].begin(), c.curveDischarge[c1].begin(), c.curvePoints[c1]);
    // Flow back through the structure cannot exceed what the other channels bring to the
    // downstream node.
    if (q < -other) q = -other;
    if (firstBuild(s)) q = 0.0;
    return q;
}

}  // namespace

bool levelDependent(int type) { return type != 6; }

double structureLevel(const EngineState& s, int node, bool startOfMonth) {
    // The test relies on reservoirs holding the internal numbers 1 to reservoirCount, with
    // junctions after them.
    if (node < 1 || node > s.com03.reservoirCount) return 0.0;
    return startOfMonth ? s.com17.startLevel[node] : s.com17.level[node];
}

// Type 3 is a plain weir. Type 2 adds the flow through the gaps between the stop logs to the weir
// flow over them. Any other type takes the last branch, which ignores length and gives a small
// constant flow even without head.
double floq(double h, double c, int type, double length, double w) {
    // A head of 0 or less must give 0 here, because pow of a negative number to 1.5 is not a
    // number.
    auto weir = [&] { return h > 0.0 ? c * length * std::pow(h, 1.5) : 0.0; };
    if (type == 3) return weir();
    if (type == 2) {
        double q = 0.0;
        if (w > 0.0) {
            // One step for each whole foot of stop logs: 1 m gives 3, while 0.2 m gives 0, so the
            // loop and its division by n are not entered.
            const int n = static_cast<int>(w * (1.0 / real4(0.3048f)));
            for (int k = 0; k < n; ++k) {
                // Depth of water over step k, from the bottom up: w = 1 and h = 0.5 give 1.5,
                // 1.167 and 0.833. The loop ends at the first step above the water.
                const double u = w + h - k * w / n;
                if (!(u > 0.0)) break;
                q += real4(0.001524f) * length * std::sqrt(real4(19.6133f) * u);
            }
        }
        return q + weir();
    }
    double q = real4(0.0566336f);
    if (h > 0.0) q += 0.5 * c * (2.0 * h + 4.0 * w + 2.0) * std::pow(h, 1.5);
    return q;
}

double flocur(EngineState& s, int structure, double value, const double* xs, const double* ys, int n) {
    // A curve that does not rise has no segment for a value; it is bad data, not a lookup.
    for (int k = 2; k <= n; ++k)
        if (!(xs[k] > xs[k - 1])) badData(s, structure, notRising);
    if (n <= 1 || value <= xs[1]) return ys[1];
    if (value >= xs[n]) return ys[n];
    int k = 2;
    while (k < n && value > xs[k]) ++k;
    // On (100, 0) and (110, 10) a value of 105 gives 0 + 5 * 10 / 10 = 5. The rising test above
    // keeps the divisor from being 0.
    return ys[k - 1] + (value - xs[k - 1]) * (ys[k] - ys[k - 1]) / (xs[k] - xs[k - 1]);
}

double divflow(EngineState& s, int k, double h, double q) {
    const int curve = s.com14.curve[k];
    const Div12& d = s.div12;
    auto dh = [&](int j) { return d.headDifference(curve, j); };
    if (h > dh(10)) h = dh(10);
    if (h < 0.0) h = 0.0;
    // No head difference diverts nothing; this return also keeps 0 from being raised to the first
    // table value below.
    if (h == 0.0) return 0.0;
    if (h < dh(1)) {
        consoleLines(s, std::string(" ***** ERROR WITH TYPE 12 STRUCTURE **** \n") + msg({" DIVH(ID,1),ID = ", dh(1), k}) +
                            msg({" (DELTA H) DELH =", h}) + " THE CALCULATED DELTA H IS LT. SMALLEST DIVH \n" +
                            " DELH IS SET EQ. TO DIVH(ID,1) \n *************************************** \n");
        h = dh(1);
    }
    // j stops at 9 so that column j + 1 exists. Head differences 0.5, 1.0, 1.5 and on with h =
    // 1.25 give j = 2 and f = 0.5; h at the last value gives j = 9 and f = 1.
    int j = 1;
    while (j < 9 && !(h < dh(j + 1))) ++j;
    const double width = dh(j + 1) - dh(j);
    if (!(width > 0.0)) badData(s, k, notRising);
    const double f = (h - dh(j)) / width;
    // The columns are copied into 1-based arrays for find; each is interpolated by inflow, and the
    // two results are then interpolated by head difference.
    double inflow[11], column1[11], column2[11];
    for (int row = 1; row <= 10; ++row) {
        inflow[row] = d.inflow(curve, row);
        column1[row] = d.flow(curve, row, j);
        column2[row] = d.flow(curve, row, j + 1);
    }
    const double d1 = find(s, q, inflow, column1, 10), d2 = find(s, q, inflow, column2, 10);
    return d1 + (d2 - d1) * f;
}

double pmpcur(EngineState& s, int k, double h) {
    const Com14& c = s.com14;
    const int curve = c.curve[k], n = c.curvePoints[curve];
    const double* heads = c.curveElevation[curve].begin();
    const double* flows = c.curveDischarge[curve].begin();
    // An empty curve must stop here, before heads[1] and heads[n] are used.
    if (n < 1) badData(s, k, notRising);
    if (h < heads[1])
        throw RunStop({" ERROR WITH STRUCTURE TYPE 13 ", " STATIC HEAD .LT. MINIMUM HEAD IN INPUT TABLE",
                       oneLine({" STH,EL(1,N)", h, heads[1]})});
    if (h > heads[n])
        throw RunStop({" ERROR WITH STRUCTURE TYPE 13 ", " STATIC HEAD .GT. MAXIMUM HEAD IN INPUT TABLE",
                       oneLine({" STH,EL(MAX,N)", h, heads[n]})});
    return flocur(s, k, h, heads, flows, n);
}

void physfl(EngineState& s, double up, double down, int channel, double limits[2]) {
    Com14& c = s.com14;
    // com14 keeps the user's channel numbers, so the internal number is translated back before
    // comparing.
    const int number = s.com04.number[channel];
    const double unlimited = real4(1.0E15f);
    double lower = 0.0, upper = 0.0;
    int found = 0;
    for (int k = 1; k <= c.count; ++k) {
        if (c.channel[k] != number) continue;
        ++found;
        const int type = c.type[k], curve = c.curve[k];
        const double* xs = curve > 0 ? c.curveElevation[curve].begin() : nullptr;
        const double* ys = curve > 0 ? c.curveDischarge[curve].begin() : nullptr;
        const int n = curve > 0 ? c.curvePoints[curve] : 0;
        auto onCurve = [&](double x) { return curve > 0 ? flocur(s, k, x, xs, ys, n) : 0.0; };
        const double headDifference = up - down > 0.0 ? up - down : 0.0;
        switch (type) {
            case 1:
            case 2:
            case 3: {
                const double coefficient = c.coefficient[k] == 0.0 ? real4(1.767f) : c.coefficient[k];
                // The lower limit has the stop logs in place, the upper one has them out. With
                // sill 100, logs of 1 and a level of 101.5, the heads are 0.5 and 1.5.
                lower += floq(up - c.sill[k] - c.stopLog[k], coefficient, type, c.length[k], c.stopLog[k]);
                upper += floq(up - c.sill[k], coefficient, type, c.length[k], 0.0);
                break;
            }
            case 4:
            case 5:
            case 7: {
                const double q = onCurve(up);
                // Type 4 may pass anything from 0 to q; types 5 and 7 are held at exactly q.
                if (type != 4) lower += q;
                upper += q;
                // Clearing found makes the channel unlimited in the first build, unless a later
                // structure on it is counted again.
                if (type == 7 && firstBuild(s)) found = 0;
                break;
            }
            case 6: upper += c.length[k]; break;
            case 8:
            case 9: {
                double q = onCurve(headDifference);
                if (type == 9) lower += q;
                if (type == 8 && q < 0.0) {
                    q = 0.0;
                    consoleLines(s, " ******************************************************\n"
                                    " NEGATIVE FLOW IN TYPE 8 CONTROLLED CHANNEL SET TO ZERO\n");
                }
                upper += q;
                break;
            }
            case 10: upper += headLossFlow(s, k, up); break;
            case 11: {
                const double q = tailwaterFlow(s, k, up, channel);
                lower += q;
                upper += q;
                break;
            }
            // The head difference runs from the level in stopLog down to the downstream reservoir,
            // and the inflow is what the other channels bring to the upstream node.
            case 12: upper += divflow(s, k, c.stopLog[k] - down, otherInflows(s, c.channelUpstream[channel], channel)); break;
            // A positive stopLog is the delivery level; without one the pump lifts to the
            // downstream level.
            case 13: upper += pmpcur(s, k, c.stopLog[k] > 0.0 ? c.stopLog[k] - up : down - up); break;
            case 14: {
                if (c.switchedOn.size() <= static_cast<std::size_t>(k)) c.switchedOn.resize(static_cast<std::size_t>(k) + 1);
                // The switch is set in the first build and kept for later passes, even if the head
                // difference then crosses the threshold held in sill.
                if (firstBuild(s)) c.switchedOn[k] = headDifference > c.sill[k] ? 1 : 0;
                if (c.switchedOn[k] != 0) upper += onCurve(headDifference);
                break;
            }
            default:
                throw RunStop({oneLine({" STRUCTURE TYPE HAS NOT EXIST = ", type})});
        }
    }
    if (found == 0) {
        lower = -unlimited;
        upper = unlimited;
    }
    limits[0] = lower;
    limits[1] = upper;
}

}  // namespace yorn
