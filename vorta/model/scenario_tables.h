#pragma once
// The scenario's tables beside input.txt: pointing them at the open scenario, and the writers and
// readers of the single tables that belong to the scenario data.
// Writers empty the table and append one row per node (or per list entry) in number order;
// readers take row k for node (or list entry) k without matching a key. A table that is missing
// raises the table's error naming its file; the command that called the routine shows it.

namespace vorta {

struct Model;
class DataModule;
class Ui;

// Closes the 32 scenario tables and points them at ScenarioFolder; they stay closed until a
// reader or an editor opens them. The national tables are not touched.
void AssignScenarioTables(Model& m, DataModule& tables);

// Releases: one row per release-to-demand channel, in the order of ReleaseChannels.
void WriteReleasesDB(Model& m, DataModule& tables);
// Hydrology: one row per node from the node arrays.
void RefreshHydrologyDatabase(Model& m, DataModule& tables);
// NODES: one row per node from the node arrays and channel slots.
void RefreshNodesDatabase(Model& m, DataModule& tables);
// StartStorage: one row per node with the start settings the model holds. A node that has none
// yet (start year 0) gets the defaults of a new node, which the model takes on as well: the
// run's start year, month 1, start storage = full supply capacity.
void RefreshStartstorage(Model& m, DataModule& tables);

// StartStorage into NodeStartYear, NodeStartMonth, NodeStartMonthIndex and NodeStartStorage.
// Nodes beyond the table's rows get the defaults of a new node, with month index 1.
void ReadStartStorageDB(Model& m, DataModule& tables);
// UrbanArea into NodeUrbanArea and NodeImperviousPct; nodes without a row keep 0.
void ReadUrbanAreasDB(Model& m, DataModule& tables);
// TargetDraft into YieldChannels and TargetDrafts, then TargetDraftCount. A row whose yield
// channel lies outside the channel arrays is skipped and named in the red log.
void ReadTargetDRaftDB(Model& m, DataModule& tables, Ui& ui);
// RelToDam into the rules of the release-to-dam channels, by their position in the list. A row
// whose control node lies outside the node arrays is skipped and named in the red log.
void ReadDamReleaseDB(Model& m, DataModule& tables, Ui& ui);

}  // namespace vorta
