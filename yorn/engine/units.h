#pragma once
// The run's console and files, each with its open flag, so a test can hand in its own
// streams and the close-down reaches every one of them, whatever stopped the run.

#include <array>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace yorn {

// A formatted sequential report (one Fortran unit).
class ReportUnit {
public:
    explicit ReportUnit(int unit = 0) : unit_(unit) {}
    int unit() const { return unit_; }
    bool isOpen() const { return stream_ != nullptr; }
    // Creates or truncates the file; throws RunStop naming it when it cannot be written.
    void openFile(const std::filesystem::path& hostPath);
    void attach(std::ostream& stream);  // a test's stream in place of a file
    void close();                       // flushes; nothing happens when it is not open
    std::ostream& out() { return *stream_; }

private:
    int unit_;
    std::unique_ptr<std::ofstream> file_;
    std::ostream* stream_ = nullptr;
};

// An unformatted direct-access file of fixed record length.
class RecordUnit {
public:
    explicit RecordUnit(int unit = 0) : unit_(unit) {}
    int unit() const { return unit_; }
    bool isOpen() const { return file_ != nullptr; }
    // A scratch file has no name of its own and is removed when closed.
    void openScratch(const std::filesystem::path& folder, int recordLength);
    void openFile(const std::filesystem::path& hostPath, int recordLength);
    void close();
    int recordLength() const { return recordLength_; }
    std::fstream& file() { return *file_; }

private:
    int unit_;
    int recordLength_ = 0;
    bool scratch_ = false;
    std::filesystem::path path_;
    std::unique_ptr<std::fstream> file_;
};

struct RunUnits {
    std::istream* consoleIn = nullptr;
    std::ostream* consoleOut = nullptr;

    ReportUnit dat{91}, dbg{92}, sum{93}, unit94{94}, plt{96}, unit97{97}, pmp{98}, unit99{99};
    ReportUnit dam{86}, hfl{87}, pow{88}, hyd{89};
    RecordUnit utl{95};
    std::array<RecordUnit, 7> scratch{RecordUnit{61}, RecordUnit{62}, RecordUnit{63}, RecordUnit{64},
                                      RecordUnit{65}, RecordUnit{66}, RecordUnit{67}};
    std::vector<std::unique_ptr<ReportUnit>> sets;  // per-set reports, opened by the planning data

    std::ostream& console() { return *consoleOut; }
    // The report of a unit number, or nullptr.
    ReportUnit* report(int unit);
    // Flushes and closes every file that is open.
    void closeAll();
};

}  // namespace yorn
