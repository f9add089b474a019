#pragma once
// The month's network solved as a minimum-cost circulation by the out-of-kilter method.
//
// Callers fill com02 (see blocks/com02.h): nodes, arcs with bounds, costs and tails/heads, the
// adjacency lists and the element arc table, then call kilter. Afterwards com02.flow holds
// the flows, com02.price the node prices and com02.solved is 1 when every arc is in kilter,
// 0 when no feasible flow was found (no price change possible, or the round cap reached).
// com22.currentArc is the arc the solve was repairing when it stopped. Flows, prices and arc
// states are kept for the next call, which starts from them; bounds and costs may be changed
// in between. The core never allocates.

#include "yorn/engine/blocks/com02.h"
#include "yorn/engine/blocks/com22.h"

#include <string>

namespace yorn {

struct EngineState;

// The engine's solve: traced on dbg.out, then the network of the state solved in place.
void kilter(EngineState& s);

// Solve in place.
void kilter(Com02& net, Com22& work);

// Prices of nodes 1..node count to zero.
void pimin(Com02& net);

// Reduced cost of arc k; a magnitude below 1.0E-12 is exactly 0.
double ecost(const Com02& net, int k);

// Kilter state of arc k: 0 in kilter, 1 its flow must rise, -1 it must fall.
int kstats(const Com02& net, int k);

// Next arc to repair from the current arc up; sets the labels of its end and returns the start
// node, or sets the result flag to 1 and returns 0 when none is left.
int start(Com02& net, Com22& work);

// Depth-first labelling from node; -1 on breakthrough, 1 when the start node has been left.
int examin(const Com02& net, Com22& work, int node);

// Augments along the labelled cycle and clears the labels.
void flowup(Com02& net, Com22& work);

// Price change across the cut of labelled nodes: 1 none possible, 0 the repaired arc came into
// kilter (labels cleared), -1 a node was labelled (returned in node; examin resumes there).
int pibump(Com02& net, Com22& work, int& node);

// Arcs of a network element: first arc - 1 and arc count.
void intran(const Com02& net, int element, int& firstArcLess1, int& arcCount);

// Labelling dump (start node, target node, predecessor of every node) on dbg.out.
void label(EngineState& s, int startNode);
std::string labelDump(const Com02& net, const Com22& work, int startNode);

}  // namespace yorn
