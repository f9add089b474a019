#pragma once
// Physical flow limits of a channel from its control structures (f04.dat), by the levels at
// its two structure reservoirs and, for some types, the current flows of other channels.

namespace yorn {

struct EngineState;

// Lower and upper physical flow of internal channel `channel` (limits[0], limits[1]); a
// channel without a structure is unlimited (+-1.0E15). Bad structure data stops the run.
void physfl(EngineState& s, double upLevel, double downLevel, int channel, double limits[2]);

// Weir flow of structure types 1..3 at head h, coefficient c, length, stop-log height w.
double floq(double h, double c, int type, double length, double w);

// Linear interpolation in curve `curve` of x values xs and y values ys (1-based, n points),
// held at the end values outside it. Structure and channel name a stop on a falling curve.
double flocur(EngineState& s, int structure, double value, const double* xs, const double* ys, int n);

// Type 12: diverted flow at head difference h and inflow q from the structure's table.
double divflow(EngineState& s, int structure, double h, double q);

// Type 13: pump flow at static head h from the structure's curve (stops outside it).
double pmpcur(EngineState& s, int structure, double h);

// Structure types whose flow follows the reservoir levels (all but a fixed type 6 limit).
bool levelDependent(int type);

// Level of a structure reservoir (internal node); a junction or none has level 0.
double structureLevel(const EngineState& s, int node, bool startOfMonth);

}  // namespace yorn
