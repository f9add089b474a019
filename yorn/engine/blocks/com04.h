#pragma once
// Channels and penalty structures of f03.dat.

namespace yorn {

struct Com04 {
    int channelCount = 0;
    int structureCount = 0;  // penalty structures
};

}  // namespace yorn
