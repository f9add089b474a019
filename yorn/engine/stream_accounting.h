#pragma once
// Every sequence and every year consumes the same count of random numbers whether it is run
// or not, so a sequence gives the same flows whatever the sequence list around it.

namespace yorn {

struct EngineState;

// Deviates of one stochastic sequence: 52 000 for its initial state and 500 for each of 101
// generated years.
inline constexpr long long kDeviatesPerSequence = 102500;
// Water-quality deviates of one sequence: 1200 months x 100 x 3 x 5 x 4.
inline constexpr long long kQualityDeviatesPerSequence = 7200000;
inline constexpr long long kQualityDeviatesPerMonth = 6000;

// Sequence start: advances the streams past the sequences skipped since the last one run.
void skipUnselectedSequences(EngineState& s);

// Sequence end: advances the streams past the years the sequence did not draw.
void skipUnsimulatedYears(EngineState& s);

// Years a sequence draws: two in its first month, then one in each January while the
// planning year is below the last.
int yearsDrawn(int planningYears, int startMonth);

}  // namespace yorn
