#pragma once
// Historic hydrology: the gauges' monthly series files and the specified demand files, read
// once, then walked year by year from the sequence's own start year.

#include <string>

#include "yorn/engine/hydro_record.h"

namespace yorn {

struct EngineState;
class InputFile;

// The gauge a node takes its inflow from (0: none, or no gauge list for it).
int nodeGauge(const EngineState& s, int node);

// Series kinds by number: 1 .INC, 3 .RAN, 4 .AFF, 5 .IRR, 6 .URB.
HydroRecord& seriesRecord(EngineState& s, int kind);

// Reads monthly series records (4X,I4,1X,12(F7.2,1X),F9.2) of gauge g into positions 1..,
// at most maxRecords or to the end of the file; returns the count read.
int readSeriesRecords(InputFile& f, HydroRecord& record, int g, int maxRecords);

// The specified demand files of f03.dat into their records; a missing one stops the run.
void readSpecifiedDemands(EngineState& s);

// The key-gauge count and list of the parameter file: one list-directed read.
void readKeyGauges(EngineState& s, InputFile& f);

void ahread(EngineState& s);
// Reads the gauge's series of one kind; returns the records read (see the .cpp for missing files).
int hsread(EngineState& s, int gauge, int kind, int incCount);
void anhist(EngineState& s, int nodeCount, int sequence);

}  // namespace yorn
