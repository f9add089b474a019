/*
 * Forwards the future growth step of scenario reading to loadPlanningGrowth(), arguments
 * unchanged.
 */
#include "vorta/app/program_readers.h"

#include "vorta/model/future_growth.h"

namespace vorta {

void ProgramReaders::ReadFutureGrowth(Model& m, DataModule& tables, Ui& ui) {
    loadPlanningGrowth(m, tables, ui);
}

}  // namespace vorta
