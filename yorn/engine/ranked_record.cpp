/*
 * Sorts each gauge's years by annual flow and picks the historic year closest to a generated one.
 * rank sorts the totals with ssort and then matches years to them, while mindq works on the
 * unsorted record and counts its choices in ann.chosenCount.
 */
#include "yorn/engine/ranked_record.h"

#include <utility>
#include <vector>

#include "yorn/engine/real4.h"
#include "yorn/engine/smooth.h"
#include "yorn/engine/state.h"

namespace yorn {

void ssort(double* a, int n) {
    int gap = 1;
    while (gap * 2 <= n) gap *= 2;
    // Gaps are powers of two ending at 1, and that last pass completes the order.
    for (; gap >= 1; gap /= 2)
        for (int i = gap + 1; i <= n; ++i)
            for (int j = i; j - gap >= 1 && a[j] <= a[j - gap]; j -= gap) std::swap(a[j], a[j - gap]);
}

void rank(const HydroRecord& stream, HydroRecord& ranked) {
    const int gauges = static_cast<int>(stream.yearCount.size()) - 1;
    ranked.resize(gauges, stream.capacity());
    for (int g = 1; g <= gauges; ++g) {
        const int n = stream.yearCount[g];
        ranked.yearCount[g] = n;
        std::vector<double> sorted(static_cast<std::size_t>(n) + 1);
        for (int i = 1; i <= n; ++i) sorted[static_cast<std::size_t>(i)] = stream.total(g, i);
        ssort(sorted.data(), n);
        // Marks used ranks so that equal flows get separate ones: for 30, 10, 30, 20 the first 30
        // takes rank 3, the second rank 4.
        std::vector<bool> taken(static_cast<std::size_t>(n) + 1, false);
        for (int i = 1; i <= n; ++i) {
            const double a = stream.total(g, i);
            for (int r = 1; r <= n; ++r) {
                const auto k = static_cast<std::size_t>(r);
                if (taken[k] || !(smooth(a - sorted[k]) < 0.0001)) continue;
                taken[k] = true;
                ranked.total(g, r) = sorted[k];
                ranked.year(g, r) = stream.year(g, i);
                for (int m = 1; m <= 12; ++m) ranked.month(g, r, m) = stream.month(g, i, m);
                break;
            }
        }
    }
}

int mindq(EngineState& s, const double* q) {
    double best = real4(1.0E15f);
    int chosen = 0;
    for (int i = 1; i <= s.parm.commonYears; ++i) {
        double sum = 0.0;
        for (int k = 1; k <= s.dsbase.keyCount; ++k) {
            const int g = s.dsbase.key[k];
            const double d = q[g] - s.hrec.stream.total(g, i);
            sum += d * d;
        }
        if (sum <= best) {
            best = sum;
            chosen = i;
        }
    }
    // With no common years, or sums all above the starting bound, 0 is returned and no count
    // changes.
    if (chosen > 0) {
        if (static_cast<int>(s.ann.chosenCount.size()) <= chosen) s.ann.chosenCount.resize(static_cast<std::size_t>(chosen) + 1);
        ++s.ann.chosenCount[chosen];
    }
    return chosen;
}

}  // namespace yorn
