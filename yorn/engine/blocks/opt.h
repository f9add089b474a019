#pragma once
// The seven one-character run options of the run file.

#include "yorn/engine/blocks/character_flags.h"

namespace yorn {

struct Opt : CharacterFlags<7> {};

}  // namespace yorn
