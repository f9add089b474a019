/*
 * Checks that calls are recorded in order and that scripted answers are used before the defaults.
 * One test drives a routine that knows only the Ui base and compares the whole transcript; the
 * other asks the questions directly and ends with an exception inside a busy scope.
 */
#include "vorta/platform/recording_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace vorta {
namespace {

// A routine as model code would write it, reaching the person only through Ui.
void scriptedRun(Ui& ui) {
    // Lives until the function returns, so "busy" opens the transcript and "not busy" closes it.
    BusyCursor busy(ui);
    ui.message("c:\\vorta\\data\\x.inc is missing");
    ui.errorMessage("Error reading Hydro data");
    // The test answers No, so the missing "overwritten" line proves that the answer reached the
    // routine.
    if (ui.confirm("Overwrite the scenario?")) ui.logLine("overwritten");
    ui.logLine("Reading data");
    ui.logLine("Starting Network simulation");
    ui.logLine("Finished Network Simulation");
    ui.errorLog({"Error in channel 4", "Node 9 does not exist"});
}

TEST(RecordingUi, CapturesAScriptedRun) {
    RecordingUi ui;
    ui.answerConfirm(false);
    scriptedRun(ui);
    EXPECT_THAT(ui.transcript(), ::testing::ElementsAre("busy", "message: c:\\vorta\\data\\x.inc is missing",
                                                        "error box: Error reading Hydro data",
                                                        "confirm: Overwrite the scenario? -> No", "log: Reading data",
                                                        "log: Starting Network simulation",
                                                        "log: Finished Network Simulation",
                                                        "error: Error in channel 4 | Node 9 does not exist", "not busy"));
    EXPECT_THAT(ui.messages(), ::testing::ElementsAre("c:\\vorta\\data\\x.inc is missing", "Error reading Hydro data"));
    EXPECT_TRUE(ui.logIsRed());
    // The three progress lines are gone from the log because errorLog replaced them; the
    // transcript still has them.
    EXPECT_THAT(ui.log(), ::testing::ElementsAre("Error in channel 4", "Node 9 does not exist"));
    ui.logClear();
    ui.logLine("next run");
    EXPECT_TRUE(ui.logIsRed());  // it stays red
    EXPECT_EQ(ui.busyDepth(), 0);
}

TEST(RecordingUi, AnswersFromTheScriptThenDefaults) {
    RecordingUi ui;
    int edited = 0;
    ui.answerConfirmCancel(Answer::Cancel).answerFile("c:\\in\\a.txt").answerModal(false);
    ui.onModal("TfrmChannels", [&] {
        ++edited;
        return true;
    });
    EXPECT_EQ(ui.confirmCancel("Save changes?"), Answer::Cancel);
    // The one scripted answer was used by the question before, so this one gets the default.
    EXPECT_EQ(ui.confirmCancel("Save changes?"), Answer::Yes);
    EXPECT_EQ(ui.chooseFile("Open", "*.txt"), "c:\\in\\a.txt");
    EXPECT_EQ(ui.chooseFolder("Folder"), "");
    // This window has no action and takes the queued false; the next one has an action, whose
    // result counts.
    EXPECT_FALSE(ui.runModal("TformGlblSc"));
    EXPECT_TRUE(ui.runModal("TfrmChannels"));
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(ui.transcript().back(), "modal: TfrmChannels -> OK");

    // The hourglass goes back however the scope ends.
    try {
        BusyCursor busy(ui);
        throw std::runtime_error("x");
    } catch (const std::runtime_error&) {
    }
    // A depth of 0 shows that endBusy ran while the exception unwound the scope.
    EXPECT_EQ(ui.busyDepth(), 0);
}

}  // namespace
}  // namespace vorta
