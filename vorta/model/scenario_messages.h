#pragma once
// The boxes the scenario reader and the rainfall reader raise. Each shows one modal box; the
// caller decides what happens afterwards.

namespace vorta {

class Ui;

// Confirmation, Yes and No; the answer changes nothing.
void WarnDeadStorage(Ui& ui);
// Error boxes with one Yes button.
void WarnRainfallExcess(Ui& ui);
void ErrorChannelData(Ui& ui);
void ErrorHydroData(Ui& ui);
void ErrorDamData(Ui& ui);
void ErrorDiffuseData(Ui& ui);
void ErrorYieldData(Ui& ui);

}  // namespace vorta
