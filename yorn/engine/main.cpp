/*
 * Installs the planning routines before the run starts and returns its status.
 */
#include "yorn/engine/main_program.h"
#include "yorn/engine/state.h"
#include "yorn/planning/planning.h"

int main() {
    yorn::EngineState state;
    yorn::installPlanning(state);
    return yorn::yornMain(state);
}
