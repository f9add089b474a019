#pragma once
// The editors the program plugs into model code. Until a window's issue lands its routine does
// nothing; each real editor overrides its member here.

#include "vorta/model/data_capture_services.h"

namespace vorta {

class DataCaptureEditors : public NullDataCaptureServices {};

}  // namespace vorta
