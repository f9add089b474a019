#pragma once
// First-call flag of the short-term planning reports.

namespace yorn {

struct Systop {
    int firstCall = 0;
};

}  // namespace yorn
