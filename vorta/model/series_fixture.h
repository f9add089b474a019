#pragma once
// FX-MINI3 with its series on disk: the hydro folder copied from testdata/scenarios/mini3/hydro
// into a folder of the test's own, an output folder with the scenario's folder under it, and
// the data folder at testdata/series. For tests only.

#include <filesystem>
#include <string>

#include "vorta/model/mini3_fixture.h"
#include "vorta/model/model.h"
#include "vorta/platform/test_files.h"
#include "vorta/platform/test_folder.h"

namespace vorta::testing {

struct Mini3OnDisk {
    explicit Mini3OnDisk(const std::string& name) : dir(name) {
        buildMini3(m);
        std::filesystem::copy(std::filesystem::path(TESTDATA_DIR) / "scenarios/mini3/hydro", hydro());
        std::filesystem::create_directories(dir / "Output" / "Base");
        m.HydroFolder = hydro().string() + "/";
        m.OutputFolder = (dir / "Output").string() + "/";
        m.ScenarioName = "Base";
        m.ScenarioOutputFolder = m.OutputFolder + "Base";
        m.ScenarioFolder = (dir / "Input" / "Base").string();
        m.DataDrive = "";
        m.DataFolder = series().string();
    }
    std::filesystem::path hydro() const { return dir / "hydro"; }
    std::filesystem::path scenarioOutput() const { return dir / "Output" / "Base"; }
    std::filesystem::path output() const { return dir / "Output"; }
    static std::filesystem::path series() { return std::filesystem::path(TESTDATA_DIR) / "series"; }

    TestFolder dir;
    Model m;
};

}  // namespace vorta::testing
