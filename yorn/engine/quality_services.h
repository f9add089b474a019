#pragma once
// The water-quality model as the run driver calls it when run option 7 is "Y". The null
// version leaves every flag as it finds it, so a month runs one cycle.

namespace yorn {

struct EngineState;

class QualityServices {
public:
    virtual ~QualityServices() = default;
    virtual void wqinit(EngineState&, int startYear, int years) {
        (void)startYear;
        (void)years;
    }
    virtual void wqsqin(EngineState&) {}
    virtual void wqmth(EngineState&, int yearIndex, int monthIndex) {
        (void)yearIndex;
        (void)monthIndex;
    }
    // f: converged flag, left alone when every element converged, 0 when one has not; k: cycle.
    virtual void wqrout(EngineState&, int& f, int k) {
        (void)f;
        (void)k;
    }
    virtual void wqconv(EngineState&) {}
    virtual void wqsoln(EngineState&) {}
    virtual void wqsolv(EngineState&) {}
    virtual void wqbnds(EngineState&) {}
    // The month's water-quality inputs and bounds, last of the monthly bounds.
    virtual void wqdmd(EngineState&) {}
    virtual void wqstq(EngineState&) {}
    virtual void wqrcr(EngineState&) {}
    virtual void wqrrr(EngineState&) {}
    virtual void wqrdc(EngineState&) {}
    virtual void wqrmm(EngineState&) {}
    virtual void bqinit(EngineState&) {}
    virtual void wqsum(EngineState&) {}
    virtual void wqans(EngineState&, int sequenceNumber) { (void)sequenceNumber; }
    virtual double wqnorm(EngineState&) { return 0.0; }
    // Draws and discards n deviates of the water-quality stream (sequences and months the run
    // does not simulate).
    virtual void wqskip(EngineState& s, long long n) {
        for (long long k = 0; k < n; ++k) wqnorm(s);
    }
};

using NullQualityServices = QualityServices;

}  // namespace yorn
