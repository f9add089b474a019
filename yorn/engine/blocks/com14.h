#pragma once
// Control structures of f04.dat and their elevation-discharge curves.

#include "yorn/engine/arrays.h"

namespace yorn {

struct Com14 {
    int count = 0;
    Array1<int> channel;      // external channel number
    Array1<int> upstream;     // reservoirs as given (external)
    Array1<int> downstream;
    Array1<int> points;
    Array1<double> sill;
    Array1<double> stopLog;
    Array1<double> coefficient;
    Array1<double> length;
    Array1<int> type;
    Array1<int> curve;   // curve number, 0 = none
    Array1<int> curve2;  // type 11: the tailwater curve

    // Per internal channel.
    Array1<int> channelUpstream;    // internal upstream reservoir of its structure
    Array1<int> channelDownstream;  // internal downstream reservoir
    Array1<double> channelLength;   // type 6: the structure length

    int curveCount = 0;
    Array1<int> curvePoints;
    Array2<double> curveElevation;  // (curve, 1..10)
    Array2<double> curveDischarge;

    Array1<int> switchedOn;  // type 14: on or off for the rest of the month, set at its first build
};

}  // namespace yorn
