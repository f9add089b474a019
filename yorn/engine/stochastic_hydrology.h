#pragma once
// Stochastic hydrology: the parameter file and the historic records read once, then one
// generated year at a time from the multi-site annual model, disaggregated to months with the
// pattern of the nearest historic year.

namespace yorn {

struct EngineState;

// Deviates of one generated year and of one initial-state vector.
inline constexpr int kDeviatesPerYear = 500;
inline constexpr int kWarmUpYears = 100;
inline constexpr int kStoredStateVectors = 104;

void anread(EngineState& s, int option);
void ansmk(EngineState& s, int sequence, int option, int count);

}  // namespace yorn
