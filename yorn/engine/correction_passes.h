#pragma once
// The correction rounds of the month's solution: loss channels, irrigation return flows and
// level-dependent channels ask for new bounds after a solve. They share a pass number that
// the month's solution sets to 0; feasbl raises it to 1 when it runs, and dmrex and feasbl do
// nothing while it is 1, so both act in the first correction round only; chloss acts in
// every round. A round that changes bounds clears the converged flag c.

#include <vector>

namespace yorn {

struct EngineState;

// solverCalls: the month's solver calls so far (1 in the first round).
void chloss(EngineState& s, int& pass, int& c, int solverCalls);
void dmrex(EngineState& s, int& pass, int& c);
void feasbl(EngineState& s, int& pass, int& c);

// Loss flow of loss channel i (its position in the loss list) for a reference inflow.
double lossFlow(const EngineState& s, int i, double inflow);

// One reservoir's month in sub-steps with its level-dependent channels following the level.
struct SubStep {
    double seconds = 0.0;      // length of the sub-step
    double startLevel = 0.0;   // level it starts from
    double endLevel = 0.0;     // level its mean flows lead to
    double netInflow = 0.0;    // mean net inflow over it, m3/s
    std::vector<double> flow;  // mean flow of each channel, in the order given
};
struct MonthInSubSteps {
    std::vector<SubStep> steps;
    std::vector<double> meanFlow;  // over the whole month, per channel
};
MonthInSubSteps simulateSubSteps(EngineState& s, int reservoir, const std::vector<int>& channels);

}  // namespace yorn
