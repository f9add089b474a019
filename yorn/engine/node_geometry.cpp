/*
 * Builds the lists the solver uses to walk the network: for each node the elements that touch it
 * with the node at their other end, and for each element its range of arcs. nodgeo fills the lists
 * from the numbered network and ends by calling elementArcs, which can be called again alone when
 * the zone count changes.
 */
#include "yorn/engine/node_geometry.h"

#include "yorn/engine/state.h"

namespace yorn {

void nodgeo(EngineState& s) {
    const Com04& c = s.com04;
    Com02& g = s.com02;
    const int channels = c.channelCount, reservoirs = s.com03.reservoirCount;
    const int closure = channels + reservoirs + 1;
    // Each element is entered at both its ends: 3 channels and 1 reservoir with the closure need
    // 10 entries.
    const int entries = 2 * channels + 2 * reservoirs + 2;
    g.size(static_cast<std::size_t>(c.solverNodeCount), static_cast<std::size_t>(c.reservoirBase + 1),
           static_cast<std::size_t>(entries), static_cast<std::size_t>(closure));
    g.nodeCount = c.solverNodeCount;

    int next = 0;
    auto add = [&](int element, int neighbour) {
        ++next;
        g.element[next] = element;
        g.neighbour[next] = neighbour;
    };
    for (int j = 1; j <= c.solverNodeCount; ++j) {
        g.nodeFirst[j] = next + 1;
        for (int k = 1; k <= channels; ++k) {
            if (c.upstream[k] == j)
                add(k, c.downstream[k]);
            else if (c.downstream[k] == j)
                add(k, c.upstream[k]);
        }
        if (j == c.sinkNode) {
            // Reservoirs have the first node numbers, so r is both the reservoir and its node; its
            // zone arcs run between that node and the sink.
            for (int r = 1; r <= reservoirs; ++r) add(channels + r, r);
            add(closure, c.sourceNode);
        } else if (j == c.sourceNode) {
            add(closure, c.sinkNode);
        } else if (j <= reservoirs) {
            add(channels + j, c.sinkNode);
        }
        g.nodeLast[j] = next;
    }
    elementArcs(s);
}

void elementArcs(EngineState& s) {
    const Com04& c = s.com04;
    Com02& g = s.com02;
    const int channels = c.channelCount, reservoirs = s.com03.reservoirCount, zones = s.com15.zoneCount;
    const int closure = channels + reservoirs + 1;
    const int arcs = c.reservoirBase + reservoirs * zones + 1;
    g.size(static_cast<std::size_t>(c.solverNodeCount), static_cast<std::size_t>(arcs),
           g.element.size() > 0 ? g.element.size() - 1 : 0, static_cast<std::size_t>(closure));
    for (int k = 1; k <= channels; ++k) {
        g.elementFirstArc[k] = c.firstArc[k];
        g.elementArcCount[k] = c.segmentCount[c.penalty[k]];
    }
    for (int r = 1; r <= reservoirs; ++r) {
        // The value stored is one less than the first arc, so zone z of reservoir r is arc
        // reservoirBase + (r - 1) * zones + z.
        g.elementFirstArc[channels + r] = c.reservoirBase + (r - 1) * zones;
        g.elementArcCount[channels + r] = zones;
    }
    g.elementFirstArc[closure] = c.reservoirBase + reservoirs * zones;
    g.elementArcCount[closure] = 1;
}

}  // namespace yorn
