#pragma once
// com02: the solver's network. The network builder sizes the arrays (size()) and fills them;
// kilter only reads and writes them, so a solve never allocates. All arrays are 1-based.
//
// Nodes 1..nodeCount: the internal nodes, then the sink, then the source.
// Arcs 1..arcCount: lower/upper bound, cost, flow (m3/s; a positive flow goes tail -> head).
// Adjacency: node i's entries are nodeFirst[i]..nodeLast[i] (last < first when empty); entry p
// names a network element element[p] (a channel, a reservoir's zone arcs or the closure arc)
// and the node at its other end, neighbour[p]. Element e owns the arcs
// elementFirstArc[e] + 1 .. elementFirstArc[e] + elementArcCount[e] (intran reads them).
// solved is the result flag of the last solve: 1 every arc in kilter, 0 otherwise.
// Flows and prices are the starting point of the next solve.

#include "yorn/engine/arrays.h"

#include <cstddef>

namespace yorn {

struct Com02 {
    Array1<int> nodeFirst;
    Array1<int> nodeLast;
    Array1<double> price;

    Array1<double> lower;
    Array1<double> upper;
    Array1<double> cost;
    Array1<double> flow;
    Array1<int> head;
    Array1<int> tail;

    Array1<int> element;
    Array1<int> neighbour;

    Array1<int> elementFirstArc;  // first arc - 1
    Array1<int> elementArcCount;

    int arcCount = 0;
    int nodeCount = 0;
    int solved = 0;

    // Room for nodes, arcs, adjacency entries and elements, at least the model's own limits.
    // Growing keeps what is there.
    void size(std::size_t nodes, std::size_t arcs, std::size_t entries, std::size_t elements) {
        nodes = (nodes < 1000 ? 1000 : nodes) + 1;
        arcs = (arcs < 6000 ? 6000 : arcs) + 1;
        entries = (entries < 8000 ? 8000 : entries) + 1;
        elements += 1;
        nodeFirst.resize(nodes);
        nodeLast.resize(nodes);
        price.resize(nodes);
        lower.resize(arcs);
        upper.resize(arcs);
        cost.resize(arcs);
        flow.resize(arcs);
        head.resize(arcs);
        tail.resize(arcs);
        element.resize(entries);
        neighbour.resize(entries);
        elementFirstArc.resize(elements);
        elementArcCount.resize(elements);
    }
};

}  // namespace yorn
