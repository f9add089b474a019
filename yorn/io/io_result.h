#pragma once
// Outcome of one read: ok, bad data or end of file. The caller decides whether that stops the
// run (several readers retry a question, probe for more records or end a group at end of file);
// orStop() turns anything but ok into the RunStop that carries the message.

#include <string>

#include "yorn/io/run_stop.h"

namespace yorn {

enum class IoStatus { Ok, BadData, End };

struct IoResult {
    IoStatus status = IoStatus::Ok;
    std::string message;  // names the file and the record; empty when ok

    bool ok() const { return status == IoStatus::Ok; }
    bool bad() const { return status == IoStatus::BadData; }
    bool end() const { return status == IoStatus::End; }
    // Throws RunStop(message) unless ok.
    void orStop() const {
        if (!ok()) throw RunStop(message);
    }
};

}  // namespace yorn
