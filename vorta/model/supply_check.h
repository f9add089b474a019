#pragma once
// The check of the supply definitions against the network: a channel can be supplied only from
// a node upstream of its start.

#include "vorta/model/ops_error_screen.h"

namespace vorta {

struct Model;
class DataModule;
class Ui;

// For every supplied channel and supply slot 1..5: a supplying node other than 0 and the
// channel's own from node must have the from node in its row of DownstreamNodes. A slot that
// fails is emptied (supplying and control node 0), because the simulation cannot draw on a node
// that does not lie upstream, and is listed in the error window, which is shown modally when any
// slot failed. Releases is rewritten in every case. ScenarioModified is left as it is, so
// input.txt keeps the entries until something else writes it.
void CheckSupplyConnectivity(Model& m, DataModule& tables, Ui& ui, TformOpsError& window);

}  // namespace vorta
