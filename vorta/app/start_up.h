#pragma once
// What the program does between creating its main window and running its message loop. Nothing is
// read from disk: the first file access comes when a project is created or selected.

#include "vorta/app/main_form.h"
#include "vorta/model/data_module.h"
#include "vorta/model/model.h"

namespace vorta {

// Default folders of the data.
inline constexpr const char* kDefaultDataDrive = "c:\\";
inline constexpr const char* kDefaultDataFolder = "vorta\\data";
inline constexpr const char* kDefaultNationalHydroFolder = "c:\\wr2005";
inline constexpr const char* kDefaultNationalReserveFolder = "c:\\ReserveSA";

// Fixed tables, default folders, the national tables pointed (closed) at the data folder, and the
// flags of a fresh session.
void startUp(Model& m, TMainForm& form, DataModule& tables);

}  // namespace vorta
