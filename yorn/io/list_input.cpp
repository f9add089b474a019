// List-directed reads of InputFile.

#include <optional>

#include "yorn/io/edit_input.h"
#include "yorn/io/input_file.h"

namespace yorn {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
// A slash ends a value but is not consumed, so the next item finds it and ends the read.
bool endsValue(char c) { return isBlank(c) || c == ',' || c == '/'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Fills the items in order, one pass of the loop for each, and returns at the first failure, so
// earlier items may already hold new values. rec is local and each call begins with nextRecord(),
// which drops whatever the previous call left on its last record.
IoResult InputFile::readList(const InList& items) {
    std::string rec;
    if (!nextRecord(rec)) return endOfFile();
    if (items.size() == 0) return {};
    std::size_t pos = 0;

    // A quoted value from pos (at the opening quote); may run on over records.
    auto quoted = [&](std::string& out) -> bool {
        char q = rec[pos++];
        while (true) {
            if (pos >= rec.size()) {
                // The text goes on at the first character of the next record, with nothing put in
                // between for the line end.
                if (!nextRecord(rec)) return false;
                pos = 0;
                continue;
            }
            char c = rec[pos++];
            if (c == q) {
                // A doubled quote stands for one: in 'it''s' the second quote sees the third, adds
                // one and reads on.
                if (pos < rec.size() && rec[pos] == q) {
                    out += q;
                    ++pos;
                    continue;
                }
                return true;
            }
            out += c;
        }
    };
    // After a value: blanks and at most one comma on the same record.
    auto separator = [&] {
        while (pos < rec.size() && isBlank(rec[pos])) ++pos;
        // Taking one comma only keeps nulls countable: in "4 ,, /" the second comma is left for
        // the next item, which it makes null.
        if (pos < rec.size() && rec[pos] == ',') {
            ++pos;
            while (pos < rec.size() && isBlank(rec[pos])) ++pos;
        }
    };

    int repeatLeft = 0;
    std::optional<std::string> repeatValue;  // empty: r* nulls
    bool repeatQuoted = false;

    for (std::size_t k = 0; k < items.size(); ++k) {
        const InItem& it = items[k];
        std::optional<std::string> value;
        bool wasQuoted = false;
        if (repeatLeft > 0) {
            --repeatLeft;
            value = repeatValue;
            wasQuoted = repeatQuoted;
        } else {
            // Next value: skip blanks and record ends.
            while (true) {
                while (pos < rec.size() && isBlank(rec[pos])) ++pos;
                if (pos < rec.size()) break;
                // Blank records are passed over while a value is still wanted, so end of file can
                // come after some items were filled.
                if (!nextRecord(rec)) return endOfFile();
                pos = 0;
            }
            char c = rec[pos];
            // The items from k onward keep their values, and the read still counts as ok.
            if (c == '/') return {};
            if (c == ',') {
                ++pos;  // a null value
                while (pos < rec.size() && isBlank(rec[pos])) ++pos;
                // Moves on to the next item, so this one stays unchanged.
                continue;
            }
            // r*value or r*
            std::size_t p = pos;
            while (p < rec.size() && isDigit(rec[p])) ++p;
            int repeat = 1;
            bool star = false;
            // Digits count as a repeat only when a star follows directly. Otherwise pos has not
            // moved and they are read as the value itself.
            if (p > pos && p < rec.size() && rec[p] == '*') {
                star = true;
                // Six digits at most keep std::stoi within the range of int; a longer count is
                // reported as bad data.
                if (p - pos > 6) return badData(k, rec.substr(pos, p + 1 - pos), "repeat count");
                repeat = std::stoi(rec.substr(pos, p - pos));
                if (repeat <= 0) return badData(k, rec.substr(pos, p + 1 - pos), "repeat count");
                pos = p + 1;
            }
            std::string text;
            bool isNull = false;
            if (pos < rec.size() && (rec[pos] == '\'' || rec[pos] == '"')) {
                if (!quoted(text)) return endOfFile();
                wasQuoted = true;
            } else if (star && (pos >= rec.size() || endsValue(rec[pos]))) {
                // In "2*,7" the comma follows the star at once, so two items are skipped and 7
                // goes to the third.
                isNull = true;
            }
            if (!wasQuoted && !isNull) {
                std::size_t start = pos;
                while (pos < rec.size() && !endsValue(rec[pos])) ++pos;
                text = rec.substr(start, pos - start);
            }
            separator();
            if (!isNull) value = text;
            if (repeat > 1) {
                // For 3*4 this item takes the first 4 and two remain. An empty repeatValue makes
                // the remaining items null as well.
                repeatLeft = repeat - 1;
                repeatValue = value;
                repeatQuoted = wasQuoted;
            }
        }
        if (!value) continue;  // null: unchanged
        const std::string& v = *value;
        switch (it.kind) {
            case ItemKind::Text:
                it.setText(v);
                break;
            case ItemKind::Integer:
                // A quoted value never fills a number, not even '7'; the flag travels with a
                // repeat so its later items are refused too.
                if (wasQuoted || v.empty() || !readIntegerField(v, *static_cast<int*>(it.target)))
                    return badData(k, v, "integer");
                break;
            case ItemKind::Real:
                // The 0 means no implied decimals, so a value without a point, such as 4, is
                // stored as 4.0.
                if (wasQuoted || v.empty() || !readRealField(v, 0, *static_cast<float*>(it.target)))
                    return badData(k, v, "real");
                break;
            case ItemKind::Double:
                if (wasQuoted || v.empty() || !readRealField(v, 0, *static_cast<double*>(it.target)))
                    return badData(k, v, "real");
                break;
        }
    }
    return {};
}

}  // namespace yorn
