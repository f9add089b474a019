#pragma once
// The current short-term allocation group.

namespace yorn {

struct Alogrp {
    int group = 0;
};

}  // namespace yorn
