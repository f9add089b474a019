#pragma once
// Switches of the current switch file, reals and states: the level compared with and the
// channel state set when the file was read.

#include "yorn/engine/arrays.h"
#include "yorn/engine/blocks/com25.h"

namespace yorn {

struct Com26 {
    Array1<double> level = Array1<double>(Com25::capacity + 1);
    Array1<int> state = Array1<int>(Com25::capacity + 1);  // 1 open, 0 closed
};

}  // namespace yorn
