#pragma once
// The engine's random numbers: a Wichmann-Hill uniform stream turned into standard normal
// deviates, the normal tail, the Johnson transform back to flows. One uniform is drawn per
// normal deviate, so skipping a count of deviates keeps two runs in step.

namespace yorn {

struct EngineState;

// Three seeds and a count of the uniforms drawn (the count is for tests and skips only).
struct WichmannHill {
    int ix = 0;
    int iy = 0;
    int iz = 0;
    long long draws = 0;

    void seed(int x, int y, int z) {
        ix = x;
        iy = y;
        iz = z;
        draws = 0;
    }
    // Advances the seeds and returns a uniform in [0, 1).
    double whrand();
};

// One step of the generator on three seeds.
double whrand(int& ix, int& iy, int& iz);

double random(EngineState& s);  // whrand on the hydrology stream
double xnorm(double p);         // deviate with lower-tail probability p
double anorm(EngineState& s);   // xnorm(random())
double qnormx(double x);        // upper-tail probability of x

// Johnson transform of a normal deviate z; type 1..4, else 0 with fault = 1.
double ajv(double z, int type, double gamma, double delta, double lambda, double xi, int& fault);

// A deviate above 3.2 is pulled in: 3.2 + (z - 3.2) / 13.
double limitDeviate(double z);

}  // namespace yorn
