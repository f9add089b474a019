/*
 * Reads the planning data files into the engine state and stops the run when a number does not fit
 * the network. The dam file comes first, because it also gives the sets, groups and further file
 * names, and the group reports are opened while it is being read. The plant, return flow,
 * disbenefit and tariff files follow, with their yearly rates collected aside. Once all are read,
 * the rates become cumulative factors. Counts of pumps and demand centres, and the network
 * lookups, must already be in the state.
 */
#include "yorn/planning/planning_data.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "common/paths.h"
#include "yorn/engine/control_file.h"
#include "yorn/engine/dimension_check.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/network_messages.h"
#include "yorn/engine/state.h"
#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

// The planning files share this one unit, so a reader must let its PlanningFile go before the next
// one opens.
constexpr int kPlanningUnit = 15;
constexpr int slotDam = 15, slotPmp = 16, slotPur = 17, slotRec = 18, slotDbf = 19, slotTar = 20, slotRet = 22;
constexpr int kConstructionYears = 10;

// The three lines of a bad planning number, then the stop.
[[noreturn]] void ecodataStop(const char* reason, const char* label, int number) {
    std::string last = msg({label, number});
    last.pop_back();
    throw RunStop({" *** ERROR *** : SUBR. ECODATA ", reason, last});
}

[[noreturn]] void lines(std::vector<std::string> text) { throw RunStop(std::move(text)); }

// A count equal to the maximum is accepted; a larger one goes to mesdim with the names to report.
void limit(EngineState& s, int count, int max, const char* variable, const char* description) {
    if (count > max) mesdim(s, std::to_string(max), variable, description, max, count);
}

void say(EngineState& s, const OutList& items) { s.units.console().writeList(items); }

// A file that dam.dat names: taken as written, relative to the working folder.
bool namedFileExists(const std::string& name) {
    // Trailing blanks are removed first, and a name that is all blanks counts as missing.
    const std::string trimmed = trimRight(name);
    return !trimmed.empty() && std::filesystem::exists(common::toHost(trimmed));
}

// Holds one planning file open for the life of the object. The destructor closes the unit, also
// when a stop is thrown halfway through a file and unwinds the reader.
class PlanningFile {
public:
    PlanningFile(EngineState& s, int slot) : s_(s), f_(s.units.openOld(kPlanningUnit, hostPath(s, slot))) {}
    ~PlanningFile() { s_.units.close(kPlanningUnit); }
    // A copy would close the shared unit a second time, perhaps after another file had been opened
    // on it.
    PlanningFile(const PlanningFile&) = delete;
    PlanningFile& operator=(const PlanningFile&) = delete;

    void read(const InList& items) { f_.readList(items).orStop(); }
    int readInt() {
        int n = 0;
        read({n});
        return n;
    }
    // With n of zero or less the result is empty, but the read is still made with an empty list.
    std::vector<double> readValues(int n) {
        std::vector<double> v(static_cast<std::size_t>(n > 0 ? n : 0));
        InList items;
        for (double& x : v) items.add(x);
        read(items);
        return v;
    }
    // A count and that many values in one read; `check` sees the count before any value is read.
    template <class Check>
    std::vector<double> readCounted(Check check) {
        // Lines are collected in text and parsed again from the start after each addition. For "3
        // 0.2 0.5" followed by "0.3", the first line yields the count 3; the four-item read then
        // runs out, takes the second line and succeeds with three values.
        std::string text;
        int n = 0;
        while (!tryList(text, {n})) text += nextLine() + "\n";
        // Must come before the vector is sized, so that an excessive count is reported before
        // space is made for it.
        check(n);
        std::vector<double> v(static_cast<std::size_t>(n > 0 ? n : 0));
        // The count is in the list again because the text still begins with it.
        InList items{n};
        for (double& x : v) items.add(x);
        while (!tryList(text, items)) text += nextLine() + "\n";
        return v;
    }

private:
    // A list-directed read over the lines taken so far: false when it needs more of them.
    bool tryList(const std::string& text, const InList& items) {
        if (text.empty()) return false;
        IoResult r = InputFile::fromText(text, f_.name()).readList(items);
        // Running out of text means that more lines are needed; other errors stop the run at once.
        if (r.end()) return false;
        r.orStop();
        return true;
    }
    std::string nextLine() {
        std::string line;
        f_.readLine(line).orStop();
        return line;
    }

