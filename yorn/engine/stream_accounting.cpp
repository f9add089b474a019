/*
 * Spends the random numbers of sequences and years that are not run, before and after a simulated
 * sequence, with lastSequence remembering where the previous call left off.
 */
#include "yorn/engine/stream_accounting.h"

#include "yorn/engine/random_stream.h"
#include "yorn/engine/state.h"

namespace yorn {

void skipUnselectedSequences(EngineState& s) {
    if (s.stochc.type != 'S') return;
    const int current = s.time.sequenceNumber;
    const int skipped = current - s.stdat.lastSequence - 1;
    for (int k = 0; k < skipped; ++k) {
        for (long long d = 0; d < kDeviatesPerSequence; ++d) anorm(s);
        if (s.opt(7) == 'Y') s.quality().wqskip(s, kQualityDeviatesPerSequence);
    }
    s.stdat.lastSequence = current;
}

int yearsDrawn(int planningYears, int startMonth) {
    if (startMonth == 1) return planningYears > 2 ? planningYears : 2;
    return planningYears + 1;
}

void skipUnsimulatedYears(EngineState& s) {
    const int years = s.genral.planningYears;
    if (s.stochc.type == 'S') {
        // Twenty planning years from January give 20 - 101 = -81, and the negative count has ansmk
        // pass over 81 years. The quality stream below counts planning years against 100 instead.
        const int k = yearsDrawn(years, s.date.startMonth) - 101;
        if (k < 0) s.call().ansmk(s, s.time.sequenceIndex, s.stochi.option, k);
    }
    if (s.opt(7) == 'Y' && years < 100)
        s.quality().wqskip(s, static_cast<long long>(100 - years) * 12 * kQualityDeviatesPerMonth);
}

}  // namespace yorn
