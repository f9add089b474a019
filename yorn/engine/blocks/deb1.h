#pragma once
// The four one-character switches of the run file.

#include "yorn/engine/blocks/character_flags.h"

namespace yorn {

struct Deb1 : CharacterFlags<4> {};

}  // namespace yorn