    EngineState& s_;
    InputFile& f_;
};

// Years is taken from the number of values returned, so a negative count in the file becomes 0
// years.
std::vector<double> readSchedule(EngineState& s, PlanningFile& f, const char* file, int& years) {
    const std::string description = std::string("# OF CONSTRUCTION YEARS ") + file;
    std::vector<double> v = f.readCounted([&](int n) { limit(s, n, kConstructionYears, "MNCYR", description.c_str()); });
    years = static_cast<int>(v.size());
    return v;
}

// Moves values counted from 0 into a schedule counted from 1. The limit of kConstructionYears has
// been checked by readSchedule.
void storeSchedule(const std::vector<double>& v, Array1<double>& schedule) {
    for (std::size_t k = 0; k < v.size(); ++k) schedule[static_cast<std::ptrdiff_t>(k + 1)] = v[k];
}

// The nine values of a plant record.
void readPlant(PlanningFile& f, PlantRecord& p) {
    f.read({p.channel, p.startYear, p.startMonth, p.endYear, p.endMonth, p.life, p.capitalCost, p.fixedCost,
            p.unitCost});
}

// Reads what follows the nine values: the construction schedule, then one rate for each escalation
// year. The rates are handed back raw, because the factors are worked out later over the planning
// years.
void readPlantTail(EngineState& s, PlanningFile& f, PlantRecord& p, const char* file, int rateYears,
                   std::vector<double>& rates) {
    const std::vector<double> schedule = readSchedule(s, f, file, p.constructionYears);
    storeSchedule(schedule, p.schedule);
    rates = f.readValues(rateYears);
}

int readRateYears(EngineState& s, PlanningFile& f, int max, const char* description) {
    const int n = f.readInt();
    limit(s, n, max, "MNESC", description);
    return n;
}

// A lookup entry of 0 means that the network does not have this channel.
bool isNetworkChannel(const EngineState& s, int channel) {
    const Array1<int>& lookup = s.com04.lookup;
    return channel > 0 && static_cast<std::size_t>(channel) < lookup.size() && lookup[channel] != 0;
}

int reservoirOf(const EngineState& s, int node) {
    const Com03& c = s.com03;
    if (node <= 0 || static_cast<std::size_t>(node) >= c.nodeLookup.size()) return 0;
    const int internal = c.nodeLookup[node];
    return internal >= 1 && internal <= c.reservoirCount ? internal : 0;
}

// Relies on the demand centres being in the state before the planning files are read.
int demandCentreOf(const EngineState& s, int channel) {
    for (int k = 1; k <= s.demdsi.count; ++k)
        if (s.demdsi.channel[k] == channel) return k;
    return 0;
}

// Record i belongs to the entry whose channel it names: entry i first, then all in order.
template <class ChannelOf>
int matchEntry(int i, int count, int channel, ChannelOf channelOf) {
    // Trying the same position first matters when entries share a channel: if entries 1 and 2 both
    // have channel 40, record 2 goes to entry 2, where a plain search would give entry 1 again.
    if (i <= count && channelOf(i) == channel) return i;
    for (int k = 1; k <= count; ++k)
        if (channelOf(k) == channel) return k;
    return 0;
}

// Pads group numbers for the report names: 3 gives "03" and 12 gives "12".
std::string twoDigits(int g) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", g);
    return buffer;
}

