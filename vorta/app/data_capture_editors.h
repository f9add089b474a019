#pragma once
// The editors the program plugs into model code. Until a window's issue lands its routine does
// nothing; each real editor overrides its member here.

#include "vorta/model/data_capture_services.h"
#include "vorta/model/scenario_tables.h"

namespace vorta {

class DataCaptureEditors : public NullDataCaptureServices {
public:
    void RefreshNodesDatabase(Model& m, DataModule& tables) override { vorta::RefreshNodesDatabase(m, tables); }
};

}  // namespace vorta
