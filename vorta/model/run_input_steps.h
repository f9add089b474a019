#pragma once
// The parts of loading a run's inputs that other parts of the program supply: reserve
// requirements, crop areas and factors, the water-use table and monthly distributions, the
// groundwater data, and the main menu's items that a load makes available. Each does nothing
// here, so the load runs (and is tested) before the real steps exist.

#include <string>

namespace vorta {

struct Model;
class DataModule;
class Ui;

class RunInputSteps {
public:
    virtual ~RunInputSteps() = default;

    virtual void ReadReserveRequirements(Model&, DataModule&, Ui&) {}
    virtual void ReadCropAreas(Model&, DataModule&, Ui&) {}
    virtual void ReadCropFactors(Model&, DataModule&, Ui&) {}
    virtual void ReadWaterUseDB(Model&, DataModule&, Ui&) {}
    virtual void ReadMonthlyDistributions(Model&, DataModule&, Ui&) {}
    virtual void ReadGWParameters(Model&, DataModule&, Ui&) {}
    virtual void ReadGWInputData(Model&, DataModule&, Ui&) {}

    // Enables a main-menu item by the id the old form gave it ("Output1").
    virtual void enableMenuItem(const std::string&) {}
};

}  // namespace vorta
