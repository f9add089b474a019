/*
 * Formats the system's local time as two fixed-length texts, and stamps the run with whatever the
 * state's clock tells. stampRun calls now through the virtual method, so a substituted clock needs
 * no change there.
 */
#include "yorn/engine/wall_clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "yorn/engine/fixed_text.h"
#include "yorn/engine/state.h"

namespace yorn {

void WallClock::now(std::string& date, std::string& time) {
    const auto point = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(point);
    // The remainder keeps only the milliseconds within the second; date and time share one
    // reading, so they cannot disagree at midnight.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(point.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char d[64], t[64];
    // tm counts years from 1900 and months from 0: 124 and 2 print as 202403.
    std::snprintf(d, sizeof d, "%04d%02d%02d  ", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    std::snprintf(t, sizeof t, "%02d%02d%02d.%03d", local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(millis));
    date = d;
    time = t;
}

void stampRun(EngineState& s) {
    std::string date, time;
    s.services.clock->now(date, time);
    s.kchar.runDate = fixedWidth(date, 10);
    s.kchar.runTime = fixedWidth(time, 10);
}

}  // namespace yorn
