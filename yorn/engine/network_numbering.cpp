/*
 * Turns the external node and channel numbers of the input into dense internal ones counted from
 * 1. enterChannel first collects the channels with their external ends; numberNetwork then runs
 * once all of them are in, because the sink and source follow the last junction and the arcs
 * follow the channel order. It needs the f02.dat nodes in nodeLookup and the segment counts of the
 * penalty structures beforehand. Input that breaks a limit or names something undefined stops the
 * run.
 */
#include "yorn/engine/network_numbering.h"

#include <string>

#include "yorn/engine/network_messages.h"
#include "yorn/engine/state.h"

namespace yorn {

namespace {
constexpr int maxNodes = 1000;
constexpr int maxChannels = 2000;
constexpr int maxOutOfSystem = 100;

void sizeChannels(Com04& c, std::size_t n) {
    for (Array1<int>* a : {&c.number, &c.upNumber, &c.downNumber, &c.upstream, &c.downstream, &c.penalty,
                           &c.firstArc})
        a->resize(n);
}

// An end of 0 lies outside the system, and the caller says which node stands for it: the source
// upstream, the sink downstream. The range is tested first because the number indexes nodeLookup.
int internalEnd(EngineState& s, int number, int zeroNode) {
    if (number == 0) return zeroNode;
    if (number < 1 || number > maxNodeNumber)
        networkStop(s, msg({" NODE NUMBER OUTSIDE 1 - 2000 IN F03.DAT = ", number}));
    const int internal = s.com03.nodeLookup[number];
    if (internal == 0) networkStop(s, msg({" RESERVOIR NUMBER NOT DEFINED IN CHANNEL DESCIPTION     FILE"}));
    return internal;
}
}  // namespace

// The number indexes nodeLookup unchecked, so the caller must have tested its range. A number met
// before leaves count alone, so a junction named by several channels stays one node.
void nodnum(Com03& com03, int number, int& count) {
    if (number == 0 || com03.nodeLookup[number] != 0) return;
    ++count;
    com03.nodeLookup[number] = count;
    if (com03.nodeNumber.size() <= static_cast<std::size_t>(count)) com03.nodeNumber.resize(count + 1);
    com03.nodeNumber[count] = number;
}

int nxtchn(const Com04& com04, int number) {
    if (number <= 0 || static_cast<std::size_t>(number) >= com04.lookup.size()) return 0;
    return com04.lookup[number];
}

void enterChannel(EngineState& s, int number, int upstream, int downstream, int penalty) {
    Com04& c = s.com04;
    if (c.channelCount >= maxChannels) limitStop(s, maxChannels, "MNCHAN", "# OF CHANNELS F03", c.channelCount + 1);
    if (c.number.size() < static_cast<std::size_t>(maxChannels) + 1) sizeChannels(c, maxChannels + 1);
    const int k = ++c.channelCount;
    c.number[k] = number;
    c.upNumber[k] = upstream;
    c.downNumber[k] = downstream;
    c.penalty[k] = penalty;
    // A channel numbered 0 or below gets no lookup entry and cannot be found by nxtchn. When a
    // number is entered twice, both channels stay in the tables but the lookup points to the later
    // one.
    if (number > 0) {
        if (c.lookup.size() <= static_cast<std::size_t>(number)) c.lookup.resize(static_cast<std::size_t>(number) + 1);
        c.lookup[number] = k;
    }
}

void numberNetwork(EngineState& s) {
    Com03& n = s.com03;
    Com04& c = s.com04;
    n.nodeLookup.resize(maxNodeNumber + 1);

    // Junctions named only by channels follow the f02.dat nodes, in the order named.
    int count = n.nodeCount;
    for (int k = 1; k <= c.channelCount; ++k)
        for (int number : {c.upNumber[k], c.downNumber[k]}) {
            if (number < 0 || number > maxNodeNumber)
                networkStop(s, msg({" NODE NUMBER OUTSIDE 1 - 2000 IN F03.DAT = ", number}));
            nodnum(n, number, count);
            if (count > maxNodes) limitStop(s, maxNodes, "MNNODE", "# OF NODES F03", count);
        }
    c.internalNodeCount = count;
    c.sinkNode = count + 1;
    c.sourceNode = count + 2;
    c.solverNodeCount = count + 2;
    n.nodeNumber.resize(static_cast<std::size_t>(c.solverNodeCount) + 1);
    // Sink and source take the lowest external numbers that no node uses. free is not reset
    // between them, so they differ: with nodes 1 and 2 taken they get 3 and 4. At most 1000 nodes
    // share 2000 numbers, so two are left.
    int free = 0;
    for (int* end : {&c.sinkNumber, &c.sourceNumber}) {
        do ++free;
        while (free <= maxNodeNumber && n.nodeLookup[free] != 0);
        *end = free;
    }
    n.nodeNumber[c.sinkNode] = c.sinkNumber;
    n.nodeNumber[c.sourceNode] = c.sourceNumber;

    s.com19 = Com19{};
    s.com19.channel.resize(maxOutOfSystem + 1);
    int arcs = 0;
    for (int k = 1; k <= c.channelCount; ++k) {
        c.upstream[k] = internalEnd(s, c.upNumber[k], c.sourceNode);
        c.downstream[k] = internalEnd(s, c.downNumber[k], c.sinkNode);
        if (c.downstream[k] == c.sinkNode) {
            if (s.com19.count >= maxOutOfSystem)
                networkStop(s, msg({"MAXIMUM NUMBER OF ARCS GOING OUT OF SYSTEM > 100"}));
            s.com19.channel[++s.com19.count] = k;
        }
        const int p = c.penalty[k];
        if (p < 1 || static_cast<std::size_t>(p) >= c.segmentCount.size() || c.segmentCount[p] == 0)
            networkStop(s, msg({" PENALTY STRUCTURE NOT DEFINED FOR CHANNEL = ", c.number[k]}));
        // Holds the number of arcs ahead of the channel, so its own arcs start one higher. Segment
        // counts of 4, 1 and 1 give 0, 4 and 5, and the total of 6 becomes the reservoir base.
        c.firstArc[k] = arcs;
        arcs += c.segmentCount[p];
    }
    c.reservoirBase = arcs;
    s.comr4.bound = Array2<double>(static_cast<std::size_t>(c.channelCount) + 1, 6);

    Com17& t = s.com17;
    // The table and its counters are replaced, not resized, because the loop below counts on from
    // what they hold and a second read must not add to the first.
    t.slot = Array2<int>(static_cast<std::size_t>(c.solverNodeCount) + 1, 2 * maxChannelsPerNode + 1);
    t.inCount = Array1<int>(static_cast<std::size_t>(c.solverNodeCount) + 1);
    t.outCount = Array1<int>(static_cast<std::size_t>(c.solverNodeCount) + 1);
    for (int k = 1; k <= c.channelCount; ++k) {
        const int up = c.upstream[k], down = c.downstream[k];
        if (t.outCount[up] >= maxChannelsPerNode) networkStop(s, msg({"OUTFLOW CHANNELS OUT OF A RESERVOIR > 1000"}));
        t.slot(up, maxChannelsPerNode + ++t.outCount[up]) = k;
        if (t.inCount[down] >= maxChannelsPerNode) networkStop(s, msg({"INFLOW CHANNELS INTO A RESERVOIR > 1000"}));
        t.slot(down, ++t.inCount[down]) = k;
    }
}

}  // namespace yorn
