#pragma once
// The engine's state: one object holding the named data blocks as members with their own
// names. Every routine takes it by reference; nothing is global and nothing is static, so two
// runs can share a process and the hydropower analysis can save and restore a month.
//
// Each block is a struct in its own header (yorn/engine/blocks/<name>.h) so that readers and
// steps can grow their blocks independently. Where the old names live:
//
//   block      holds
//   ---------  -------------------------------------------------------------
//   (add one line per block as it is built)

namespace yorn {

struct EngineState {
    // blocks are added here, one member per block, named as the system names it
};

}  // namespace yorn