// Each dam is one record of nine values followed by its construction schedule. Both its node and a
// nonzero alternate must be reservoirs, since the phasing uses them as indexes.
void readDams(EngineState& s, PlanningFile& f) {
    const int count = f.readInt();
    limit(s, count, 300, "MNDAM", "# OF DAMS DAM.DAT");
    Damsdi& d = s.damsdi;
    // A negative count is treated as no dams; the table has one more place than dams because
    // records count from 1.
    d.count = count < 0 ? 0 : count;
    d.dam = Array1<DamRecord>(static_cast<std::size_t>(d.count) + 1);
    Array1<int>& alternate = s.com03.alternateNode;
    if (alternate.size() < static_cast<std::size_t>(s.com03.reservoirCount) + 1)
        alternate.resize(static_cast<std::size_t>(s.com03.reservoirCount) + 1);
    for (int i = 1; i <= d.count; ++i) {
        DamRecord& r = d.dam[i];
        f.read({r.node, r.alternate, r.startYear, r.startMonth, r.endYear, r.endMonth, r.life, r.capitalCost,
                r.operatingCost});
        say(s, {" DAM.DAT", r.node, i});
        const int reservoir = reservoirOf(s, r.node);
        if (reservoir == 0) ecodataStop(" DAM NODE NUMBER IS NOT DEFINED ", " NODE NO. = ", r.node);
        // The phasing switches the alternate reservoir, so it must be one.
        if (r.alternate != 0 && reservoirOf(s, r.alternate) == 0)
            ecodataStop(" ALTERNATE NODE NUMBER IS NOT DEFINED ", " NODE NO. = ", r.alternate);
        // Stored per reservoir, so if several dams name the same node the last record read
        // decides.
        alternate[reservoir] = r.alternate;
        storeSchedule(readSchedule(s, f, "DAM.DAT", r.constructionYears), r.schedule);
    }
}

// Each set has an activation date and then one family file name per group, so the name table is
// indexed by set first and group second.
void readSets(EngineState& s, PlanningFile& f) {
    say(s, {" "});
    say(s, {" READ THE FAMMILY FILE NAMES FROM THE <DAM> FILE"});
    say(s, {" "});
    int sets = 0, groups = 0;
    // Both counts are checked before the tables are sized from them.
    f.read({sets, groups});
    limit(s, sets, 10, "MNSET", "# OF SHORT-TERM SETS DAM.DAT");
    limit(s, groups, 10, "MNGRP", "# OF ALLOCATION GROUPS DAM.DAT");
    Stfile& t = s.stfile;
    t.setCount = sets < 0 ? 0 : sets;
    t.groupCount = groups < 0 ? 0 : groups;
    t.startYear = Array1<int>(static_cast<std::size_t>(t.setCount) + 1);
    t.startMonth = Array1<int>(static_cast<std::size_t>(t.setCount) + 1);
    t.family = Array2<std::string>(static_cast<std::size_t>(t.setCount) + 1, static_cast<std::size_t>(t.groupCount) + 1);
    for (int set = 1; set <= t.setCount; ++set) {
        f.read({t.startYear[set], t.startMonth[set]});
        say(s, {"SHORT-TERM SET No:", set});
        say(s, {"Activation date: Year: ", t.startYear[set], " Month: ", t.startMonth[set]});
        for (int g = 1; g <= t.groupCount; ++g) {
            std::string& name = t.family(set, g);
            f.read({text(name, 60)});
            say(s, {"Group No:", g, " File name:", name});
        }
    }
}

// Needs the group count from readSets. Opens the reports of each group as new files under the
// location path.
void openGroupReports(EngineState& s) {
    const std::string prefix = trimRight(s.location.path);
    struct Report {
        int slot;
        const char* kind;
        const char* label;
        int file;
    };
    const Report reports[] = {{24, "sys", " OPEN FILE FILE90 ", Stunit::system},
                              {28, "res", " OPEN FILE FILE94 ", Stunit::resources},
                              {31, "pln", " OPEN FILE FILE97 ", Stunit::planning},
                              {33, "rlx", " OPEN FILE FILE99 ", Stunit::levels}};
    for (int g = 1; g <= s.stfile.groupCount; ++g)
        for (const Report& r : reports) {
            // The step of 4 keeps the four reports of one group clear of the next: group 3 has
            // units 8 above those of group 1.
            const int unit = 200 + r.file + 4 * (g - 1);
            // The unit is recorded before the option is tested, so the planning report has a
            // number even when it is not opened.
            s.stunit.unit(g, r.file) = unit;
            if (r.file == Stunit::planning && s.opt(5) != 'Y') continue;
            // The whole name is opened; only the printed text keeps to 45 characters.
            const std::string path = prefix + r.kind + twoDigits(g) + ".out";
            // The slot is per kind of report and not per group, so after the loop it holds the
            // name for the last group.
            s.comfiles[r.slot] = FileSlot{fixedWidth(path, 45), path};
            say(s, {r.label, s.comfiles[r.slot].text});
            s.units.openNew(unit, common::toHost(path));
        }
}

