/*
 * Reads the penalty structures and then the channel groups from one file into the run state; the
 * order of the sections is fixed and a count tells how many records follow. Channels pass through
 * enterChannel and are then listed with their group, while the summary records at the end merely
 * name channels. Nodes, natural inflow channels and demand centres have to be in the state
 * beforehand. Entries run from 1, so arrays are one longer than their count.
 */
#include "yorn/engine/channel_file.h"

#include <string>

#include "yorn/engine/network_input.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/network_numbering.h"
#include "yorn/engine/real4.h"
#include "yorn/engine/state.h"

namespace yorn {

// Turns at the first cost that is not below the one before and stays turned, even if later costs
// fall. Costs 50, 10, 0, 20 turn at segment 4, so zeroArc is 3 and the directions are 1, 1, 1, -1;
// without a turn zeroArc stays 1. Index 0 is unused, so both arrays need segments + 1 entries.
void penaltyShape(const double* costs, int segments, int& zeroArc, int* direction) {
    zeroArc = 1;
    // Starts high so that an ordinary first cost counts as falling and the turn comes at segment 2
    // or later.
    double previous = real4(1.0E15f);
    bool turned = false;
    for (int k = 1; k <= segments; ++k) {
        if (!turned && !(costs[k] < previous)) {
            turned = true;
            zeroArc = k > 1 ? k - 1 : 1;
        }
        direction[k] = turned ? -1 : 1;
        previous = costs[k];
    }
}

namespace {

// A count above the limit goes to limitStop; a negative one becomes 0, which leaves the caller's
// list and loop empty.
int readCount(EngineState& s, InputFile& f, int limit, const char* variable, const char* description) {
    int n = 0;
    readOrStop(f, "(10I5)", {n});
    if (n > limit) limitStop(s, limit, variable, description, n);
    return n < 0 ? 0 : n;
}

// A channel record of four integers (channel, upstream, downstream, penalty), entered.
int readPlainChannel(EngineState& s, InputFile& f, int* extra = nullptr, int extraCount = 0) {
    // Four fixed integers leave room for six extras. The read fills v through the item list, so
    // the extras are copied out afterwards.
    int v[10] = {};
    InList items{v[0], v[1], v[2], v[3]};
    for (int k = 0; k < extraCount; ++k) items.add(v[4 + k]);
    readOrStop(f, "(10I5)", items);
    enterChannel(s, v[0], v[1], v[2], v[3]);
    for (int k = 0; k < extraCount; ++k) extra[k] = v[4 + k];
    return v[0];
}

void sizeList(Array1<int>& a, int n) { a = Array1<int>(static_cast<std::size_t>(n) + 1); }

// Structures are stored under their own number, not their place in the file: number 7 read first
// already needs eight rows. structureOrder keeps the file order, and a repeated number overwrites
// the earlier structure.
void readPenalties(EngineState& s, InputFile& f) {
    Com04& c = s.com04;
    int p = 0, natural = 0;
    readOrStop(f, "(10I5)", {p, natural});
    if (p > 200) dimensionStop(s, "P6", "MNCTYP", "# OF PENALTY TYPES F03", 200, p);
    if (p < 0) p = 0;
    c.structureCount = p;
    c.naturalPenalty = natural;
    sizeList(c.structureOrder, p);
    for (int k = 1; k <= p; ++k) {
        int number = 0, segments = 0;
        double cost[6] = {};
        readOrStop(f, "(2I5,5F10.0)", {number, segments, cost[1], cost[2], cost[3], cost[4], cost[5]});
        // Has to come before penaltyShape, which writes one direction per segment into an array of
        // six.
        if (segments < 1 || segments > 5) limitStop(s, 5, "MNSEGS", "# OF PENALTY SEGMENTS F03", segments);
        if (number < 1) networkStop(s, msg({" PENALTY STRUCTURE NUMBER NOT VALID = ", number}));
        const auto rows = static_cast<std::size_t>(number) + 1;
        // The four arrays grow together, and zeroArc needs its row before penaltyShape takes a
        // reference to it.
        if (c.segmentCount.size() < rows) {
            c.segmentCount.resize(rows);
            c.zeroArc.resize(rows);
            c.direction.resize(rows, 6);
            s.comr4.cost.resize(rows, 6);
        }
        c.structureOrder[k] = number;
        c.segmentCount[number] = segments;
        int direction[6] = {};
        penaltyShape(cost, segments, c.zeroArc[number], direction);
        // Fills all five columns, so a repeated number with fewer segments keeps nothing of the
        // longer structure.
        for (int j = 1; j <= 5; ++j) {
            c.direction(number, j) = j <= segments ? direction[j] : 0;
            s.comr4.cost(number, j) = j <= segments ? cost[j] : 0.0;
        }
    }
}

bool isDemandCentre(const EngineState& s, int channel) {
    for (int k = 1; k <= s.demdsi.count; ++k)
        if (s.demdsi.channel[k] == channel) return true;
    return false;
}

}  // namespace

void chngeo(EngineState& s) {
    InputFile f = openNetworkFile(s, slotF03);
    s.com04.channelCount = 0;
    s.com04.lookup = Array1<int>();
    readPenalties(s, f);

    Com11& m = s.com11;
    m.masterCount = readCount(s, f, 400, "MNMAST", "# OF MASTER CONTROL CHANNELS F03");
    sizeList(m.master, m.masterCount);
    m.masterType = Array1<char>(static_cast<std::size_t>(m.masterCount) + 1);
    m.hydroControlChannel = 0;
    for (int k = 1; k <= m.masterCount; ++k) {
        int ch = 0, up = 0, down = 0, pen = 0;
        char letter = ' ';
        readOrStop(f, "(4I5,4X,A1)", {ch, up, down, pen, letter});
        enterChannel(s, ch, up, down, pen);
        m.master[k] = ch;
        m.masterType[k] = letter;
        // With several H channels the last one in the file wins; with none the channel stays 0.
        if (letter == 'H') m.hydroControlChannel = ch;
        if (letter == 'W' && !isDemandCentre(s, ch))
            networkStop(s, msg({" *** ERROR *** : SUBR. CHNGEO "}) + msg({" UNABLE TO MATCH DEMAND CHANNEL "}) +
                               msg({" CHN NO. = ", ch}));
    }

    Com05& p = s.com05;
    p.count = readCount(s, f, 5, "MNPOW", "# OF POWER CHANNELS F03");
    sizeList(p.channel, p.count);
    sizeList(p.companion, p.count);
    sizeList(p.listCount, p.count);
    p.list = Array2<int>(static_cast<std::size_t>(p.count) + 1, 6);
    // A record carries two complete channels, v[0] to v[3] and v[4] to v[7]; its counted list
    // follows and must be consumed before the next record.
    for (int k = 1; k <= p.count; ++k) {
        int v[8] = {};
        readOrStop(f, "(10I5)", {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]});
        enterChannel(s, v[0], v[1], v[2], v[3]);
        enterChannel(s, v[4], v[5], v[6], v[7]);
        p.channel[k] = v[0];
        p.companion[k] = v[4];
        const std::vector<int> list = readCounted(f);
        if (list.size() > 5) limitStop(s, 5, "MNPOWL", "# OF POWER CHANNEL VALUES F03", static_cast<int>(list.size()));
        p.listCount[k] = static_cast<int>(list.size());
        for (std::size_t j = 0; j < list.size(); ++j) p.list(k, static_cast<std::ptrdiff_t>(j + 1)) = list[j];
    }

