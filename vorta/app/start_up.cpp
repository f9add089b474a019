/*
 * Brings the model, the form and the national tables to the state of a fresh session.
 */
#include "vorta/app/start_up.h"

#include "common/paths.h"

namespace vorta {

void startUp(Model& m, TMainForm& form, DataModule& tables) {
    // Runs first, so that the values set below replace whatever it leaves in them.
    form.FormCreate();
    m.NewProjectDefaults = false;
    m.HydrologyRead = false;
    fillFixedTables(m);
    m.PlotMaxValue = m.PlotMinValue = m.PlotScalar3 = m.PlotScalar4 = 0;
    m.RunCount = 0;

    m.DataDrive = kDefaultDataDrive;
    m.DataFolder = kDefaultDataFolder;
    m.NationalHydroFolder = kDefaultNationalHydroFolder;
    m.NationalReserveFolder = kDefaultNationalReserveFolder;
    // Plain joining: "c:\" and "vorta\data" give "c:\vorta\data", so the drive must keep its
    // backslash.
    m.NationalTablePath = m.DataDrive + m.DataFolder;
    for (Table* t : tables.nationalTables()) {
        // Closed before the folder changes, so that no table stays open on the old one.
        t->close();
        t->setFolder(common::toHost(m.NationalTablePath));
    }

    m.ScenarioModified = false;
    m.NewProjectFlag = false;
    m.NewProjectDefaults = false;
    m.EcoAltOption[0] = false;
    m.DailyMode = false;
}

}  // namespace vorta
