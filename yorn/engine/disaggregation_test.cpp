/*
 * Exercises the regression fit, the classing of a flow, the bracket weights and the scaling of
 * companion series on one three-year record. Fixture holds the same years in record order and in
 * sorted order, and input() hands out pointers into it, so it has to outlive each disagg call.
 * Expected months are the fixture's own months times a factor worked out by hand.
 */
#include "yorn/engine/disaggregation.h"

#include <gtest/gtest.h>

#include "yorn/io/run_stop.h"

namespace yorn {
namespace {

TEST(Linreg, FitsALineAndFlattensDegenerateCases) {
    // Element 0 is padding, as linreg starts at 1. The points (1, 3), (2, 5) and (3, 7) lie on y =
    // 2x + 1.
    double x[] = {0, 1, 2, 3}, y[] = {0, 3, 5, 7};
    double a = -1, b = -1;
    linreg(x, y, 3, a, b);
    EXPECT_DOUBLE_EQ(a, 1.0);
    EXPECT_DOUBLE_EQ(b, 2.0);
    // Here n x sxx - sx x sx = 3 x 12 - 36 = 0, so the slope stays 0 and the intercept is the mean
    // of y, 15 / 3 = 5.
    double same[] = {0, 2, 2, 2};
    linreg(same, y, 3, a, b);
    EXPECT_EQ(b, 0.0);
    EXPECT_DOUBLE_EQ(a, 5.0);
    // With no points the outputs must still be written: a holds 5 from the call before.
    linreg(x, y, 0, a, b);
    EXPECT_EQ(a, 0.0);
    EXPECT_EQ(b, 0.0);
}

// One gauge, three years 2000..2002 with annual flows 300, 100, 200 in record order.
struct Fixture {
    HydroRecord stream, ranked, related;
    Linrg01 l1;
    Linrg02 l2;
    Indic indic;
    Fixture() {
        const double totals[] = {0, 300, 100, 200};
        for (HydroRecord* r : {&stream, &related}) {
            r->resize(1, 3);
            r->yearCount[1] = 3;
            for (int i = 1; i <= 3; ++i) {
                r->year(1, i) = 1999 + i;
                // The related series gets totals 10, 20 and 30 for 2000 to 2002, so its order
                // differs from that of the streamflow and a mix-up of positions would show.
                r->total(1, i) = r == &stream ? totals[i] : 10.0 * i;
                // The offsets m - 6.5 add up to 0 over the twelve months, so the months still sum
                // to the annual total while no two are alike.
                for (int m = 1; m <= 12; ++m) r->month(1, i, m) = r->total(1, i) / 12.0 + (m - 6.5);
            }
        }
        ranked.resize(1, 3);
        ranked.yearCount[1] = 3;
        const int order[] = {0, 2, 3, 1};  // record positions by ascending total
        for (int p = 1; p <= 3; ++p) {
            ranked.year(1, p) = stream.year(1, order[p]);
            ranked.total(1, p) = stream.total(1, order[p]);
            for (int m = 1; m <= 12; ++m) ranked.month(1, p, m) = stream.month(1, order[p], m);
        }
        l1.line.resize(2, 7);
        l2.line.resize(2);
    }
    DisaggInput input() { return DisaggInput{&ranked, &stream, &l1, &l2, {}, {}}; }
};

TEST(Disagg, ClassesAgainstTheSortedRecord) {
    Fixture f;
    f.indic.borrowed = 2;
    double out[13];
    // The flow of 100 equals the smallest total and must still be 'N'.
    struct Case { double q; char klass; } cases[] = {{50, 'S'}, {150, 'N'}, {350, 'L'}, {100, 'N'}};
    for (auto c : cases) {
        disagg(f.indic, f.input(), 1, c.q, out, 2);
        EXPECT_EQ(f.indic.klass, c.klass) << c.q;
    }
}

TEST(Disagg, InsideTheRecordWeighsTheBracketingYears) {
    Fixture f;
    f.indic.borrowed = 2;  // the 200 year, 2002
    double out[13];
    disagg(f.indic, f.input(), 1, 150.0, out, 2);
    EXPECT_EQ(f.indic.inr[1], 1);
    EXPECT_EQ(f.indic.inr[2], 2);
    EXPECT_DOUBLE_EQ(f.indic.w1, 0.5);
    EXPECT_DOUBLE_EQ(f.indic.w2, 0.5);
    EXPECT_EQ(f.indic.in[1], 2);  // 2001 in record order
    EXPECT_EQ(f.indic.in[2], 3);  // 2002
    EXPECT_EQ(f.indic.borrowedRecord, 3);
    // The factor is q over the borrowed total, 150 / 200 = 0.75.
    for (int m = 1; m <= 12; ++m) EXPECT_DOUBLE_EQ(out[m], 0.75 * f.stream.month(1, 3, m));
}

TEST(Disagg, TopValueBracketsTheLastTwoPositions) {
    Fixture f;
    f.indic.borrowed = 3;
    double out[13];
    // No sorted total exceeds 300, so the search keeps its starting value of 3 and the weights are
    // 0 / 100 and 100 / 100.
    disagg(f.indic, f.input(), 1, 300.0, out, 2);
    EXPECT_EQ(f.indic.inr[1], 2);
    EXPECT_EQ(f.indic.inr[2], 3);
    EXPECT_EQ(f.indic.w1, 0.0);
    EXPECT_EQ(f.indic.w2, 1.0);
    // Both bracket totals are now 300, which leads to the branch that does not divide by hi - lo.
    f.ranked.total(1, 2) = 300.0;  // tied top values
    disagg(f.indic, f.input(), 1, 300.0, out, 2);
    EXPECT_EQ(f.indic.w1, 0.0);
    EXPECT_EQ(f.indic.w2, 1.0);
}

TEST(Disagg, ZeroBorrowedTotalGivesZeroMonths) {
    Fixture f;
    f.indic.borrowed = 1;
    f.ranked.total(1, 1) = 0.0;
    double out[13];
    // The flow and the borrowed total are both 0, so the months must be plain zeros and not the
    // result of 0 / 0.
    disagg(f.indic, f.input(), 1, 0.0, out, 1);
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(out[m], 0.0);
}

TEST(Disagg, BracketYearMissingFromTheRecordStops) {
    Fixture f;
    f.indic.borrowed = 2;
    // Position 1 is the lower end of the bracket for 150. Since 1990 is not in the stream, in[1]
    // becomes 0 and the run stops.
    f.ranked.year(1, 1) = 1990;
    double out[13];
    try {
        disagg(f.indic, f.input(), 1, 150.0, out, 2);
        FAIL();
    } catch (const RunStop& e) {
        // rfind with start 0 can match only at the beginning, which makes this a prefix test.
        EXPECT_EQ(std::string(e.what()).rfind(" ERROR IN GNTSTMK5 - IN1 OR IN2 = 0\n THE PROBLEM FILE IS NUMBER ", 0), 0u);
    }
}

TEST(Disag2, RelatedSeriesByClass) {
    Fixture f;
    f.indic.borrowed = 2;  // record 3, related total 30
    // The values are low intercept, low slope, high intercept and high slope.
    f.l1.line(1, 3) = RegressionLine{1.0, 0.1, 2.0, 0.2};
    f.l2.line[1] = RegressionLine{-50.0, 0.1, 0.0, 0.0};
    double out[13], rel[13], irr[13];
    DisaggInput in = f.input();
    in.related[0] = {&f.related, 3, rel};
    in.related[1] = {&f.related, 5, irr};
    disagg(f.indic, in, 1, 50.0, out, 2);  // low end: (50 x 0.1 + 1) / 30
    for (int m = 1; m <= 12; ++m) EXPECT_DOUBLE_EQ(rel[m], 6.0 / 30.0 * f.related.month(1, 3, m));
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(irr[m], 0.0);  // (5 - 50) / 30 clipped to 0
    disagg(f.indic, in, 1, 350.0, out, 2);  // high end
    // The high line gives 350 x 0.2 + 2 = 72, over the borrowed total of 30.
    EXPECT_DOUBLE_EQ(rel[1], 72.0 / 30.0 * f.related.month(1, 3, 1));
    disagg(f.indic, in, 1, 150.0, out, 2);  // inside: 0.5 x 20 + 0.5 x 30 over 30
    EXPECT_DOUBLE_EQ(rel[7], 25.0 / 30.0 * f.related.month(1, 3, 7));
}

TEST(Disagg, DemandIndicatorMustBeStochasticOrHistoric) {
    Fixture f;
    f.indic.borrowed = 2;
    double out[13], d[13];
    DisaggInput in = f.input();
    // The historic months are expected without a factor, although the streamflow in the same call
    // is scaled by 0.75.
    in.demands.push_back({'H', &f.related, {}, d});
    disagg(f.indic, in, 1, 150.0, out, 2);
    EXPECT_EQ(d[4], f.related.month(1, 3, 4));
    in.demands[0].indicator = 'X';
    try {
        // The indicator is checked after the streamflow has been written, so out is already filled
        // when this call throws.
        disagg(f.indic, in, 1, 150.0, out, 2);
        FAIL();
    } catch (const RunStop& e) {
        EXPECT_EQ(std::string(e.what()),
                  " *** ERROR IN FILE03 : SPECIFIED DEMANDS ***\n"
                  "      DEMAND INDICATOR MUST BE EITHER       \n"
                  "      S - STOCHASTIC DEMAND PROFILE         \n"
                  "      H - HISTORIC DEMAND PROFILE           \n");
    }
}

}  // namespace
}  // namespace yorn
