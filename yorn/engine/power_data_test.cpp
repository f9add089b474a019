/*
 * Runs powdata, enercrv and output on small f07.dat files and checks the stored plant, its head
 * table, the stops, the warnings and the listing. The fixture's state carries the plant from one
 * call to the next, so each test calls powdata before enercrv. Tests that need other heads rewrite
 * the file through heads, and the stop tests catch the message lines through stopOf.
 */
#include "yorn/engine/power_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "yorn/engine/channel_limits.h"
#include "yorn/engine/limit_files_test_support.h"

namespace yorn {
namespace {

using testing::LimitFiles;

class PowerFiles : public LimitFiles {
protected:
    // Position 1 in com05, not a channel number; the reference is only good until powdata replaces
    // the plant array.
    PowerPlant& plant() { return state.comr5.plant[1]; }
    // f07.dat with its plant's heads b2, b3, b4 (and efficiency a3) replaced.
    void heads(const char* b2, const char* b3, const char* b4, const char* a3 = "0.9") {
        // The field widths repeat powdata's format: 36 for the name, then sixes, with a last field
        // of 7. A longer number would shift every field after it.
        char line1[80], line2[80];
        std::snprintf(line1, sizeof line1, "%-36s%6d%6s%6s%6s%6d\n", "POWER PLANT ONE", 5, "100.", "90.", a3, 1);
        std::snprintf(line2, sizeof line2, "%6s%6s%6s%6s%7s\n", "0.", b2, b3, b4, "0.");
        // The power curve is flat at 1 for head ratios 0 to 2, so c drops out of the results. The
        // tailwater curve has no points but keeps its two blank rows, and the record with channel
        // 0 ends the list.
        write(7, std::string(line1) + line2 + "     2     0\n    0.    2.\n    1.    1.\n     0     1\n\n\n" +
                     std::string(36, ' ') + "     0\n\n");
    }
};

TEST_F(PowerFiles, ReadsThePlantAndItsCurves) {
    powdata(state);
    const PowerPlant& p = plant();
    EXPECT_TRUE(p.defined);
    // The name keeps its padding: 15 letters and spaces plus 21 blanks make the 36 columns read.
    EXPECT_EQ(p.name, "POWER PLANT ONE" + std::string(21, ' '));
    EXPECT_EQ(p.C(), 90.0);
    EXPECT_EQ(p.a1, 100.0);
    EXPECT_EQ(p.reportSwitch, 1);
    EXPECT_EQ(p.Hr(), 100.0);
    EXPECT_EQ(p.Hmax(), 120.0);
    EXPECT_EQ(p.Hmin(), 80.0);
    EXPECT_EQ(p.curvePoints, 2);
    EXPECT_EQ(p.tailwaterKind, 1);
    EXPECT_EQ(p.tailwaterPoints, 2);
    EXPECT_DOUBLE_EQ(p.tailwater(50.0), 51.0);
    // An empty console shows that the record found its channel and that no plant was left without
    // data.
    EXPECT_EQ(console.str(), "");
}

TEST_F(PowerFiles, HeadTableOfTheReferencePlant) {
    powdata(state);
    enercrv(state);
    const PowerPlant& p = plant();
    // 90 / (0.9 x 100) is 1, so what remains is the single-precision 101.916 widened to double;
    // the next check shows how near that is to the decimal value.
    EXPECT_NEAR(p.Qr(), 101.91600036621094, 1e-12);
    EXPECT_NEAR(p.Qr(), 101.916, 1.0e-6);
    const double heads[] = {80, 85, 90, 95, 100};
    for (int j = 1; j <= 5; ++j) EXPECT_DOUBLE_EQ(p.head[j], heads[j - 1]) << j;
    // Four steps of 5 lead up to the reference head, which leaves six steps of 20 / 6 to reach
    // 120.
    for (int j = 6; j <= 11; ++j) EXPECT_NEAR(p.head[j], 100.0 + (j - 5) * 20.0 / 6.0, 1e-12) << j;
    // At the lowest head the ratio is 0.8, and 0.8 to the power 1.5 is 0.71554.
    EXPECT_NEAR(p.capacityFactor[1], 0.7155417527999328, 1e-15);
    EXPECT_DOUBLE_EQ(p.capacityFactor[11], 1.1111111111111112);
    EXPECT_NEAR(p.energyCoefficient[5], 0.8830800666632888, 1e-15);
    EXPECT_DOUBLE_EQ(p.A(100.0), p.energyCoefficient[5]);
    EXPECT_DOUBLE_EQ(p.EC(80.0), p.capacityFactor[1]);
}

TEST_F(PowerFiles, ReferenceHeadIsAlwaysATablePoint) {
    // The cases take each path for the step count: reference head at the top, 39.9 / 4 truncated
    // to 9, 0.5 / 4 raised from 0 to 1, and reference head at the bottom.
    struct Case {
        const char *b2, *b3, *b4;
        int below;  // table points up to the reference head, less one
    } cases[] = {{"120.", "120.", "80.", 10}, {"119.9", "120.", "80.", 9}, {"80.5", "120.", "80.", 1},
                 {"80.", "120.", "80.", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.b2);
        heads(c.b2, c.b3, c.b4);
        powdata(state);
        enercrv(state);
        const PowerPlant& p = plant();
        EXPECT_DOUBLE_EQ(p.head[c.below + 1], std::stod(c.b2));
        EXPECT_DOUBLE_EQ(p.head[1], 80.0);
        EXPECT_DOUBLE_EQ(p.head[11], 120.0);
        // Strictly rising, so no head appears twice where the lower and upper steps meet.
        for (int j = 2; j <= 11; ++j) EXPECT_GT(p.head[j], p.head[j - 1]) << j;
    }
}

TEST_F(PowerFiles, HeadDataTheTableCannotBeBuiltFromStop) {
    // In turn: no head range at all, a reference head above the maximum, one below the minimum,
    // and a zero a3, which counts because heads writes a nonzero reportSwitch.
    struct Case {
        const char *b2, *b3, *b4, *a3;
    } cases[] = {{"80.", "80.", "80.", "0.9"}, {"100.", "80.", "80.", "0.9"}, {"70.", "120.", "80.", "0.9"},
                 {"100.", "120.", "80.", "0."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.b2) + " " + c.b3 + " " + c.b4 + " " + c.a3);
        heads(c.b2, c.b3, c.b4, c.a3);
        powdata(state);
        const auto lines = stopOf(enercrv);
        // An assertion that ends the test, since the index size() - 3 below would wrap around on a
        // shorter list.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 3], " *** ERROR *** : SUBR. ENERCRV ");
        EXPECT_EQ(lines[lines.size() - 2], " POWER CHANNEL HEAD DATA ARE NOT VALID ");
        // Only the start of the line and its last digit are compared, which leaves the padding of
        // the number open.
        EXPECT_EQ(lines.back().rfind(" CHANNEL NO. = ", 0), 0u);
        EXPECT_EQ(lines.back().back(), '5');
    }
}

TEST_F(PowerFiles, RecordsOutsideTheGroupAndMissingPlantsAreWarnings) {
    use(7, "f07.dat");
    // The file's plant no longer matches a known channel, so powdata warns twice: once for the
    // stray record and once for position 1, which stays undefined.
    state.com05.channel[1] = 6;
    powdata(state);
    EXPECT_TRUE(saw(" Power Channel data for = POWER PLANT ONE" + std::string(21, ' ')));
    EXPECT_TRUE(saw(" POWER DATA HAS UNDEFINED CHANNEL NUMBER"));
    EXPECT_TRUE(saw(" NOT ALL POWER CHANNEL DATA IS DEFINED"));
    EXPECT_FALSE(plant().defined);
    enercrv(state);  // a plant without data keeps an empty table
    EXPECT_EQ(plant().head[11], 0.0);
}

TEST_F(PowerFiles, ChannelZeroOnlyFileDefinesNothing) {
    // With no power channels, a plant record in the file would bring a warning, so the silent
    // console also shows that the file holds none.
    state.com05.count = 0;
    std::filesystem::copy_file(std::filesystem::path(TESTDATA_DIR) / "engine/network/A1Af07.dat", dir / name(7),
                               std::filesystem::copy_options::overwrite_existing);
    powdata(state);
    enercrv(state);
    EXPECT_EQ(console.str(), "");
}

TEST_F(PowerFiles, CurvePointsBeyondTheTableStop) {
    // The text ends after the count of 11, because the stop has to come before any curve row is
    // read.
    write(7, "POWER PLANT ONE                          5  100.   90.   0.9     1\n"
             "    0.  100.  120.   80.     0.\n    11     0\n");
    const auto lines = stopOf(powdata);
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  REDUCE THE NUMBER OF ELEMENTS DEFINED BY MNPCP "), lines.end())
        << console.str();
}

TEST_F(PowerFiles, ListingOnDatOut) {
    state.opt(6) = 'Y';
    state.units.openNew(unit::dat, dir / "dat.out");
    powdata(state);
    enercrv(state);
    // Needed before output: powdata and enercrv leave the monthly demands alone, and the October
    // line below expects them.
    dembd(state);
    output(state);
    // Closed first so that the whole listing is on disk when it is read back.
    state.units.close(unit::dat);
    std::ifstream in(dir / "dat.out");
    std::stringstream text;
    text << in.rdbuf();
    for (const char* heading : {"GROSS HEAD     CAPACITY FACTOR     ENERGY COEFF", "TAILWATER CURVE (TYPE 1)",
                                "      DISCHARGE CMS", "TAILWATER ELEV(M)", "POWER DEMANDS", "MIN POWER GENERATED",
                                "MIN POWER RELEASE", "(MW)", "(CMS)"})
        EXPECT_NE(text.str().find(heading), std::string::npos) << heading;
    // October's minimum power (1.0) and release (21.0) under calendar month 10.
    const std::string october = "   10" + std::string(30, ' ') + "     1.000" + std::string(22, ' ') + "    21.000";
    EXPECT_NE(text.str().find(october), std::string::npos)
        << text.str();
}

}  // namespace
}  // namespace yorn
