#pragma once
// Per-gauge hydrology files of the historical record: one record per year, January first,
// format (4X,I4,1X,12(F7.2,1X),F9.2).

#include <string>

#include "yorn/engine/arrays.h"
#include "yorn/engine/hydro_record.h"

namespace yorn {

struct EngineState;

// A gauge's file stem: its name's text before the first blank, never cut.
std::string gaugeStem(const std::string& name);

// File extension of a series kind: 1 ".INC", 2 ".RNK", 3 ".RAN", 4 ".AFF", 5 ".IRR", 6 ".URB".
const char* hydrologyExtension(int kind);

// Reads one kind for every gauge g = 1..stems.size() - 1: the years firstYear ..
// firstYear + recordLength - 1 of the first fileCounts[g] records of stem + extension. Each
// year's total is the sum of its months. A missing file gives zeros and a console note.
void readin(EngineState& s, int kind, const Array1<std::string>& stems, const Array1<int>& fileCounts, int firstYear,
            int recordLength, HydroRecord& out);

}  // namespace yorn
