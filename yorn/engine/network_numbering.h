#pragma once
// Internal numbering of the network: nodes (f02.dat nodes, then junctions named only by
// channels, then the sink and the source), channels in the order they were entered, the
// arc numbering of the channel arcs and each node's lists of inflow and outflow channels.

namespace yorn {

struct EngineState;
struct Com03;
struct Com04;

constexpr int maxNodeNumber = 2000;
// Node channel table: slots 1..this enter a node, the next as many leave it.
constexpr int maxChannelsPerNode = 1000;

// Gives an external node number the next internal number unless it has one (0 is no node).
void nodnum(Com03& com03, int number, int& count);
// Internal channel of an external channel number; 0 for channel 0 and for an unknown one.
int nxtchn(const Com04& com04, int number);

// Enters one channel (external numbers) as the next internal channel.
void enterChannel(EngineState& s, int number, int upstream, int downstream, int penalty);

// After f03.dat: junctions, sink and source, internal ends, the channels leaving the system,
// first arcs, the reservoir base arc and the node channel table.
void numberNetwork(EngineState& s);

}  // namespace yorn
