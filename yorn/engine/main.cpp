#include "yorn/engine/main_program.h"
#include "yorn/engine/state.h"

int main() {
    yorn::EngineState state;
    return yorn::yornMain(state);
}
