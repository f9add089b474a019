#pragma once
// indic: the disaggregation of the generated year, shared with the generator.

namespace yorn {

struct Indic {
    int borrowed = 0;        // sorted position of the historical year whose pattern is borrowed
    int borrowedRecord = 0;  // record position of that year
    char klass = 'N';        // 'S' below the record, 'L' above it, 'N' inside
    int inr[3] = {0, 0, 0};  // bracketing sorted positions (lower, upper)
    int in[3] = {0, 0, 0};   // their record positions
    double w1 = 0.0, w2 = 0.0;  // weights of the lower and the upper bracketing year
};

}  // namespace yorn
