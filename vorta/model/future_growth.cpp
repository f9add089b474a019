/*
 * Loads the growth of demands for a planning run from two sources: one text file per node and one
 * database table. loadPlanningGrowth decides which are read; the files come first, and the table
 * follows only for the option "Fixed". Both readers put their arrays at the no-growth value before
 * they touch the disk, so whatever fails later leaves a usable default. Failures are reported
 * through the Ui and do not reach the caller as the IoError or TableError they began as.
 */
#include "vorta/model/future_growth.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "common/paths.h"
#include "vorta/model/data_module.h"
#include "vorta/model/model.h"
#include "vorta/platform/io_error.h"
#include "vorta/platform/table.h"
#include "vorta/platform/text_reader.h"
#include "vorta/platform/ui.h"

namespace vorta {

namespace {

constexpr double kNoGrowth = 100.0;
// The planning grid shows 24 years; the arrays hold at least as many.
constexpr int kGridYears = 24;

// The column count, not the last year: one is added because years are used from 1 and column 0
// exists too. With 30 future years and 3 run years it is 31.
std::size_t growthYears(const Model& m) {
    return static_cast<std::size_t>(std::max({m.FutureYears, m.NumYears, kGridYears})) + 1;
}

// The FutureDemands fields of each fixed-rate array.
struct FixedRate {
    const char* field;
    // A pointer to member, so one static table serves whichever Model is passed in.
    Array1<double> Model::*rate;
};
constexpr FixedRate kFixedRates[] = {
    {"Rural", &Model::FutureGrowthRural},     {"Strategic", &Model::FutureGrowthStrat},
    {"Industrial", &Model::FutureGrowthInd},  {"Mining", &Model::FutureGrowthMining},
    {"Urban", &Model::FutureGrowthUrban},     {"Irrigation", &Model::FutureGrowthIrr},
    {"Imports", &Model::FutureGrowthImports}, {"Exports", &Model::FutureGrowthExports},
    {"Yield", &Model::FutureGrowthYield},
};

// One node's file. Each year line is stored only once all its ten numbers are read, so a line
// that fails leaves the whole year at 100.
void readGrowthFile(Model& m, int node, const std::string& path) {
    TextReader r(common::toHost(path));
    r.readLn();
    std::array<Array2<double>*, 9> arrays = userGrowthArrays(m);
    for (int y = 1; y <= m.FutureYears; ++y) {
        std::array<double, 9> values{};
        // An early end of the file is no error: the function returns without a message and the
        // remaining years keep their 100.
        if (r.seekEof()) return;
        r.readInt();  // the year: no reader keeps it
        for (double& v : values) {
            if (r.seekEof()) return;
            v = r.readReal();
        }
        r.readLn();
        // The order of userGrowthArrays decides which column lands where, so it must match the
        // file's columns.
        for (std::size_t k = 0; k < arrays.size(); ++k) (*arrays[k])(node, y) = values[k];
    }
}

}  // namespace

std::array<Array2<double>*, 9> userGrowthArrays(Model& m) {
    return {&m.UserGrowthRural,   &m.UserGrowthStrategic, &m.UserGrowthIndustrial,
            &m.UserGrowthMining,  &m.UserGrowthUrban,     &m.UserGrowthImports,
            &m.UserGrowthExports, &m.UserGrowthIrrigation, &m.UserGrowthYield};
}

void sizeUserGrowth(Model& m, int n) {
    const std::size_t rows = static_cast<std::size_t>(std::max(n, 0)) + 5;
    const std::size_t cols = growthYears(m);
    for (Array2<double>* a : userGrowthArrays(m)) {
        // Taken before the resize, since afterwards kept and new cells can no longer be told
        // apart.
        const std::size_t oldRows = a->rows(), oldCols = a->cols();
        a->resize(rows, cols);
        for (std::size_t i = 0; i < rows; ++i)
            for (std::size_t j = 0; j < cols; ++j)
                if (i >= oldRows || j >= oldCols) (*a)(static_cast<std::ptrdiff_t>(i), static_cast<std::ptrdiff_t>(j)) = kNoGrowth;
    }
}

void ReadFutureGrowth(Model& m, Ui& ui) {
    sizeUserGrowth(m, m.NodeCount);
    // Sizing keeps old cells, so the fill is needed to clear the percentages of an earlier read.
    for (Array2<double>* a : userGrowthArrays(m)) a->fill(kNoGrowth);
    for (int node = 1; node <= m.NodeCount; ++node) {
        // A node name that would leave the Future folder is never opened.
        if (!common::isSafeName(m.NodeNames[node])) {
            try {
                // Called for the text of the NameError it throws, which becomes the message.
                common::safeName(m.NodeNames[node]);
            } catch (const common::NameError& e) {
                ui.message(e.what());
            }
            continue;
        }
        const std::string path = m.ScenarioFolder + "\\Future\\" + m.NodeNames[node] + ".FGR";
        // The try is inside the loop so that one bad file costs only its own node.
        try {
            readGrowthFile(m, node, path);
        } catch (const IoError&) {
            ui.message(path + " is missing");
        }
    }
}

void SaveFutureFixedGrowth(Model& m, DataModule& tables, Ui& ui) {
    const std::size_t rows = static_cast<std::size_t>(std::max(m.NodeCount, 0)) + 5;
    for (const FixedRate& f : kFixedRates) {
        (m.*f.rate).resize(rows);
        (m.*f.rate).fill(0.0);
    }
    Table& t = tables.table("FutureDemands");
    // Remembered so that a table the caller had open is left open, though its current row may have
    // moved.
    const bool wasOpen = t.isOpen();
    try {
        t.open();
    } catch (const TableError&) {
        ui.message(m.ScenarioFolder + "\\" + t.def().file() + " is missing");
        return;
    }
    if (!t.isEmpty()) {
        t.first();
        for (int node = 1; node <= m.NodeCount; ++node) {
            // Rows are matched to nodes by position; the table's node names are not compared. If
            // the rows run out, the last one is read again for the remaining nodes.
            if (node > 1) t.next();
            for (const FixedRate& f : kFixedRates) (m.*f.rate)[node] = t.field(f.field).asFloatOr0();
        }
    }
    if (!wasOpen) t.close();
}

void loadPlanningGrowth(Model& m, DataModule& tables, Ui& ui) {
    if (!m.Planning) return;
    ReadFutureGrowth(m, ui);
    // The comparison is case-sensitive. With another option the rates are neither loaded nor
    // reset.
    if (m.PlanningOption == "Fixed") SaveFutureFixedGrowth(m, tables, ui);
}

}  // namespace vorta
