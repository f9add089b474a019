/*
 * Reads the control structures from fixed-column records into com14 and, for type 12, the
 * diversion tables into div12. For each structure struct_ reads one row, turns the channel and end
 * node numbers into internal ones, and then reads the curves that follow the row, numbered by
 * takeCurve in the order they appear. The node lookup in com03 and the channels in com04 must
 * therefore be filled before it runs. Input outside the limits stops the run, and the result is
 * echoed at the end when echo is on.
 */
#include "yorn/engine/structure_file.h"

#include "yorn/engine/network_input.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/network_numbering.h"
#include "yorn/engine/state.h"

namespace yorn {

namespace {
constexpr int maxStructures = 10;
constexpr int maxCurves = 30;
constexpr int maxCurvePoints = 10;

// Gives the internal number of a structure's end node. Zero means no node at that end and stays 0;
// the range test keeps the index into nodeLookup within bounds.
int structureEnd(EngineState& s, int number) {
    if (number == 0) return 0;
    if (number < 1 || number > maxNodeNumber)
        networkStop(s, msg({" NODE NUMBER OUTSIDE 1 - 2000 IN F04.DAT = ", number}));
    return s.com03.nodeLookup[number];
}

// Reads the elevations first and then the discharges. Points count from 1, and the caller must
// keep them within 10, the width of a curve row.
void readCurve(InputFile& f, Com14& c, int curve, int points) {
    auto e = c.curveElevation[curve], q = c.curveDischarge[curve];
    readOrStop(f, "(10F8.0)", InList().add(e, 1, points));
    readOrStop(f, "(10F8.0)", InList().add(q, 1, points));
    c.curvePoints[curve] = points;
}

void echoStructures(EngineState& s) {
    const Com14& c = s.com14;
    echo(s, "('1',/,5X,' STR. CHAN.  U/S  D/S',5X,'    SILL    ',5X,'  STOP LOG  ',5X,' DISCHARGE  ',5X,"
            "'   LENGTH   ',5X,'TYPE')");
    echo(s, "(5X,' NO.   NO.  RES  RES',5X,' ELEVATION  ',5X,'   HEIGHT   ',5X,'COEFFICIENT ',5X,"
            "'OF STRUCTURE',5X,' NO.')");
    for (int k = 1; k <= c.count; ++k) {
        echo(s, "(5X,4I5,4(5X,G12.6),5X,I4)",
             {k, c.channel[k], c.upstream[k], c.downstream[k], c.sill[k], c.stopLog[k], c.coefficient[k],
              c.length[k], c.type[k]});
        for (int curve : {c.curve[k], c.curve2[k]}) {
            if (curve == 0) continue;
            // The first curve number of a type 12 structure points into the div12 tables, so it is
            // printed as a table of ten rows, each an inflow followed by ten flows.
            if (c.type[k] == 12 && curve == c.curve[k]) {
                echo(s, "(1X,'DELT H VALUES OF Qin/Qdiv TABLES NUM.PNTS = 10')");
                OutList dh;
                for (int j = 1; j <= 10; ++j) dh.add(s.div12.headDifference(curve, j));
                echo(s, "(9X,10F8.2)", dh);
                for (int row = 1; row <= 10; ++row) {
                    OutList line{s.div12.inflow(curve, row)};
                    for (int j = 1; j <= 10; ++j) line.add(s.div12.flow(curve, row, j));
                    echo(s, "(1X,11F8.2)", line);
                }
                continue;
            }
            OutList e{"Elevation "}, q{"Discharge "};
            for (int j = 1; j <= c.curvePoints[curve]; ++j) {
                e.add(c.curveElevation(curve, j));
                q.add(c.curveDischarge(curve, j));
            }
            echo(s, "(1X,A10,10F8.2)", e);
            echo(s, "(1X,A10,10F8.2)", q);
        }
    }
}
}  // namespace

// Numbers start at 1, which leaves 0 free to mean no curve in curve and curve2. Type 12 tables
// take their numbers from the same count.
int takeCurve(EngineState& s) {
    Com14& c = s.com14;
    if (c.curveCount >= maxCurves) networkStop(s, msg({"NUMBER OF ELEVATION-DISCHARGE CURVES > 30"}));
    return ++c.curveCount;
}

void struct_(EngineState& s) {
    Com14& c = s.com14;
    InputFile f = openNetworkFile(s, slotF04);
    int n = 0;
    readOrStop(f, "(I5)", {n});
    if (n > maxStructures) dimensionStop(s, "10", "MNSTRU", "# OF CONTROL STRUCTURES F04", maxStructures, n);
    // A negative count is treated as no structures.
    c.count = n < 0 ? 0 : n;
    // Structures, channels and curves count from 1, so each array gets one slot more and slot 0
    // stays unused.
    const auto rows = static_cast<std::size_t>(c.count) + 1;
    // Only structures with a curve set curve and curve2 below; for the others, the readers of
    // these arrays rely on 0 in the fresh ones.
    for (Array1<int>* a : {&c.channel, &c.upstream, &c.downstream, &c.points, &c.type, &c.curve, &c.curve2})
        *a = Array1<int>(rows);
    for (Array1<double>* a : {&c.sill, &c.stopLog, &c.coefficient, &c.length}) *a = Array1<double>(rows);
    const auto channels = static_cast<std::size_t>(s.com04.channelCount) + 1;
    c.channelUpstream = Array1<int>(channels);
    c.channelDownstream = Array1<int>(channels);
    c.channelLength = Array1<double>(channels);
    c.curveCount = 0;
    c.curvePoints = Array1<int>(maxCurves + 1);
    c.curveElevation = Array2<double>(maxCurves + 1, maxCurvePoints + 1);
    c.curveDischarge = Array2<double>(maxCurves + 1, maxCurvePoints + 1);
    s.div12.headDifference = Array2<double>(maxCurves + 1, 11);
    s.div12.inflow = Array2<double>(maxCurves + 1, 11);
    s.div12.flow = Array3<double>(maxCurves + 1, 11, 11);

    for (int k = 1; k <= c.count; ++k) {
        readOrStop(f, "(4I5,2F10.0,3X,I2,2F10.0)",
                   {c.channel[k], c.upstream[k], c.downstream[k], c.points[k], c.sill[k], c.stopLog[k], c.type[k],
                    c.coefficient[k], c.length[k]});
        // The row holds the channel number as the user wrote it, while the channel arrays below
        // are indexed by the internal number.
        const int ch = nxtchn(s.com04, c.channel[k]);
        if (ch == 0)
            networkStop(s, msg({"CHANNEL NUMBER NOT DEFINED IN CONTROL STRUCTURE        DESCRIPTION FILE"}));
        // The ends are kept by channel, not by structure, so with two structures on one channel
        // the later row decides.
        c.channelUpstream[ch] = structureEnd(s, c.upstream[k]);
        c.channelDownstream[ch] = structureEnd(s, c.downstream[k]);
        if (c.type[k] == 6) c.channelLength[ch] = c.length[k];

        // Type 12 has a table whatever its point count says.
        if (c.points[k] > 0 || c.type[k] == 12) {
            const int curve = takeCurve(s);
            c.curve[k] = curve;
            // This test must come before readCurve, which would otherwise write past the ten
            // columns of the curve arrays.
            if (c.points[k] > maxCurvePoints)
                networkStop(s, msg({"NUMBER OF POINTS IN ELEVATION DISCHARGE CURVE > 10"}));
            if (c.type[k] == 12) {
                // The ten head differences start after 8 blank columns, which puts them above the
                // flows; the first column of the rows below holds the inflow.
                auto dh = s.div12.headDifference[curve];
                readOrStop(f, "(8X,10F8.2)", InList().add(dh, 1, 10));
                for (int row = 1; row <= 10; ++row) {
                    InList line{s.div12.inflow(curve, row)};
                    for (int j = 1; j <= 10; ++j) line.add(s.div12.flow(curve, row, j));
                    readOrStop(f, "(11F8.2)", line);
                }
                c.curvePoints[curve] = 10;
            } else {
                readCurve(f, c, curve, c.points[k]);
            }
            if (c.type[k] == 11) {
                // Type 11 has a second curve, elevation against discharge downstream. Its point
                // count is not in the file, so ten points are read and the curve ends where the
                // elevations stop rising: 95, 99, 0, 0 and so on leaves two points.
                const int second = takeCurve(s);
                c.curve2[k] = second;
                readCurve(f, c, second, maxCurvePoints);
                int rising = 1;
                while (rising < maxCurvePoints &&
                       c.curveElevation(second, rising + 1) > c.curveElevation(second, rising))
                    ++rising;
                c.curvePoints[second] = rising;
            }
        }
    }
    if (echoOn(s)) echoStructures(s);
}

}  // namespace yorn
