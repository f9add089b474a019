#pragma once
// The network of the run, read once after the run file: f02.dat .. f06.dat here, then the
// power, channel-limit and instream-flow files.

namespace yorn {

struct EngineState;

void cdata(EngineState& s);

// dat.out tables of the channels: channel table, each node's channels, penalty structures.
void channelEcho(EngineState& s);

}  // namespace yorn
