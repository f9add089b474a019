/*
 * Connects the engine's planning interface to the free functions that do the work, and answers two
 * small queries directly from the state. Nothing is stored in the object itself, since each call
 * is given the state it works on.
 */
#include "yorn/planning/planning.h"

#include <memory>

#include "yorn/engine/state.h"
#include "yorn/planning/curtailment_file.h"
#include "yorn/planning/growth_file.h"
#include "yorn/planning/history_file.h"
#include "yorn/planning/phasing.h"
#include "yorn/planning/planning_data.h"
#include "yorn/planning/planning_date.h"
#include "yorn/planning/switch_file.h"

namespace yorn {

// The yorn:: prefix is needed in these forwarders: without it the name would find the member
// itself.
void Planning::ecodata(EngineState& s) { yorn::ecodata(s); }
void Planning::gthdata(EngineState& s) { yorn::gthdata(s); }
void Planning::inital(EngineState& s) { yorn::inital(s); }
void Planning::systm(EngineState& s, int& flag) { yorn::systm(s, flag); }
bool Planning::stpdat(const EngineState& s, int year, int month) const { return yorn::stpdat(s, year, month); }
bool Planning::exstt(const EngineState& s, int startYear, int startMonth, int endYear, int endMonth) const {
    return yorn::exstt(s, startYear, startMonth, endYear, endMonth);
}
void Planning::rdswit(EngineState& s, int n) { yorn::rdswit(s, n); }
void Planning::cread(EngineState& s, int n) { yorn::cread(s, n); }
void Planning::histry(EngineState& s) { yorn::histry(s); }

int Planning::groupCount(const EngineState& s) const { return s.stfile.groupCount; }

// Series 1 and 2 have their own tables and any other number uses the third. A gauge or year
// outside the table gives 1.0, which leaves a multiplied value unchanged.
double Planning::gaugeFactor(const EngineState& s, int gauge, int series) const {
    const Growth& g = s.growth;
    const Array2<double>& table = series == 1 ? g.gauge1 : series == 2 ? g.gauge2 : g.gauge3;
    const int year = s.genral.yearIndex;
    if (gauge < 1 || year < 1 || static_cast<std::size_t>(gauge) >= table.rows() ||
        static_cast<std::size_t>(year) >= table.cols())
        return 1.0;
    return table(gauge, year);
}

// Replaces whatever service the state held before.
void installPlanning(EngineState& s) { s.services.planning = std::make_shared<Planning>(); }

}  // namespace yorn
