/*
 * Loads one curtailment definition file into s.curtr, replacing the definition held there, and
 * echoes it to the dat unit when option 6 is Y and that unit is open. The file gives two counts, a
 * channel and row pair per channel, the factor rows, then a line of sequences per planning year.
 * The counts size the tables and limit the row numbers, so they come first. s.genral.planningYears
 * must be set before the call, as it decides how many sequence lines are read.
 */
#include "yorn/planning/curtailment_file.h"

#include "yorn/engine/dimension_check.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/state.h"
#include "yorn/engine/unit_numbers.h"
#include "yorn/planning/network_index.h"
#include "yorn/planning/planning_input.h"

namespace yorn {

namespace {

void echo(EngineState& s) {
    const Curtr& c = s.curtr;
    OutputFile& dat = s.units.out(unit::dat);
    dat.writeLine(" Induced curtailments data");
    dat.writeList({c.channelCount, c.rowCount});
    for (int k = 1; k <= c.channelCount; ++k) dat.writeList({c.channel[k], c.row[k]});
    for (int r = 1; r <= c.rowCount; ++r) dat.write("(I6,50F5.2)", OutList{r}.add(c.factor[r], 1, Curtr::columns));
    // Row 0 is unused, so rows() is one more than the number of planning years.
    for (int y = 1; y < static_cast<int>(c.sequences.rows()); ++y)
        dat.write("(I6,50I5)", OutList{y}.add(c.sequences[y], 1, Curtr::columns));
}

}  // namespace

void cread(EngineState& s, int n) {
    const std::string& name = s.curti.name[n];
    OutputFile& con = s.units.console();
    con.writeList({" Reading curtailment analysis definition file "});
    con.writeList({" Number:   ", n});
    con.writeList({" Filename: ", fixedWidth(name, 40)});

    PlanningInput f(s, listedFile(name));
    int channels = 0, rows = 0;
    f.read({channels, rows});
    if (channels > 100) mesdim(s, "100", "MNCCH", "# OF CURTAILED CHANNELS CURTAILMENT FILE", 100, channels);
    if (rows > 10) mesdim(s, "10", "MNCRW", "# OF CURTAILMENT ROWS CURTAILMENT FILE", 10, rows);
    Curtr& c = s.curtr;
    // A negative count becomes 0, which leaves just the unused element 0 and skips the loops
    // below.
    c.channelCount = channels < 0 ? 0 : channels;
    c.rowCount = rows < 0 ? 0 : rows;
    c.channel = Array1<int>(static_cast<std::size_t>(c.channelCount) + 1);
    c.row = Array1<int>(static_cast<std::size_t>(c.channelCount) + 1);
    c.factor = Array2<double>(static_cast<std::size_t>(c.rowCount) + 1, Curtr::columns + 1);
    const int years = s.genral.planningYears < 0 ? 0 : s.genral.planningYears;
    c.sequences = Array2<int>(static_cast<std::size_t>(years) + 1, Curtr::columns + 1);

    for (int k = 1; k <= c.channelCount; ++k) {
        f.read({c.channel[k], c.row[k]});
        // Index 0 means the network has no such channel.
        if (channelIndex(s, c.channel[k]) == 0)
            planningStop(" *** ERROR *** : SUBR. CREAD ", " CURTAILED CHANNEL NO. IS NOT DEFINED ", " CHANNEL NO. = ",
                         c.channel[k]);
        // The number points into factor, whose rows are 1 to rowCount: with two rows, a 3 stops
        // the run.
        if (c.row[k] < 1 || c.row[k] > c.rowCount)
            planningStop(" *** ERROR *** : SUBR. CREAD ", " CURTAILMENT ROW IS NOT DEFINED ", " CHANNEL NO. = ",
                         c.channel[k]);
    }
    // Takes the leading number of the factor and sequence lines, which is then ignored; the lines
    // are stored by their position in the file.
    int label = 0;
    for (int r = 1; r <= c.rowCount; ++r) {
        auto row = c.factor[r];
        f.read(InList{label}.add(row, 1, Curtr::columns));
    }
    for (int y = 1; y <= years; ++y) {
        auto list = c.sequences[y];
        f.read(InList{label}.add(list, 1, Curtr::columns));
    }
    if (s.opt(6) == 'Y' && s.units.isOpen(unit::dat)) echo(s);
}

}  // namespace yorn