    Com06& irr = s.com06;
    irr.count = readCount(s, f, 5, "MNIRR", "# OF IRRIGATION PROJECTS F03");
    for (Array1<int>* a : {&irr.node, &irr.source, &irr.abstraction, &irr.returnNode, &irr.returnChannel,
                           &irr.consumptive, &irr.returnType})
        sizeList(*a, irr.count);
    // Ten integers give three channels around node v[0]: the abstraction v[2] comes in from v[1],
    // the return channel v[5] goes out to v[4], and the consumptive channel v[7] goes out to node
    // number 0. Their penalties are v[3], v[6] and v[8].
    for (int k = 1; k <= irr.count; ++k) {
        int v[10] = {};
        readOrStop(f, "(10I5)", {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9]});
        irr.node[k] = v[0];
        irr.source[k] = v[1];
        irr.abstraction[k] = v[2];
        irr.returnNode[k] = v[4];
        irr.returnChannel[k] = v[5];
        irr.consumptive[k] = v[7];
        irr.returnType[k] = v[9];
        enterChannel(s, v[2], v[1], v[0], v[3]);
        enterChannel(s, v[5], v[0], v[4], v[6]);
        enterChannel(s, v[7], v[0], 0, v[8]);
    }

    Com07& d = s.com07;
    d.count = readCount(s, f, 20, "MNDIV", "# OF DIVERSION CHANNELS F03");
    sizeList(d.channel, d.count);
    sizeList(d.type, d.count);
    for (int k = 1; k <= d.count; ++k) d.channel[k] = readPlainChannel(s, f, &d.type[k], 1);

    Com08& g = s.com08;
    g.minimumCount = readCount(s, f, 20, "MNMINF", "# OF MINIMUM FLOW CHANNELS F03");
    sizeList(g.minimum, g.minimumCount);
    for (int k = 1; k <= g.minimumCount; ++k) g.minimum[k] = readPlainChannel(s, f);
    g.lossCount = readCount(s, f, 20, "MNLOSS", "# OF LOSS CHANNELS F03");
    sizeList(g.loss, g.lossCount);
    sizeList(g.lossType, g.lossCount);
    sizeList(g.lossRefNode, g.lossCount);
    for (int k = 1; k <= g.lossCount; ++k) {
        int extra[2] = {};
        g.loss[k] = readPlainChannel(s, f, extra, 2);
        g.lossType[k] = extra[0];
        // A reference node of 0 falls back on the upstream node of the channel just entered, so
        // this must run before another channel is entered.
        g.lossRefNode[k] = extra[1] != 0 ? extra[1] : s.com04.upNumber[s.com04.channelCount];
    }

    Com09& mm = s.com09;
    const int minMax = readCount(s, f, 500, "MNMMAX", "# OF MIN-MAX CHANNELS F03");
    // Sized for the full limit, not for minMax, because the pumping channels are appended further
    // down.
    sizeList(mm.channel, 500);
    mm.count = minMax;
    for (int k = 1; k <= minMax; ++k) mm.channel[k] = readPlainChannel(s, f);

    Pumpsi& pu = s.pumpsi;
    pu.count = readCount(s, f, 20, "MNPUMP", "# OF PUMPING CHANNELS F03");
    sizeList(pu.channel, pu.count);
    pu.head = Array1<double>(static_cast<std::size_t>(pu.count) + 1);
    pu.efficiency = Array1<double>(static_cast<std::size_t>(pu.count) + 1);
    for (int k = 1; k <= pu.count; ++k) {
        int ch = 0, up = 0, down = 0, pen = 0;
        readOrStop(f, "(4I5,2F10.0)", {ch, up, down, pen, pu.head[k], pu.efficiency[k]});
        enterChannel(s, ch, up, down, pen);
        pu.channel[k] = ch;
    }
    // Tested on the sum before anything is appended, since the array ends at 500. With 3 min-max
    // and 2 pumping channels the pumping ones land at positions 4 and 5.
    if (mm.count + pu.count > 500) limitStop(s, 500, "MNMMAX", "# OF MIN-MAX CHANNELS F03", mm.count + pu.count);
    for (int k = 1; k <= pu.count; ++k) mm.channel[++mm.count] = pu.channel[k];

    int linked = 0;
    readOrStop(f, "(10I5)", {linked});
    // The count lives in inflow but the channel numbers in irrig, so the two must be kept in step.
    s.inflow.count = linked < 0 ? 0 : linked;
    sizeList(s.irrig.channel, s.inflow.count);
    for (int k = 1; k <= s.inflow.count; ++k) s.irrig.channel[k] = readPlainChannel(s, f);

    Sds01& sd = s.sds01;
    sd.count = 0;
    int demands = 0;
    readOrStop(f, "(10I5)", {demands});
    if (demands > 200) dimensionStop(s, "200", "MNSDS", "# SPECIFIED DEMANDSF03", 200, demands);
    sd.count = demands < 0 ? 0 : demands;
    sizeList(sd.channel, sd.count);
    sizeList(sd.value, sd.count);
    sd.indicator = Array1<char>(static_cast<std::size_t>(sd.count) + 1);
    sd.file = Array1<std::string>(static_cast<std::size_t>(sd.count) + 1);
    for (int k = 1; k <= sd.count; ++k) {
        int ch = 0, up = 0, down = 0, pen = 0;
        readOrStop(f, "(5I5,4X,A1,A50)", {ch, up, down, pen, sd.value[k], sd.indicator[k], text(sd.file[k], 50)});
        enterChannel(s, ch, up, down, pen);
        sd.channel[k] = ch;
    }

    Com10& gf = s.com10;
    gf.count = readCount(s, f, 100, "MNGENF", "# OF GENERAL FLOW CHANNELS F03");
    sizeList(gf.channel, gf.count);
    for (int k = 1; k <= gf.count; ++k) gf.channel[k] = readPlainChannel(s, f);

    Com13& so = s.com13;
    int summary = 0, pump = 0;
    // These records enter no channels; the second integer is kept as read, without the clamp the
    // first one gets.
    readOrStop(f, "(10I5)", {summary, pump});
    if (summary > 2000) limitStop(s, 2000, "MNSUMC", "# OF SUMMARY OUTPUT CHANNELS F03", summary);
    so.count = summary < 0 ? 0 : summary;
    so.pumpCount = pump;
    sizeList(so.channel, so.count);
    sizeList(so.printFlag, so.count);
    so.name = Array1<std::string>(static_cast<std::size_t>(so.count) + 1);
    for (int k = 1; k <= so.count; ++k) {
        char flag = ' ';
        readOrStop(f, "(I5,2X,A1,2X,A36)", {so.channel[k], flag, text(so.name[k], 36)});
        // Any other character, a blank included, switches printing on.
        so.printFlag[k] = (flag == 'N' || flag == 'n') ? 0 : 1;
    }

    // Every node's natural inflow channel comes from the source.
    for (int i = 1; i <= s.com03.nodeCount; ++i)
        if (s.natchn.channel[i] != 0)
            enterChannel(s, s.natchn.channel[i], 0, s.com03.nodeNumber[i], s.com04.naturalPenalty);
}

}  // namespace yorn
