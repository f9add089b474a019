#pragma once
// The program's set of the simulation-data readers that reading a scenario calls. A member not
// overridden here still does nothing.

#include "vorta/model/scenario_readers.h"

namespace vorta {

class ProgramReaders : public ScenarioReaders {
public:
    // The growth files, and with the option "Fixed" the fixed rates of FutureDemands.
    void ReadFutureGrowth(Model& m, DataModule& tables, Ui& ui) override;
};

}  // namespace vorta
