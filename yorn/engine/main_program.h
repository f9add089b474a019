#pragma once
// The engine's main program: control file, file names, initialisation, the sequence, year
// and month loops, the closing reports.

namespace yorn {

struct EngineState;

// The whole run; every error stop throws RunStop.
void runMain(EngineState& s);

// runMain, then the close-down: a stop's lines on the console (and the reports it names, when
// open), every file flushed and closed. Returns the exit status: 0 normal end, 1 a stop.
int yornMain(EngineState& s);

inline constexpr const char* kFarewell = " Thank You for using Yorn - Nadri !!!  Please Call Again ";

}  // namespace yorn