// Only dates and names are kept here; the phasing reads the switch files themselves, the first at
// the reset and the others when their dates are reached.
void readSwitchFiles(EngineState& s, PlanningFile& f) {
    say(s, {" "});
    say(s, {" READ THE SWITCH FILE NAMES FROM THE <DAM> FILE"});
    say(s, {" "});
    const int count = f.readInt();
    if (count > 10) mesdim(s, "10", "MNFSWI", "# OF SWITCH FILES", 10, count);
    Swfile& w = s.swfile;
    w.count = count < 0 ? 0 : count;
    for (int k = 1; k <= w.count; ++k) {
        f.read({w.startYear[k], w.startMonth[k], text(w.name[k], 60)});
        say(s, {w.startYear[k], w.startMonth[k], w.name[k]});
    }
}

[[noreturn]] void missingFile(const char* what) {
    lines({" ", what, " ENTER THE CORRECT FILENAME IN THE <DAM> FILE"});
}

void readHydropowerFiles(EngineState& s, PlanningFile& f) {
    say(s, {" "});
    say(s, {" READ THE HYDRO POWER ANALYSIS DATA FILE NAME FROM   <DAM> FILE"});
    say(s, {" "});
    const int count = f.readInt();
    if (count > 10) lines({"Number of hydropower definition files more than 10"});
    for (int k = 1; k <= count; ++k) {
        f.read({s.hydci.year[k], text(s.hydci.name[k], 40)});
        // Checked at once, so a wrong name stops the run during input and not later.
        if (!namedFileExists(s.hydci.name[k])) missingFile(" ERROR - THE HYDRO POWER ANALYSIS FILE DOES NOT EXIST");
    }
}

void readCurtailmentFiles(EngineState& s, PlanningFile& f) {
    say(s, {" "});
    say(s, {" READ THE CURTAILMENT DATA FILE NAME FROM <DAM> FILE"});
    say(s, {" "});
    const int count = f.readInt();
    if (count > 10) lines({"Number of curtailment definition files more        than 10"});
    Curti& c = s.curti;
    c.count = count < 0 ? 0 : count;
    for (int k = 1; k <= c.count; ++k) {
        // The date decides when systm loads the file, except for the first one, which inital takes
        // without a date test.
        f.read({c.startYear[k], c.startMonth[k], text(c.name[k], 40)});
        if (!namedFileExists(c.name[k])) missingFile(" ERROR - THE CURTAILMENT ANALYSIS FILE DOES NOT EXIST");
    }
}

void readAllocationControlFile(EngineState& s, PlanningFile& f) {
    say(s, {" "});
    say(s, {" READ THE ALLOCATION CONTROL CHANNEL DATA FILE NAME  FROM <DAM> FILE"});
    say(s, {" "});
    f.read({text(s.aca.name, 40)});
    // This block has a single name and no count, so a blank name stops the run as well.
    if (!namedFileExists(s.aca.name))
        missingFile(" ERROR - THE ALLOCATION CONTROL CHANNEL DATA FILE  DOES NOT EXIST");
}

// Each block is read from where the previous one ended, so the calls must keep the order of the
// file. The same character selects either the hydropower or the curtailment block, so at most one
// of those two is read; the allocation control block has a character of its own.
void readDamFile(EngineState& s) {
    PlanningFile f(s, slotDam);
    readDams(s, f);
    readSets(s, f);
    openGroupReports(s);
    readSwitchFiles(s, f);
    if (s.deb1(3) == 'Y') readHydropowerFiles(s, f);
    if (s.deb1(3) == 'C') readCurtailmentFiles(s, f);
    if (s.deb1(4) == 'Y') readAllocationControlFile(s, f);
}

