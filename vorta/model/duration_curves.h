#pragma once
// Duration curves over the model's shared work arrays: the caller fills the input positions,
// calls the routine and reads the result.
//   AnnualDurCurves(n):    DurSeriesIn[1..n]          -> DurCurve101[0..100]
//   MonthlyDurCurves(y):   DurCurveInput[1..12 y]     -> MonthlyDurTable[1..12][0..]
//   DurCurves(n):          DurSeriesIn[0..n-1] sorted in place, largest first
//   NodeFlowDurCurves():   NodeTotalInflow per node   -> NodeSortedTotalFlow
// Every sort is the one below, so equal values keep their order everywhere.

#include <span>
#include <vector>

namespace vorta {

struct Model;

// Insertion sort, largest first: each value goes in front of the first placed value that is
// strictly smaller, so equal values keep their input order.
void sortDescending(std::span<double> values);
// The same order as input positions, 1-based: 2, 5, 2, 5 gives 2, 4, 1, 3.
std::vector<int> descendingOrder(std::span<const double> values);

// 101 points at 0..100 percent exceedance. Between the exceedances P[i-1] and P[i] = 100 i / n
// of the sorted values S the curve runs from S[i-1] down to S[i], so it never rises; point 0 is
// the largest value and point 100 the smallest. An empty series gives 101 zeros.
void AnnualDurCurves(Model& m, int n);
// Row m (1 = October) holds month m's values of the y years largest first at 0..y-1, zeros
// after. The table has max(101, y) positions, so a run of more than 100 years loses nothing.
void MonthlyDurCurves(Model& m, int years);
void DurCurves(Model& m, int n);
void NodeFlowDurCurves(Model& m);

// Copies MonthlyDurTable into one node's 12 rows of a per-node sorted table.
void copyMonthlyDurTable(Model& m, int node, bool totalFlow);

}  // namespace vorta
