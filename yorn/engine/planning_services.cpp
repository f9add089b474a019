/*
 * Fills the channel and reservoir flags up to the counts in the state, so both counts must be set
 * before inital runs.
 */
#include "yorn/engine/planning_services.h"

#include "yorn/engine/state.h"

namespace yorn {

void PlanningServices::inital(EngineState& s) {
    auto& flags = s.com15.inService;
    // Numbering starts at 1, so 12 channels need 13 entries; a longer array is not shrunk.
    if (flags.size() < static_cast<std::size_t>(s.com04.channelCount + 1)) flags.resize(s.com04.channelCount + 1);
    for (int k = 1; k <= s.com04.channelCount; ++k) flags[k] = 1;
    auto& present = s.com03.present;
    if (present.size() < static_cast<std::size_t>(s.com03.reservoirCount + 1))
        present.resize(s.com03.reservoirCount + 1);
    // Entries past the count keep their old values.
    for (int r = 1; r <= s.com03.reservoirCount; ++r) present[r] = 1;
}

void PlanningServices::clear(EngineState& s) {
    for (int k = 0; k < 50; ++k) s.units.console().writeLine("  ");
}

}  // namespace yorn
