#pragma once
// The scenario's category factors (Model::CategoryFactor) by name.

namespace vorta {

enum CategoryFactorIndex : int {
    kRuralDirectFactor = 1,        // "Rural (direct)"
    kEcoReserveFactor = 2,         // "Ecological reserve"
    kStrategicFactor = 3,          // "Strategic"
    kIndustrialFactor = 4,         // "Industrial"
    kUrbanFactor = 5,              // "Urban"
    kIrrigationDirectFactor = 6,   // "Irrigation (direct)"
    kAfforestationFactor = 7,      // "Afforestation"
    kRuralDiffuseFactor = 8,       // "Rural (diffuse)"
    kIrrigationDiffuseFactor = 9,  // "Irrigation (diffuse)"
    kAliensFactor = 10,            // "Aliens"
    kTransferFactor = 11,          // "Transfer"
    kDamsFactor = 12,              // "Dams"
    kReturnFlowsFactor = 13,       // "Return flows"
    kMiningFactor = 15,            // set to 1.0 at every read, not stored
    kSugarCaneFactor = 16,         // set to 1.0 at every read, not stored
    kUrbanRunoffFactor = 17,       // "Urban runoff"
};

}  // namespace vorta
