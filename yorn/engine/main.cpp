#include <iostream>

#include "yorn/engine/main_program.h"
#include "yorn/engine/state.h"

int main() {
    yorn::EngineState state;
    state.units.consoleIn = &std::cin;
    state.units.consoleOut = &std::cout;
    return yorn::yornMain(state);
}
