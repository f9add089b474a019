/*
 * Produces uniforms from three seeds and turns them into normal deviates, tail probabilities and
 * flows. random steps the seeds held in stdat, anorm feeds that uniform to xnorm, and ajv maps a
 * deviate to a flow. The other functions keep no state.
 */
#include "yorn/engine/random_stream.h"

#include <cmath>

#include "yorn/engine/real4.h"
#include "yorn/engine/state.h"

namespace yorn {

double whrand(int& ix, int& iy, int& iz) {
    // 171 x 177 + 2 = 30269, so this equals 171 x ix modulo 30269 with small intermediates; a
    // negative result needs the modulus added. The other two seeds work alike.
    ix = 171 * (ix % 177) - 2 * (ix / 177);
    if (ix < 0) ix += 30269;
    iy = 172 * (iy % 176) - 35 * (iy / 176);
    if (iy < 0) iy += 30307;
    iz = 170 * (iz % 178) - 63 * (iz / 178);
    if (iz < 0) iz += 30323;
    const double r = ix * (1.0 / 30269.0) + iy * (1.0 / 30307.0) + iz * (1.0 / 30323.0);
    return r - std::trunc(r);
}

double WichmannHill::whrand() {
    ++draws;
    // The qualifier is needed: a plain whrand would find this member and not the three-seed
    // function.
    return yorn::whrand(ix, iy, iz);
}

double random(EngineState& s) { return s.stdat.whrand(); }

namespace {
// Abramowitz and Stegun 26.2.23, its coefficients held in single precision.
constexpr double c0 = real4(2.515517f), c1 = real4(0.802853f), c2 = real4(0.010328f);
constexpr double d1 = real4(1.432788f), d2 = real4(0.189269f), d3 = real4(0.001308f);
}  // namespace

double xnorm(double p) {
    double sign = -1.0, q = p;
    // The formula covers the lower half only; the upper half is mirrored through 1 - p.
    if (p >= 0.5) {
        sign = 1.0;
        q = 1.0 - p;
    }
    // A uniform of exactly 0 would give an infinite deviate.
    if (q <= 0.0) q = real4(1.0E-10f);
    const double t = std::sqrt(-std::log(q * q));
    return sign * (t - (c0 + c1 * t + c2 * t * t) / (1.0 + d1 * t + d2 * t * t + d3 * t * t * t));
}

double anorm(EngineState& s) { return xnorm(random(s)); }

double qnormx(double x) {
    if (x == 0.0) return 0.5;
    if (x > 10.0) return 0.0;
    if (x < -10.0) return 1.0;
    const double t = 1.0 / (1.0 + 0.2316419 * std::fabs(x));
    const double b1 = 0.3193815, b2 = -0.3565638, b3 = 1.781478, b4 = -1.821256, b5 = 1.330274;
    const double tail = 0.3989423 * std::exp(-x * x / 2.0) * t * (b1 + t * (b2 + t * (b3 + t * (b4 + t * b5))));
    return x > 0.0 ? tail : 1.0 - tail;
}

double ajv(double z, int type, double gamma, double delta, double lambda, double xi, int& fault) {
    fault = 0;
    const double w = (z - gamma) / delta;
    double v = 0.0;
    switch (type) {
        case 1: v = lambda * (std::exp(w) + xi); break;
        case 2: v = lambda * (std::exp(w) - std::exp(-w)) / 2.0 + xi; break;
        case 3: {
            // Worked on |w| so the exponentials cannot overflow; the sign follows.
            double u = (1.0 - std::exp(-std::fabs(w))) / (1.0 + std::exp(-std::fabs(w)));
            if (w < 0.0) u = -u;
            v = lambda * (u + 1.0) / 2.0 + xi;
            break;
        }
        case 4: v = w; break;
        default: fault = 1; return 0.0;
    }
    // A negative flow becomes a tenth of its size: -2 gives 0.2.
    return v < 0.0 ? 0.1 * std::fabs(v) : v;
}

double limitDeviate(double z) { return z > 3.2 ? 3.2 + (z - 3.2) / 13.0 : z; }

}  // namespace yorn
