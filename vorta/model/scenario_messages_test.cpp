/*
 * Runs each message routine against a recording Ui and compares the transcript line it leaves,
 * which pins both the wording and the kind of box.
 */
#include "vorta/model/scenario_messages.h"

#include <gtest/gtest.h>

#include <string>

#include "vorta/platform/recording_ui.h"

namespace vorta {
namespace {

TEST(ScenarioMessages, TextsAndBoxKinds) {
    struct Case {
        void (*routine)(Ui&);
        const char* transcript;
    };
    const Case cases[] = {
        {WarnDeadStorage,
         "confirm: The reservoir dead storage is > the full supply capacity and will be set to zero -> Yes"},
        {WarnRainfallExcess,
         "error box: Monthly rainfall in excess of 1 000 mm. Possible error. Please check rainfall records."},
        {ErrorChannelData, "error box: Error reading Channel data. Check number of channels"},
        {ErrorHydroData, "error box: Error reading Hydro data"},
        {ErrorDamData, "error box: Error reading Dam data"},
        {ErrorDiffuseData, "error box: Error reading Diffuse distibution data"},
        {ErrorYieldData, "error box: Error with Yield distribution and assurance data"},
    };
    for (const Case& c : cases) {
        // A new recorder per case keeps earlier boxes out of the count, so a size of 1 means this
        // routine raised one box.
        RecordingUi ui;
        c.routine(ui);
        // ASSERT ends the test here, before entry 0 of an empty transcript could be read.
        ASSERT_EQ(ui.transcript().size(), 1u) << c.transcript;
        EXPECT_EQ(ui.transcript()[0], c.transcript);
    }
}

}  // namespace
}  // namespace vorta
