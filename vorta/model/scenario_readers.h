#pragma once
// The table readers that the scenario reader calls but that belong to the simulation's data
// (restriction rules, reserves, crop factors, growth, forestry, release-to-reserve, irrigation,
// alien vegetation, groundwater). Each does nothing here; the program plugs in a subclass that
// overrides a member as its reader is built, so the reader's order of calls stays in one place.

namespace vorta {

struct Model;
class DataModule;
class Ui;

class ScenarioReaders {
public:
    virtual ~ScenarioReaders() = default;

    // After the hydrology table has overridden the node hydrology.
    virtual void ReadReserveDataBase(Model&, DataModule&, Ui&) {}
    // Before the release rows of input.txt.
    virtual void ReadAcocksCropFactors(Model&, DataModule&, Ui&) {}
    // With "Future scenarios" ticked, after input.txt is closed.
    virtual void ReadFutureGrowth(Model&, DataModule&, Ui&) {}
    // The last readers, in this order, around the table readers of the scenario tables.
    virtual void ReadCurtailmentsDB(Model&, DataModule&, Ui&) {}
    virtual void ReadForestryData(Model&, DataModule&, Ui&) {}
    virtual void ReadReleaseReserveDB(Model&, DataModule&, Ui&) {}
    virtual void ReadWQTData(Model&, DataModule&, Ui&) {}
    // Only with "Alien Veg" ticked.
    virtual void ReadAlienVegData(Model&, DataModule&, Ui&) {}
    virtual void ReadGWModule(Model&, DataModule&, Ui&) {}
};

}  // namespace vorta
