#pragma once
// Where the run is: sequence, month within the planning year, month counter of the sequence.

namespace yorn {

struct Time {
    int sequenceIndex = 0;   // position in the run's sequence list
    int sequenceNumber = 0;  // that entry of the list
    int monthIndex = 0;      // 1..12 within the planning year
    int calendarMonth = 0;   // 1..12
    int monthCounter = 0;    // 1 at the sequence's first month, counting across years
};

}  // namespace yorn
