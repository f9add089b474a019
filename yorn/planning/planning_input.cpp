/*
 * Ties unit 15 to the lifetime of one reader object: the constructor opens it and the destructor
 * closes it, also when a stop is thrown meanwhile.
 */
#include "yorn/planning/planning_input.h"

#include "common/paths.h"
#include "yorn/engine/fixed_text.h"
#include "yorn/engine/state.h"

namespace yorn {

PlanningInput::PlanningInput(EngineState& s, const std::filesystem::path& hostPath)
    : s_(s), f_(s.units.openOld(planningUnit, hostPath)) {}

PlanningInput::~PlanningInput() { s_.units.close(planningUnit); }

void PlanningInput::read(const InList& items) { f_.readList(items).orStop(); }

int PlanningInput::readInt() {
    int n = 0;
    read({n});
    return n;
}

std::vector<double> PlanningInput::readReals(int n) {
    // A zero or negative n gives an empty vector, but the read below is still made.
    std::vector<double> v(static_cast<std::size_t>(n > 0 ? n : 0));
    InList items;
    for (double& x : v) items.add(x);
    read(items);
    return v;
}

std::filesystem::path listedFile(const std::string& name) { return common::toHost(trimRight(name)); }

}  // namespace yorn
