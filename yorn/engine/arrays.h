#pragma once
// The engine's tables are 1-based like the rest of the system's.

#include "vorta/platform/arrays.h"

namespace yorn {

using vorta::Array1;
using vorta::Array2;
using vorta::Array3;

}  // namespace yorn
