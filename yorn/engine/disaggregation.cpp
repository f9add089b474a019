/*
 * Spreads an annual flow over twelve months by scaling the monthly pattern of a borrowed
 * historical year. disagg classes the flow against the sorted totals and leaves class, bracket,
 * weights and borrowed record position in Indic; disag2 reads that shared state to scale each
 * companion series, so it has to follow disagg for the same flow. Years come in two orders, by
 * total in `ranked` and by record in `stream`, and recordPosition goes from one to the other by
 * year number.
 */
#include "yorn/engine/disaggregation.h"

#include <sstream>
#include <string>

#include "yorn/io/run_stop.h"

namespace yorn {

// Solves the normal equations from running sums. For x = 1, 2, 3 and y = 3, 5, 7 the sums are sx
// 6, sy 15, sxy 34 and sxx 14, so the denominator is 3 x 14 - 36 = 6, the slope (102 - 90) / 6 = 2
// and the intercept 5 - 2 x 2 = 1.
void linreg(const double* x, const double* y, int n, double& intercept, double& slope) {
    intercept = 0.0;
    slope = 0.0;
    if (n <= 0) return;
    double sx = 0.0, sy = 0.0, sxy = 0.0, sxx = 0.0;
    for (int i = 1; i <= n; ++i) {
        sx += x[i];
        sy += y[i];
        sxy += x[i] * y[i];
        sxx += x[i] * x[i];
    }
    const double denominator = n * sxx - sx * sx;
    // All x equal leaves no slope to fit: a flat line through the mean.
    if (sx != 0.0 && sy != 0.0 && denominator != 0.0) slope = (n * sxy - sx * sy) / denominator;
    intercept = sy / n - (sx / n) * slope;
}

namespace {

// Returns 0 for a year that is absent, which cannot be mistaken for a position because those start
// at 1.
int recordPosition(const HydroRecord& record, int g, int yearNumber) {
    for (int i = 1; i <= record.yearCount[g]; ++i)
        if (record.year(g, i) == yearNumber) return i;
    return 0;
}

// The size test keeps the unsigned subtraction from wrapping around.
std::string listInt(int v) {
    std::string s = std::to_string(v);
    return std::string(s.size() < 12 ? 12 - s.size() : 0, ' ') + s;
}

[[noreturn]] void bracketNotFound(const Indic& indic, const HydroRecord& ranked, const HydroRecord& stream, int g) {
    std::ostringstream m;
    m << " ERROR IN GNTSTMK5 - IN1 OR IN2 = 0\n";
    m << " THE PROBLEM FILE IS NUMBER " << listInt(g) << "\n";
    m << " INR(1) = " << listInt(indic.inr[1]) << "\n";
    m << " INR(2) = " << listInt(indic.inr[2]) << "\n";
    // inr holds sorted positions and in holds record positions. A sorted position of 0 has no
    // year, so 0 is printed without a lookup.
    m << " ISFY(INR(1),IFILE) = " << listInt(indic.inr[1] > 0 ? ranked.year(g, indic.inr[1]) : 0) << "\n";
    m << " ISFY(INR(2),IFILE) = " << listInt(indic.inr[2] > 0 ? ranked.year(g, indic.inr[2]) : 0) << "\n";
    m << " I  IN1  AND IN2 = " << listInt(stream.yearCount[g]) << listInt(indic.in[1]) << listInt(indic.in[2])
      << "\n";
    m << " IRY(I,IFILE) = ";
    for (int i = 1; i <= stream.yearCount[g]; ++i) m << listInt(stream.year(g, i));
    m << "\n";
    throw RunStop(m.str());
}

[[noreturn]] void badDemandIndicator() {
    throw RunStop(
        " *** ERROR IN FILE03 : SPECIFIED DEMANDS ***\n"
        "      DEMAND INDICATOR MUST BE EITHER       \n"
        "      S - STOCHASTIC DEMAND PROFILE         \n"
        "      H - HISTORIC DEMAND PROFILE           \n");
}

}  // namespace

// The factor f is the series' estimated annual value over its own total in the borrowed year.
// Class 'N' reads w1, w2 and in[], which disagg sets only in mode 2.
void disag2(const Indic& indic, const HydroRecord& record, int g, const RegressionLine& line, bool clipNegative,
            double q, double* out) {
    const int b = indic.borrowedRecord;
    const double base = b > 0 ? record.total(g, b) : 0.0;
    double f = 0.0;
    // With no borrowed year or a zero total f stays 0, so the months come out as 0 instead of a
    // division by zero.
    if (base != 0.0) {
        if (indic.klass == 'S')
            f = (q * line.lowSlope + line.lowIntercept) / base;
        else if (indic.klass == 'L')
            f = (q * line.highSlope + line.highIntercept) / base;
        else
            f = (indic.w2 * record.total(g, indic.in[2]) + indic.w1 * record.total(g, indic.in[1])) / base;
    }
    if (clipNegative && f < 0.0) f = 0.0;
    for (int m = 1; m <= 12; ++m) out[m] = b > 0 ? f * record.month(g, b, m) : 0.0;
}

void disag2(const Indic& indic, const Linrg01& linrg01, const Linrg02& linrg02, const HydroRecord& record,
            double* out, int g, int kind, double q) {
    const bool irrigation = kind == 5;
    const RegressionLine& line = irrigation ? linrg02.line[g] : linrg01.line(g, kind);
    disag2(indic, record, g, line, irrigation, q, out);
}

void disagg(Indic& indic, const DisaggInput& in, int g, double q, double* out, int mode) {
    const HydroRecord& ranked = *in.ranked;
    const HydroRecord& stream = *in.stream;
    const int n = ranked.yearCount[g];

    // Class of q against the sorted annual flows.
    indic.inr[1] = indic.inr[2] = 0;
    // Both tests are strict, so a flow equal to the smallest or largest total counts as inside the
    // record.
    if (n >= 1 && q < ranked.total(g, 1)) {
        indic.klass = 'S';
    } else if (n >= 1 && q > ranked.total(g, n)) {
        indic.klass = 'L';
    } else {
        indic.klass = 'N';
        int j = n;  // q equal to the largest value brackets with the last two positions
        // Finds the first total above q. With totals 100, 200, 300 and q = 150 that is position 2,
        // giving the bracket 1 and 2.
        for (int k = 2; k <= n; ++k)
            if (q < ranked.total(g, k)) {
                j = k;
                break;
            }
        // With a single year j is 1 and both ends of the bracket are that year; the equal-totals
        // branch below then sets the weights.
        indic.inr[1] = j > 1 ? j - 1 : j;
        indic.inr[2] = j;
    }

    // Streamflow: the borrowed year's pattern scaled to the annual flow.
    const int borrowed = indic.borrowed;
    const double base = borrowed > 0 ? ranked.total(g, borrowed) : 0.0;
    const double f = base != 0.0 ? q / base : 0.0;
    for (int m = 1; m <= 12; ++m) out[m] = borrowed > 0 ? f * ranked.month(g, borrowed, m) : 0.0;
    // Set before the disag2 calls below, which take their pattern year from it.
    indic.borrowedRecord = borrowed > 0 ? recordPosition(stream, g, ranked.year(g, borrowed)) : 0;

    if (mode == 2 && indic.klass == 'N') {
        const double lo = ranked.total(g, indic.inr[1]), hi = ranked.total(g, indic.inr[2]);
        if (hi != lo) {
            // Linear interpolation with weights that add up to 1: between 100 and 200, q = 175
            // gives w1 = 0.25 and w2 = 0.75.
            indic.w1 = (hi - q) / (hi - lo);
            indic.w2 = (q - lo) / (hi - lo);
        } else {
            // Tied top values: all weight on the upper year.
            indic.w1 = 0.0;
            indic.w2 = 1.0;
        }
        indic.in[1] = recordPosition(stream, g, ranked.year(g, indic.inr[1]));
        indic.in[2] = recordPosition(stream, g, ranked.year(g, indic.inr[2]));
        if (indic.in[1] == 0 || indic.in[2] == 0) bracketNotFound(indic, ranked, stream, g);
    }

    // Entries lacking a record or an output are skipped, so unused ones can keep their null
    // defaults.
    for (const RelatedSeries& r : in.related)
        if (r.record && r.out) disag2(indic, *in.linrg01, *in.linrg02, *r.record, r.out, g, r.kind, q);

    // Demand records are read as gauge 1 but at positions found in the stream of gauge g, so their
    // years must line up with that stream.
    for (const SpecifiedDemandSeries& d : in.demands) {
        if (d.indicator == 'S') {
            disag2(indic, *d.record, 1, d.line, false, q, d.out);
        } else if (d.indicator == 'H') {
            // A historic profile takes the borrowed year as it stands.
            const int b = indic.borrowedRecord;
            for (int m = 1; m <= 12; ++m) d.out[m] = b > 0 ? d.record->month(1, b, m) : 0.0;
        } else {
            badDemandIndicator();
        }
    }
}

}  // namespace yorn
