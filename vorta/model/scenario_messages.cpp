/*
 * Holds the fixed wording of the boxes, with one call on the passed Ui per routine and no state
 * kept between calls. The tests compare these texts character for character, so a change of
 * wording here needs the same change there.
 */
#include "vorta/model/scenario_messages.h"

#include "vorta/platform/ui.h"

namespace vorta {

void WarnDeadStorage(Ui& ui) {
    ui.confirm("The reservoir dead storage is > the full supply capacity and will be set to zero");
}

void WarnRainfallExcess(Ui& ui) {
    ui.errorMessage("Monthly rainfall in excess of 1 000 mm. Possible error. Please check rainfall records.");
}

void ErrorChannelData(Ui& ui) { ui.errorMessage("Error reading Channel data. Check number of channels"); }
void ErrorHydroData(Ui& ui) { ui.errorMessage("Error reading Hydro data"); }
void ErrorDamData(Ui& ui) { ui.errorMessage("Error reading Dam data"); }
// The text as the users know it, spelling included.
void ErrorDiffuseData(Ui& ui) { ui.errorMessage("Error reading Diffuse distibution data"); }
void ErrorYieldData(Ui& ui) { ui.errorMessage("Error with Yield distribution and assurance data"); }

}  // namespace vorta