// Raw escalation rates, turned into factors once every file is read.
struct Rates {
    // Outer index is the pump, plant or demand centre, counted from 1 with place 0 unused; the
    // inner vector holds its rates from the first year on.
    std::vector<std::vector<double>> pump, purification, reclamation, disbenefit, cost2, tariff;
};

void addPlantChannel(EngineState& s, int channel) {
    Chnflw& c = s.chnflw;
    // Two more than the old count: one for the new entry and one for the unused place 0. With a
    // count of 0 the size becomes 2 and the channel goes to index 1.
    c.channel.resize(static_cast<std::size_t>(c.count) + 2);
    c.channel[++c.count] = channel;
}

// The file carries no pump count; the number of pumps comes from the network, and one record is
// read for each. Records may be in another order than the pumps, as they are matched by channel.
void readPumps(EngineState& s, Rates& rates) {
    PlanningFile f(s, slotPmp);
    const int years = readRateYears(s, f, 200, "# OF ESCALATION YEARS PMP.DAT");
    Pumpsi& p = s.pumpsi;
    p.plant = Array1<PlantRecord>(static_cast<std::size_t>(p.count) + 1);
    rates.pump.assign(static_cast<std::size_t>(p.count) + 1, {});
    for (int i = 1; i <= p.count; ++i) {
        PlantRecord r;
        readPlant(f, r);
        const int k = matchEntry(i, p.count, r.channel, [&](int j) { return p.channel[j]; });
        if (k == 0) ecodataStop(" PUMP CHANNEL NUMBER IS NOT DEFINED ", " CHANNEL NO. = ", r.channel);
        // Rates are filed under the matched pump k, not under the record's position i, so that
        // they stay with the plant stored at k.
        readPlantTail(s, f, r, "PMP.DAT", years, rates.pump[static_cast<std::size_t>(k)]);
        p.plant[k] = std::move(r);
    }
}

// Here the file itself sets the number of plants, so records are stored in file order and the
// channel is only checked against the network.
void readPurification(EngineState& s, Rates& rates) {
    PlanningFile f(s, slotPur);
    const int years = readRateYears(s, f, 100, "# OF ESCALATION YEARS PUR.DAT");
    const int count = f.readInt();
    limit(s, count, 120, "MNPUR", "# OF PURIFICATION PLANTS PUR.DAT");
    Purdi& p = s.purdi;
    p.count = count < 0 ? 0 : count;
    p.plant = Array1<PlantRecord>(static_cast<std::size_t>(p.count) + 1);
    rates.purification.assign(static_cast<std::size_t>(p.count) + 1, {});
    for (int i = 1; i <= p.count; ++i) {
        PlantRecord& r = p.plant[i];
        readPlant(f, r);
        if (!isNetworkChannel(s, r.channel))
            ecodataStop(" PURIFICATION PLANT CHANNEL NO. IS NOT DEFINED", " CHANNEL NO. = ", r.channel);
        // Purification channels enter the shared list first and reclamation channels follow,
        // because ecodata reads the files in that order.
        addPlantChannel(s, r.channel);
        readPlantTail(s, f, r, "PUR.DAT", years, rates.purification[static_cast<std::size_t>(i)]);
    }
}

