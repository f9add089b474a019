#pragma once
// The run's date and time texts come from the wall clock at run start; tests put in a fixed one.

#include <string>

namespace yorn {

struct EngineState;

class WallClock {
public:
    virtual ~WallClock() = default;
    // date: "yyyymmdd" and two blanks; time: "hhmmss.sss".
    virtual void now(std::string& date, std::string& time);
};

// A clock that always tells the same date and time.
class FixedClock : public WallClock {
public:
    FixedClock(std::string date, std::string time) : date_(std::move(date)), time_(std::move(time)) {}
    void now(std::string& date, std::string& time) override {
        date = date_;
        time = time_;
    }

private:
    std::string date_, time_;
};

// Sets the run's date and time texts (kchar) from the state's clock.
void stampRun(EngineState& s);

}  // namespace yorn
