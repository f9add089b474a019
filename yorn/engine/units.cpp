/*
 * Opens, finds and closes the run's files. A unit counts as open exactly while its stream or file
 * pointer is set; opening closes whatever the unit held before, and closing twice does no harm.
 * RunUnits gathers the units so that one call closes them all.
 */
#include "yorn/engine/units.h"

#include <ostream>
#include <system_error>

#include "yorn/io/run_stop.h"

namespace yorn {

void ReportUnit::openFile(const std::filesystem::path& hostPath) {
    close();
    auto file = std::make_unique<std::ofstream>(hostPath, std::ios::out | std::ios::trunc | std::ios::binary);
    // The members are set only after this check, so a throw leaves the unit closed, with its
    // former file already released.
    if (!*file) throw RunStop(" CANNOT OPEN FILE " + hostPath.string());
    file_ = std::move(file);
    stream_ = file_.get();
}

void ReportUnit::attach(std::ostream& stream) {
    close();
    // file_ stays null for a borrowed stream: close flushes it but does not close it, and it must
    // outlive its use here.
    stream_ = &stream;
}

void ReportUnit::close() {
    if (!stream_) return;
    stream_->flush();
    if (file_) file_->close();
    file_.reset();
    stream_ = nullptr;
}

void RecordUnit::openScratch(const std::filesystem::path& folder, int recordLength) {
    // A unique name in the given folder stands in for the nameless scratch file.
    std::filesystem::path path;
    for (int k = 0;; ++k) {
        path = folder / ("yorn_scratch_" + std::to_string(unit_) + "_" + std::to_string(k) + ".tmp");
        std::error_code ec;
        // An error in exists also gives false, which ends the loop and leaves it to openFile to
        // report a file it cannot create.
        if (!std::filesystem::exists(path, ec)) break;
    }
    openFile(path, recordLength);
    // Must follow openFile, which clears the flag; otherwise close would leave the scratch file on
    // disk.
    scratch_ = true;
}

void RecordUnit::openFile(const std::filesystem::path& hostPath, int recordLength) {
    close();
    auto file = std::make_unique<std::fstream>(
        hostPath, std::ios::in | std::ios::out | std::ios::trunc | std::ios::binary);
    if (!*file) throw RunStop(" CANNOT OPEN FILE " + hostPath.string());
    file_ = std::move(file);
    path_ = hostPath;
    recordLength_ = recordLength;
    scratch_ = false;
}

void RecordUnit::close() {
    if (!file_) return;
    file_->close();
    file_.reset();
    if (scratch_) {
        std::error_code ec;
        // The file is closed before it is removed, and a failed removal is ignored.
        std::filesystem::remove(path_, ec);
    }
    scratch_ = false;
}

ReportUnit* RunUnits::report(int unit) {
    // The record units are not searched, so utl's 95 and the scratch numbers 61 to 67 find nothing
    // here.
    for (ReportUnit* r : {&dat, &dbg, &sum, &unit94, &plt, &unit97, &pmp, &unit99, &dam, &hfl, &pow, &hyd})
        if (r->unit() == unit) return r;
    for (auto& r : sets)
        if (r->unit() == unit) return r.get();
    return nullptr;
}

void RunUnits::closeAll() {
    for (ReportUnit* r : {&dat, &dbg, &sum, &unit94, &plt, &unit97, &pmp, &unit99, &dam, &hfl, &pow, &hyd})
        r->close();
    for (auto& r : sets) r->close();
    utl.close();
    for (auto& f : scratch) f.close();
    if (consoleOut) consoleOut->flush();
}

}  // namespace yorn
