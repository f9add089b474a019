#pragma once
// Output folder + "\" + run code: the prefix the planning reader names per-set reports by.

#include "yorn/engine/blocks/comfiles.h"

namespace yorn {

struct Location : FileSlot {};

}  // namespace yorn
