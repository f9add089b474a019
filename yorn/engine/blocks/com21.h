#pragma once
// Channel groups and their balancing. The group search fills resgrp, grpzone, chbound and the
// per-reservoir quantities after a solved pass; equal balances each group through the chain
// and the saved bounds. All arrays are 1-based; size() gives them the run's limits.

#include <cstddef>

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com21 {
    static constexpr int maxGroups = 1000;

    int balmode = 1;  // 3 when every zone is of priority type: no balancing

    Array1<int> resgrp;       // per reservoir: its group, 0 = none
    Array1<int> grpzone;      // per group: zone code (a position 1..NZ, or 100 p + q on a boundary)
    Array1<int> chbound;      // per internal channel: 0, 1 (at lower), -1 (at upper), 9999 (no link)
    Array1<double> zonearea;  // per reservoir: area where the group's zone starts
    Array1<double> volrange;  // volume range of the zone, million m3
    Array1<double> lvlrange;  // level range of the zone, m
    Array1<double> xstor;     // area-correction storage

    Array1<double> savlow;  // per arc: the bounds as equal found them
    Array1<double> savupp;
    Array1<int> chainarc;  // chain entry k: its zone arc, its reservoir, x(k-1) = A(k) x(k) + B(k)
    Array1<int> chainres;
    Array1<double> chaina;
    Array1<double> chainb;
    Array1<double> chainx;  // balanced flow of entry k
    Array1<int> gpfl;       // per group: 1 once balanced in the current pass

    // Balancing passes repeated after area changes before the last balance is kept.
    int maxRebalances = 50;

    // Work lists of the balancing and the splitting searches.
    struct SplitWork {
        Array1<int> visited;     // per node: visit mark of the current search
        Array1<int> upstream;    // per node: reached upstream from the split channel
        Array1<int> memberMark;  // per node: member of the group being split
        Array1<int> stackNode;   // the search's (node, slot) pairs
        Array1<int> stackSlot;
        Array1<int> listChannel;  // boundary list: channel, its sign, active mark, total
        Array1<int> listSign;
        Array1<int> listActive;
        Array1<double> listTotal;
        Array1<int> heldAt;        // per channel: the list position it last held
        Array1<int> newGroup;      // group numbers of the parts
        Array1<double> entryFlow;  // per chain entry: its zone-arc flow
        Array1<double> tie;        // per chain entry: sum of the coefficients tying it
    } split;

    // Room for the network's reservoirs, channels and arcs (at least the run's limits); growing
    // keeps what is there, so a month's searches never allocate.
    void size(std::size_t reservoirs, std::size_t channels, std::size_t arcs, std::size_t nodes) {
        reservoirs = (reservoirs < 1000 ? 1000 : reservoirs) + 1;
        channels = (channels < 2000 ? 2000 : channels) + 1;
        arcs = (arcs < 6000 ? 6000 : arcs) + 1;
        nodes = (nodes < 1000 ? 1000 : nodes) + 1;
        const std::size_t groups = reservoirs > maxGroups + 1 ? reservoirs : maxGroups + 1;
        for (Array1<int>* a : {&resgrp, &chainarc, &chainres})
            if (a->size() < reservoirs) a->resize(reservoirs);
        for (Array1<double>* a : {&zonearea, &volrange, &lvlrange, &xstor, &chaina, &chainb, &chainx})
            if (a->size() < reservoirs) a->resize(reservoirs);
        for (Array1<int>* a : {&grpzone, &gpfl})
            if (a->size() < groups) a->resize(groups);
        if (chbound.size() < channels) chbound.resize(channels);
        for (Array1<double>* a : {&savlow, &savupp})
            if (a->size() < arcs) a->resize(arcs);
        SplitWork& w = split;
        for (Array1<int>* a : {&w.visited, &w.upstream, &w.memberMark, &w.stackNode, &w.stackSlot})
            if (a->size() < nodes) a->resize(nodes);
        for (Array1<int>* a : {&w.listChannel, &w.listSign, &w.listActive, &w.heldAt})
            if (a->size() < channels) a->resize(channels);
        if (w.listTotal.size() < channels) w.listTotal.resize(channels);
        if (w.newGroup.size() < channels + 1) w.newGroup.resize(channels + 1);
        for (Array1<double>* a : {&w.entryFlow, &w.tie})
            if (a->size() < reservoirs) a->resize(reservoirs);
    }
};

}  // namespace yorn
