/*
 * Reads the hydropower plants from f07.dat, derives an 11-point head table for each and lists the
 * result. powdata files each plant under its channel's position in com05, enercrv then fills the
 * head, energy and capacity columns from the plant's heads and power curve, and output prints
 * them, so they run in that order. They share comr5.plant, indexed from 1. The lookups A and EC
 * search the derived table and need enercrv first, while tailwater searches points taken straight
 * from the file.
 */
#include "yorn/engine/power_data.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "yorn/engine/network_input.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/state.h"
#include "yorn/engine/table_lookup.h"

namespace yorn {

// The 11 points sit at 1..11, yet find is handed the address of element 0, in keeping with the
// 1-based arrays.
double PowerPlant::A(double h) const { return find(h, &head[0], &energyCoefficient[0], 11); }
double PowerPlant::EC(double h) const { return find(h, &head[0], &capacityFactor[0], 11); }
double PowerPlant::tailwater(double x) const {
    return find(x, &tailwaterX[0], &tailwaterY[0], tailwaterPoints);
}

namespace {

constexpr int slotF07 = 6;
constexpr int kPoints = 10;  // curve points a plant may have

// Positions start at 1, which leaves 0 free to mean that the channel is not in com05.
int powerPosition(const EngineState& s, int channel) {
    for (int k = 1; k <= s.com05.count; ++k)
        if (s.com05.channel[k] == channel) return k;
    return 0;
}

// A point count, then one row of x and one of y.
int readCurve(EngineState& s, InputFile& f, Array1<double>& x, Array1<double>& y, int* kind, const char* variable,
              const char* description) {
    int n = 0, second = 0;
    readOrStop(f, "(2I6)", {n, second});
    // Checked before either row is read, so no more than kPoints values reach x and y.
    if (n > kPoints) limitStop(s, kPoints, variable, description, n);
    n = std::max(n, 0);
    InList xs, ys;
    xs.add(x, 1, n);
    ys.add(y, 1, n);
    // Both rows are read even when n is 0, so an empty curve still takes up two lines of the file.
    readOrStop(f, "(10F6.0)", xs);
    readOrStop(f, "(10F6.0)", ys);
    if (kind) *kind = second;
    return n;
}

[[noreturn]] void headStop(EngineState& s, int channel) {
    networkStop(s, msg({" *** ERROR *** : SUBR. ENERCRV "}) + msg({" POWER CHANNEL HEAD DATA ARE NOT VALID "}) +
                       msg({" CHANNEL NO. = ", channel}));
}

}  // namespace

void powdata(EngineState& s) {
    const int count = s.com05.count;
    s.comr5.plant = Array1<PowerPlant>(static_cast<std::size_t>(count) + 1);
    InputFile f = openNetworkFile(s, slotF07);
    for (;;) {
        PowerPlant p;
        IoResult r = f.read("(A36,I6,3F6.0,I6,/,4F6.0,F7.0)", {text(p.name, 36), p.channel, p.a1, p.a2, p.a3,
                                                              p.reportSwitch, p.b1, p.b2, p.b3, p.b4, p.b5});
        if (r.end()) break;
        r.orStop();
        // A record with channel 0 closes the list just as the end of the file does.
        if (p.channel == 0) break;
        p.curvePoints = readCurve(s, f, p.curveX, p.curveY, nullptr, "MNPCP", "# OF POWER CURVE POINTS F07.DAT");
        p.tailwaterPoints = readCurve(s, f, p.tailwaterX, p.tailwaterY, &p.tailwaterKind, "MNTWP",
                                      "# OF TAILWATER POINTS F07.DAT");
        // Looked up only once both curves are read: leaving earlier on an unknown channel would
        // let its curve lines be taken for the next plant's record.
        const int k = powerPosition(s, p.channel);
        if (k == 0) {
            consoleLines(s, msg({" Power Channel data for = ", p.name}) + msg({" POWER DATA HAS UNDEFINED CHANNEL NUMBER"}));
            continue;
        }
        p.defined = true;
        // Stored by com05 position, not by file order; a second record for the same channel
        // replaces the first.
        s.comr5.plant[k] = std::move(p);
    }
    for (int k = 1; k <= count; ++k)
        if (!s.comr5.plant[k].defined)
            consoleLines(s, msg({" Power Channel data for = ", s.comr5.plant[k].name}) +
                                msg({" NOT ALL POWER CHANNEL DATA IS DEFINED"}));
}

void enercrv(EngineState& s) {
    for (int k = 1; k <= s.com05.count; ++k) {
        PowerPlant& p = s.comr5.plant[k];
        if (!p.defined) continue;
        // The table spans b4..b3 through b2; every division below needs these.
        const bool valid = p.b4 < p.b3 && p.b4 <= p.b2 && p.b2 <= p.b3 && p.b2 > 0.0 &&
                           (p.reportSwitch == 0 || p.a3 * p.b2 > 0.0);
        if (!valid) headStop(s, p.channel);
        // With a2 = 90, a3 = 0.9 and b2 = 100 the quotient is 1 and the discharge is 101.916.
        p.referenceDischarge = p.reportSwitch != 0 ? real4(101.916f) * p.a2 / (p.a3 * p.b2) : 0.0;

        // Number of table steps from b4 up to b2. real4(0.1f) is slightly above 0.1, so heads 80,
        // 100, 120 give 20 / 4.00000006, which truncates to 4, not 5.
        int below = static_cast<int>((p.b2 - p.b4) / (real4(0.1f) * (p.b3 - p.b4)));
        // The reference head must be a point of the table, with room above it unless it is the top.
        if (p.b2 == p.b3) below = 10;
        else if (below >= 10) below = 9;
        // A reference head just above the minimum, such as 80.5 over 80, truncates to 0; without
        // this step the table would start at 80.5 and lose b4.
        if (below <= 0 && p.b2 > p.b4) below = 1;
        // Neither division can be by zero: with below at 0 the first branch is never taken, with
        // below at 10 the last one is not.
        for (int j = 0; j <= 10; ++j) {
            double h = 0.0;
            if (j < below)
                h = p.b4 + j * (p.b2 - p.b4) / below;
            else if (j == below)
                h = p.b2;
            else
                h = p.b2 + (j - below) * (p.b3 - p.b2) / (10 - below);
            const double c = find(h / p.b2, &p.curveX[0], &p.curveY[0], p.curvePoints);
            p.head[j + 1] = h;
            p.energyCoefficient[j + 1] = c * h * p.a3 * real4(9.812f) * real4(0.001f);
            // The factor grows with the head ratio to the power 1.5 until a1 / a2 caps it: at
            // ratio 1.2 and c = 1 it would be 1.3145, but 100 / 90 holds it at 1.1111.
            p.capacityFactor[j + 1] = std::min(c * std::pow(h / p.b2, 1.5), p.a1 / p.a2);
        }
    }
}

void output(EngineState& s) {
    if (!echoOn(s)) return;
    for (int k = 1; k <= s.com05.count; ++k) {
        const PowerPlant& p = s.comr5.plant[k];
        // The channel number comes from com05, which has it even for a plant that got no record.
        echo(s, "('1',/,1X,A36,' CHANNEL NO. ',I5)", {p.name, s.com05.channel[k]});
        echo(s, "(/,1X,'GROSS HEAD     CAPACITY FACTOR     ENERGY COEFF')");
        for (int j = 1; j <= 11; ++j)
            echo(s, "(1X,F10.3,5X,F10.4,10X,F10.4)", {p.head[j], p.capacityFactor[j], p.energyCoefficient[j]});
        if (p.tailwaterKind == 2) {
            echo(s, "(/,1X,'TAILWATER CURVE (TYPE 2)')");
            echo(s, "(1X,'      D/S RESERVOIR ELEV(M)',5X,'TAILWATER ELEV(M)')");
        } else {
            echo(s, "(/,1X,'TAILWATER CURVE (TYPE 1)')");
            echo(s, "(1X,'      DISCHARGE CMS',5X,'TAILWATER ELEV(M)')");
        }
        for (int j = 1; j <= p.tailwaterPoints; ++j) echo(s, "(1X,F20.3,5X,F17.3)", {p.tailwaterX[j], p.tailwaterY[j]});
        echo(s, "(/,1X,'POWER DEMANDS')");
        echo(s, "(3X,'MONTH',27X,'MIN POWER GENERATED',13X,'MIN POWER RELEASE')");
        echo(s, "(35X,'(MW)',28X,'(CMS)')");
        // minPower and minRelease are not filled by powdata or enercrv, so they must be set before
        // the listing; the index is printed as the month.
        for (int m = 1; m <= 12; ++m) echo(s, "(3X,I2,30X,F10.3,22X,F10.3)", {m, p.minPower[m], p.minRelease[m]});
    }
}

}  // namespace yorn
