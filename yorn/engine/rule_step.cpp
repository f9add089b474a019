/*
 * Copies the current calendar month's rule levels out of the working table, and turns evaporation
 * and rain depths into flows, both from the water area that one curve lookup gives for the level.
 */
#include "yorn/engine/rule_step.h"

#include "yorn/engine/month_services.h"
#include "yorn/engine/state.h"
#include "yorn/engine/table_lookup.h"
#include "yorn/engine/trace.h"

namespace yorn {

namespace {
// Water-surface area at a level, km2, from the evaporating-area curve.
double surfaceArea(const EngineState& s, double level, int r) {
    const Com03& c = s.com03;
    return find(level, &c.elevation(r, 0), &c.evaporatingArea(r, 0), c.points[r]);
}
}  // namespace

void rsrule(EngineState& s) {
    track(s, "RSRULE");
    const int zones = s.com15.zoneCount;
    const int reservoirs = s.com03.reservoirCount;
    Cor15& c = s.cor15;
    c.month.resize(static_cast<std::size_t>(reservoirs) + 1, static_cast<std::size_t>(zones) + 1);
    const int m = s.time.calendarMonth;
    for (int z = 1; z <= zones; ++z)
        for (int r = 1; r <= reservoirs; ++r) c.month(r, z) = c.working(r, m, z);
}

void evapor(const EngineState& s, double level, int reservoir, double seconds, double& evaporation) {
    const double area = surfaceArea(s, level, reservoir);
    // One mm on one km2 is 1000 m3, so 100 mm from 2 km2 over 1.0E6 seconds is 0.2 m3/s.
    evaporation = area * s.com03.evaporation(reservoir, s.time.calendarMonth) * 1000.0 / seconds;
}

void rainvl(const EngineState& s, double level, int reservoir, double seconds, double& rainfall) {
    const double area = surfaceArea(s, level, reservoir);
    const double rain = s.cor19.rainfall[reservoir];
    // Rain on the water counts in full, rain on the rest of the fixed area only by the runoff
    // ratio.
    rainfall = area * rain * 1000.0 / seconds +
               (s.com03.fixedArea[reservoir] - area) * rain * s.cor19.runoffRatio[reservoir] * 1000.0 / seconds;
}

}  // namespace yorn

namespace yorn {
// Without the yorn:: prefix this member would call itself.
void MonthServices::rsrule(EngineState& s) { yorn::rsrule(s); }
}  // namespace yorn
