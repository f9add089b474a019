#include "vorta/simulation/channel_losses.h"

#include <algorithm>

#include "vorta/model/model.h"
#include "vorta/simulation/simulation.h"

namespace vorta {

namespace {
// A loss takes water the node holds: never more, never a negative amount.
void takeLoss(Model& m, int month, double& available, double loss) {
    const double taken = std::min(std::max(loss, 0.0), std::max(available, 0.0));
    available -= taken;
    m.ChannelFlow(m.CurrentChannel, month) = taken;
    m.ChannelDeficit(m.CurrentChannel, month) = 0.0;
}
}  // namespace

void ChannelLossPercent(Simulation& sim, int, int month, double& available) {
    Model& m = sim.model();
    // As a fraction first, so 100 % is exactly all of it.
    takeLoss(m, month, available, available * (m.ChannelScenario[m.CurrentChannel] / 100.0));
}

void ChannelLossFixed(Simulation& sim, int, int month, double& available) {
    Model& m = sim.model();
    const int c = m.CurrentChannel;
    takeLoss(m, month, available, m.ChannelDemandSeries(c, month) * m.ChannelScenario[c]);
}

}  // namespace vorta
