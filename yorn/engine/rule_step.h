#pragma once
// The month's rule-curve levels, and a reservoir's evaporation and rainfall at a water level
// as flow rates (m3/s).

namespace yorn {

struct EngineState;

void rsrule(EngineState& s);
void evapor(const EngineState& s, double level, int reservoir, double seconds, double& evaporation);
void rainvl(const EngineState& s, double level, int reservoir, double seconds, double& rainfall);

}  // namespace yorn