void readReclamation(EngineState& s, Rates& rates) {
    PlanningFile f(s, slotRec);
    const int years = readRateYears(s, f, 100, "# OF ESCALATION YEARS REC.DAT");
    const int count = f.readInt();
    limit(s, count, 5, "MNREC", "# OF RECLAMATION PLANTS REC.DAT");
    Recdi& p = s.recdi;
    p.count = count < 0 ? 0 : count;
    p.plant = Array1<Reclamation>(static_cast<std::size_t>(p.count) + 1);
    rates.reclamation.assign(static_cast<std::size_t>(p.count) + 1, {});
    for (int i = 1; i <= p.count; ++i) {
        Reclamation& r = p.plant[i];
        readPlant(f, r.plant);
        // A plant that never starts may name a channel the network does not have yet.
        if (r.plant.startYear > 0 && !isNetworkChannel(s, r.plant.channel))
            ecodataStop(" RECLAMATION PLANT CHANNEL NO. IS NOT DEFINED", " CHANNEL NO. = ", r.plant.channel);
        // Added even for a plant that never starts, so the list may contain a channel that the
        // network does not have.
        addPlantChannel(s, r.plant.channel);
        readPlantTail(s, f, r.plant, "REC.DAT", years, rates.reclamation[static_cast<std::size_t>(i)]);
        // A second record follows the plant's rates. Its third and fourth channels are the ones
        // the phasing opens and closes together with the plant's own.
        f.read({r.consumptive, r.second, r.third, r.fourth, r.value[1], r.value[2], r.value[3], r.value[4], r.value[5]});
        // The consumptive channel must belong to a demand centre; the index found is kept, so
        // later code need not search again.
        r.demandCentre = demandCentreOf(s, r.consumptive);
        if (r.demandCentre == 0)
            ecodataStop(" CONSUMPTIVE CHANNEL NO. DOES NOT MATCH DEMAND ", " CHANNEL NO. = ", r.consumptive);
    }
}

// Each return flow has a main record, twelve monthly values and then one record per linked demand.
// The main channel and the linked ones must all belong to demand centres.
void readReturnFlows(EngineState& s) {
    PlanningFile f(s, slotRet);
    const int count = f.readInt();
    limit(s, count, 10, "MNRET", "# OF RETURN FLOW RECORDS RET.DAT");
    Retfli& t = s.retfli;
    t.count = count < 0 ? 0 : count;
    t.record = Array1<ReturnFlow>(static_cast<std::size_t>(t.count) + 1);
    for (int i = 1; i <= t.count; ++i) {
        ReturnFlow r;
        int links = 0;
        f.read({r.channel, links, r.gauge, r.factor, r.a, r.b, r.e, r.h, r.lag});
        // The check precedes the loop that fills the link arrays, which uses this count as its
        // bound.
        limit(s, links, 5, "MNLNK", "# OF LINKED DEMANDS RET.DAT");
        r.linkCount = links < 0 ? 0 : links;
        r.demandCentre = demandCentreOf(s, r.channel);
        if (r.demandCentre == 0) ecodataStop(" DEMAND CHANNEL NO. DOES NOT MATCH DEMAND ", " CHANNEL NO. = ", r.channel);
        const std::vector<double> monthly = f.readValues(12);
        // The values are read from 0 to 11 and stored under months 1 to 12.
        for (int m = 1; m <= 12; ++m) r.c[m] = monthly[static_cast<std::size_t>(m - 1)];
        for (int j = 1; j <= r.linkCount; ++j) {
            f.read({r.linkChannel[j], r.linkSecond[j], r.linkShare[j]});
            r.linkCentre[j] = demandCentreOf(s, r.linkChannel[j]);
            if (r.linkCentre[j] == 0)
                ecodataStop(" RETURN FLOW CHANNEL NO. DOES NOT MATCH DEMAND ", " CHANNEL NO. = ", r.linkChannel[j]);
        }
        t.record[i] = std::move(r);
    }
}

// There are two records per demand centre, each followed by its own row of escalation rates.
// Centres are matched by channel, so the file order is free.
void readDisbenefits(EngineState& s, Rates& rates) {
    PlanningFile f(s, slotDbf);
    const int years = readRateYears(s, f, 100, "# OF ESCALATION YEARS DBF.DAT");
    Demdsi& d = s.demdsi;
    for (int i = 1; i <= d.count; ++i) {
        DemandCosts r;
        int channel = 0;
        f.read({channel, r.startYear, r.startMonth, r.endYear, r.endMonth, r.disbenefit[1], r.disbenefit[2],
                r.disbenefit[3], r.disbenefit[4]});
        const int k = matchEntry(i, d.count, channel, [&](int j) { return d.channel[j]; });
        if (k == 0) ecodataStop(" DISBENEFIT FUNCTION CHANNEL NO. IS NOT DEFINED ", " CHANNEL NO. = ", channel);
        rates.disbenefit[static_cast<std::size_t>(k)] = f.readValues(years);
        f.read({r.unused, r.cost2[1], r.cost2[2], r.cost2[3], r.cost2[4]});
        rates.cost2[static_cast<std::size_t>(k)] = f.readValues(years);
        // The new record replaces the whole entry, so the tariff, which comes from another file,
        // is carried over.
        r.tariff = d.costs[k].tariff;
        d.costs[k] = std::move(r);
    }
}

