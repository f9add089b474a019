// The settings file Vorta_V3.INI and its dialog. The running program never reads the file by
// itself: the start-up folders stay in force unless this dialog is used.

#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "common/paths.h"
#include "vorta/app/main_form.h"

namespace vorta {

namespace {

std::string readLine(std::istream& in, const std::string& path) {
    std::string line;
    if (!std::getline(in, line)) throw std::runtime_error("Read beyond end of file " + path);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
}

// Written beside the old file and renamed over it, so a failure leaves the old file whole.
bool writeSettings(const std::filesystem::path& file, const Model& m) {
    std::filesystem::path temp = file;
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << m.DataDrive << '\n'
            << m.DataFolder << '\n'
            << m.NationalHydroFolder << '\n'
            << m.NationalReserveFolder << '\n';
        out.close();
        if (!out) {
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file, ec);
    if (!ec) return true;
    std::filesystem::remove(temp, ec);
    return false;
}

}  // namespace

void TMainForm::ReadINIFiles() {
    const std::filesystem::path file = common::toHost(kSettingsFile);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(std::string("File not found: ") + kSettingsFile);
    m_.DataDrive = readLine(in, kSettingsFile);
    m_.DataFolder = readLine(in, kSettingsFile);
    m_.NationalHydroFolder = readLine(in, kSettingsFile);
    m_.NationalReserveFolder = readLine(in, kSettingsFile);
}

void TMainForm::ProgramSetup() {
    ReadINIFiles();
    frmPrgmSetup.Edit2.text = m_.DataDrive;
    frmPrgmSetup.Edit1.text = m_.DataFolder;
    frmPrgmSetup.Edit3.text = m_.NationalHydroFolder;
    frmPrgmSetup.Edit4.text = m_.NationalReserveFolder;
    ui_.runModal("frmPrgmSetup");
    m_.DataDrive = frmPrgmSetup.Edit2.text;
    m_.DataFolder = frmPrgmSetup.Edit1.text;
    m_.NationalHydroFolder = frmPrgmSetup.Edit3.text;
    m_.NationalReserveFolder = frmPrgmSetup.Edit4.text;
    if (!writeSettings(common::toHost(kSettingsFile), m_)) {
        // The old message claimed the file had been created; say what happened instead.
        ui_.message(std::string("The file ") + kSettingsFile + " could not be written.");
        m_.DataDrive = "c:\\";
        m_.DataFolder = "vorta\\data";
        m_.NationalHydroFolder = "wr2005";
        m_.NationalReserveFolder = "ReserveSA";
    }
}

}  // namespace vorta
