#pragma once
// Hydropower plants: one record per power channel of f03.dat (same position as in com05),
// filled from f07.dat and f08.dat, with the head table that enercrv derives.

#include <string>

#include "yorn/engine/arrays.h"

namespace yorn {

struct PowerPlant {
    bool defined = false;  // an f07.dat record was read for it
    std::string name;      // 36 characters
    int channel = 0;
    double a1 = 0.0;       // the hydropower steps give it its meaning
    double a2 = 0.0;       // installed capacity, MW
    double a3 = 0.0;       // efficiency
    int reportSwitch = 0;  // 0: no reference discharge
    double b1 = 0.0, b2 = 0.0, b3 = 0.0, b4 = 0.0, b5 = 0.0;  // b2 reference, b3 highest, b4 lowest head

    int curvePoints = 0;  // factor against head / reference head
    Array1<double> curveX = Array1<double>(11);
    Array1<double> curveY = Array1<double>(11);
    int tailwaterPoints = 0;
    int tailwaterKind = 0;  // 1 by discharge, 2 by the downstream reservoir's level
    Array1<double> tailwaterX = Array1<double>(11);
    Array1<double> tailwaterY = Array1<double>(11);

    double referenceDischarge = 0.0;
    // The 11-point head table, points 1..11 from the lowest to the highest head.
    Array1<double> head = Array1<double>(12);
    Array1<double> energyCoefficient = Array1<double>(12);
    Array1<double> capacityFactor = Array1<double>(12);

    // f08.dat, by calendar month.
    bool limitsDefined = false;
    Array1<double> minPower = Array1<double>(13);    // MW: the month's energy demand D(m)
    Array1<double> minRelease = Array1<double>(13);  // m3/s: Qmin(m)

    // Results of the last solver pass: the largest turbine flow (remembered between passes),
    // energy (MW continuous) and available capacity (MW).
    double qmax = 0.0;
    double energy = 0.0;
    double capacity = 0.0;

    // The names the hydropower steps use.
    double Qr() const { return referenceDischarge; }
    double Hr() const { return b2; }
    double Hmax() const { return b3; }
    double Hmin() const { return b4; }
    double C() const { return a2; }
    double Qmin(int month) const { return minRelease[month]; }
    double D(int month) const { return minPower[month]; }
    // Energy coefficient A(H) and capacity factor EC(H) from the head table.
    double A(double h) const;
    double EC(double h) const;
    double tailwater(double x) const;
};

struct Comr5 {
    Array1<PowerPlant> plant;  // by power channel position 1..com05.count

    // System totals of the last solver pass.
    double totalEnergy = 0.0;
    double totalCapacity = 0.0;
    double totalA = 0.0;  // sum of the plants' energy per unit flow

    // The demand adjustment's memory within a month: the master channel's flow and the
    // energy of its last step, and the largest flow that still left the demand short.
    double previousFlow = 0.0;
    double previousEnergy = 0.0;
    double bestShortFlow = 0.0;
    double bestShortEnergy = 0.0;
};

}  // namespace yorn
