#pragma once
// Historic records of every gauge, read once: streamflow in record order and ranked by annual
// flow, the related series, and the specified demands (each its own record, as gauge 1).

#include "yorn/engine/arrays.h"
#include "yorn/engine/hydro_record.h"

namespace yorn {

struct Hrec {
    bool read = false;
    HydroRecord stream;         // .INC
    HydroRecord ranked;         // .INC sorted ascending by annual flow
    HydroRecord rain;           // .RAN
    HydroRecord afforestation;  // .AFF
    HydroRecord irrigation;     // .IRR
    HydroRecord urban;          // .URB
    Array1<HydroRecord> demand;  // per specified demand channel
};

}  // namespace yorn