// Sets only the tariff of the matched centre and leaves its dates and disbenefit values as they
// are.
void readTariffs(EngineState& s, Rates& rates) {
    PlanningFile f(s, slotTar);
    const int years = readRateYears(s, f, 100, "# OF ESCALATION YEARS TAR.DAT");
    Demdsi& d = s.demdsi;
    for (int i = 1; i <= d.count; ++i) {
        int channel = 0;
        double tariff = 0.0;
        f.read({channel, tariff});
        const int k = matchEntry(i, d.count, channel, [&](int j) { return d.channel[j]; });
        if (k == 0) ecodataStop(" TARIFF CHANNEL NO. IS NOT DEFINED ", " CHANNEL NO. = ", channel);
        d.costs[k].tariff = tariff;
        rates.tariff[static_cast<std::size_t>(k)] = f.readValues(years);
    }
}

// Runs after the plant, disbenefit and tariff files have been read. The rate tables and the plant
// tables use the same index k, so each plant gets its own rates.
void applyEscalation(EngineState& s, const Rates& rates) {
    const int years = s.genral.planningYears;
    auto at = [](const std::vector<std::vector<double>>& v, int k) -> const std::vector<double>& {
        return v[static_cast<std::size_t>(k)];
    };
    for (int k = 1; k <= s.pumpsi.count; ++k) s.pumpsi.plant[k].escalation = cumulativeFactors(at(rates.pump, k), years);
    for (int k = 1; k <= s.purdi.count; ++k)
        s.purdi.plant[k].escalation = cumulativeFactors(at(rates.purification, k), years);
    for (int k = 1; k <= s.recdi.count; ++k)
        s.recdi.plant[k].plant.escalation = cumulativeFactors(at(rates.reclamation, k), years);
    for (int k = 1; k <= s.demdsi.count; ++k) {
        DemandCosts& c = s.demdsi.costs[k];
        c.escalation1 = cumulativeFactors(at(rates.disbenefit, k), years);
        c.escalation2 = cumulativeFactors(at(rates.cost2, k), years);
        c.tariffEscalation = cumulativeFactors(at(rates.tariff, k), years);
    }
}

}  // namespace

// Compounds yearly rates into factors for years 1 to years. Rates 0.1 and 0.2 over three years
// give 1.1, 1.32 and 1.32, because a year without a rate counts as 0.0. Surplus rates are ignored,
// and with no years the result has just the unused place 0.
Array1<double> cumulativeFactors(const std::vector<double>& rates, int years) {
    Array1<double> f(static_cast<std::size_t>(years > 0 ? years : 0) + 1);
    double factor = 1.0;
    for (int y = 1; y <= years; ++y) {
        const double r = static_cast<std::size_t>(y) <= rates.size() ? rates[static_cast<std::size_t>(y - 1)] : 0.0;
        factor *= 1.0 + r;
        f[y] = factor;
    }
    return f;
}

// The rate and cost tables for demand centres are sized here because their readers store by
// matched index and do not size them.
void ecodata(EngineState& s) {
    readDamFile(s);
    // Emptied before the plant files are read, as addPlantChannel appends; a second run would
    // otherwise add the same channels again.
    s.chnflw = Chnflw{};
    Rates rates;
    const auto centres = static_cast<std::size_t>(s.demdsi.count) + 1;
    rates.disbenefit.assign(centres, {});
    rates.cost2.assign(centres, {});
    rates.tariff.assign(centres, {});
    // Fresh cost records must exist before readDisbenefits and readTariffs fill their separate
    // parts of them.
    s.demdsi.costs = Array1<DemandCosts>(centres);
    readPumps(s, rates);
    readPurification(s, rates);
    readReclamation(s, rates);
    readReturnFlows(s);
    readDisbenefits(s, rates);
    readTariffs(s, rates);
    applyEscalation(s, rates);
}

}  // namespace yorn
