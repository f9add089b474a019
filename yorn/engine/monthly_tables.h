#pragma once
// The monthly tables of a sequence: the month summary stores each month's values in utl.out,
// one value a record, and printout reads them back into tables on sum.out.

#include <string>

namespace yorn {

struct EngineState;

// Where each block of monthly values lies in utl.out: block b, month counter m of the sequence
// is record (b - 1) x MS + m.
struct UtlBlocks {
    int centres = 0, nodes = 0, power = 0, irrigation = 0, summary = 0, pumps = 0;
    int centre(int d) const { return d; }
    int node(int n, int j) const { return centres + 5 * (n - 1) + j; }        // j = 1..5
    int station(int p, int j) const { return centres + 5 * nodes + 4 * (p - 1) + j; }  // j = 1..4
    int system(int j) const { return centres + 5 * nodes + 4 * power + j; }   // j = 1..2
    int project(int i) const { return system(2) + i; }
    int channel(int c) const { return project(irrigation) + c; }
    int pump(int q) const { return channel(summary) + q; }
    int pumpTotal() const { return pump(pumps) + 1; }
};

UtlBlocks utlBlocks(const EngineState& s);
// Months of a sequence, MS.
int sequenceMonths(const EngineState& s);
// Stores the value of block b for the current month of the sequence.
void putMonthValue(EngineState& s, int block, double value);

// Reads 12 x years values from the unit's current record on into the table in hand, with the
// annual figures and averages; mode "D" day-weighted, "M" plain mean, "N" sum.
void reader(EngineState& s, int unit, int years, char mode);
// Prints the table in hand on the unit under a new page heading.
void printer(EngineState& s, const std::string& title, const std::string& name, int unit, int years, int decimals);
// Every table of the sequence just finished.
void printout(EngineState& s);

}  // namespace yorn
