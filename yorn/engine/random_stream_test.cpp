/*
 * Pins the random stream and its transforms to known numbers: the exact seed sequence, the
 * deviates at chosen probabilities, the normal tail and a table of Johnson cases. The exact values
 * matter because a changed stream would change every deviate drawn from it.
 */
#include "yorn/engine/random_stream.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "yorn/engine/state.h"

namespace yorn {
namespace {

// The second seed starts above its modulus: 162534 gives 172 x 86 - 35 x 923 = -17513, and adding
// 30307 makes 12794.
TEST(WichmannHill, ThreeStepsFromTheRunSeeds) {
    struct Step {
        int ix, iy, iz;
        double u;
    } steps[] = {{4446, 12794, 13518, 0.01482986599137126},
                 {3541, 18464, 23835, 0.5122535656503546},
                 {131, 23880, 18991, 0.4185549151777399}};
    WichmannHill w;
    w.seed(26, 162534, 793);
    for (const Step& st : steps) {
        EXPECT_DOUBLE_EQ(w.whrand(), st.u);
        EXPECT_EQ(w.ix, st.ix);
        EXPECT_EQ(w.iy, st.iy);
        EXPECT_EQ(w.iz, st.iz);
    }
    EXPECT_EQ(w.draws, 3);
}

TEST(WichmannHill, TwoInstancesRunApart) {
    WichmannHill a, b;
    a.seed(26, 162534, 793);
    b.seed(5436, 236852, 359);
    const double first = a.whrand();
    b.whrand();
    b.whrand();
    // Seeded like a after b has moved on, so an equal first value shows that the instances share
    // no seeds.
    WichmannHill again;
    again.seed(26, 162534, 793);
    EXPECT_EQ(again.whrand(), first);
    EXPECT_EQ(b.draws, 2);
}

TEST(NormalDeviates, FirstDeviateAfterSeedingDrawsOneUniform) {
    std::istringstream in;
    std::ostringstream out;
    EngineState s(in, out);
    s.stdat.seed(26, 162534, 793);
    // The first uniform, 0.01483, lies far down the lower tail, hence a deviate near -2.2.
    EXPECT_DOUBLE_EQ(anorm(s), -2.1750483769076356);
    EXPECT_EQ(s.stdat.draws, 1);
}

TEST(NormalDeviates, XnormAtKnownProbabilities) {
    EXPECT_DOUBLE_EQ(xnorm(0.975), 1.9603949321571539);
    // The approximation does not vanish exactly at the median, so a tolerance is needed.
    EXPECT_NEAR(xnorm(0.5), 0.0, 1.0E-6);
    EXPECT_LT(xnorm(0.1), 0.0);
    EXPECT_NEAR(xnorm(0.1), -xnorm(0.9), 1.0E-12);
    // The ends are finite: q of 0 is replaced.
    EXPECT_TRUE(std::isfinite(xnorm(0.0)));
    EXPECT_TRUE(std::isfinite(xnorm(1.0)));
    EXPECT_DOUBLE_EQ(xnorm(0.0), -xnorm(1.0));
}

TEST(NormalDeviates, UpperTail) {
    EXPECT_EQ(qnormx(0.0), 0.5);
    EXPECT_EQ(qnormx(11.0), 0.0);
    EXPECT_EQ(qnormx(-11.0), 1.0);
    EXPECT_NEAR(qnormx(1.959964), 0.025, 1.0E-6);
    // xnorm takes a lower-tail probability and qnormx returns an upper one, so 0.3 comes back as
    // 0.7.
    EXPECT_NEAR(qnormx(-1.0) + qnormx(1.0), 1.0, 1.0E-12);
    // The tail inverts the deviate within the two approximations' errors.
    EXPECT_NEAR(qnormx(xnorm(0.3)), 0.7, 1.0E-3);
}

TEST(Johnson, TransformTable) {
    struct Case {
        double z;
        int type;
        double gamma, delta, lambda, xi, expected;
        int fault;
    } cases[] = {
        {0.0, 2, 0.0, 1.0, 1.0, 0.0, 0.0, 0},
        {-2.0, 4, 0.0, 1.0, 1.0, 0.0, 0.2, 0},
        {1.5, 4, 0.5, 2.0, 1.0, 0.0, 0.5, 0},
        {0.0, 1, 0.0, 1.0, 2.0, 1.0, 4.0, 0},            // 2 x (e^0 + 1)
        {0.0, 3, 0.0, 1.0, 10.0, 5.0, 10.0, 0},          // 10 x (0 + 1) / 2 + 5
        {1.0, 5, 0.0, 1.0, 1.0, 0.0, 0.0, 1},
    };
    for (const Case& c : cases) {
        // Starts at -1 so that a call that failed to set the flag would show.
        int fault = -1;
        EXPECT_NEAR(ajv(c.z, c.type, c.gamma, c.delta, c.lambda, c.xi, fault), c.expected, 1.0E-12) << c.type;
        EXPECT_EQ(fault, c.fault) << c.type;
    }
}

TEST(Johnson, LimitPullsInLargeDeviates) {
    // 3.2 + 1.3 / 13 = 3.3; the lower side is not limited.
    EXPECT_NEAR(limitDeviate(4.5), 3.3, 1.0E-12);
    EXPECT_EQ(limitDeviate(3.2), 3.2);
    EXPECT_EQ(limitDeviate(-5.0), -5.0);
}

}  // namespace
}  // namespace yorn
