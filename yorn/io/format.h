#pragma once
// A Fortran format, parsed once and reused: "(4X,I4,1X,12(F7.2,1X),F9.2)".
//
// Edit descriptors: Iw[.m], Fw.d, Ew.d[Ee], Dw.d, Gw.d[Ee], A[w], nX, "/", quoted literals
// ('...' or "...", a doubled quote stands for one), repeat counts on descriptors and groups
// (25I4, 4(5X,G12.6)). The outer parentheses may be left off ("F8.03", built at run time,
// parses like "(F8.3)"). Anything else is a format error: RunStop naming the format.
//
// The groups are unrolled into one flat list of edits; `reversion` is where the list starts
// again when the items outlast the format: the last top-level group with its repeat count,
// or the whole format when it has none. So "(10I5)" reads or writes ten to a record.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace yorn {

struct Edit {
    enum Kind { I, F, E, D, G, A, X, Slash, Literal };
    Kind kind = X;
    int w = 0;      // width; for A, -1 when not given; for X the count
    int d = 0;      // decimals (F, E, D, G); minimum digits for I (-1 when not given)
    int e = 0;      // exponent digits (E, G), 0 when not given
    std::string text;  // Literal

    bool isData() const { return kind <= A; }
};

class Format {
public:
    static Format parse(std::string_view text);

    const std::vector<Edit>& edits() const { return edits_; }
    std::size_t reversion() const { return reversion_; }
    bool hasData() const { return hasData_; }
    const std::string& text() const { return text_; }

private:
    std::vector<Edit> edits_;
    std::size_t reversion_ = 0;
    bool hasData_ = false;
    std::string text_;
};

// An item that does not suit its edit descriptor: RunStop naming the format and the file.
[[noreturn]] void formatItemError(const Format& format, std::size_t item, const std::string& fileName);

// Format control over `count` items: step(&edit, item) for each edit in turn (a data edit
// gets the index of the item it takes), and step(nullptr, item) where the end of the format
// with items left starts a new record before reversion. Ends at the first data edit without
// an item, or when a step returns false (the walk then returns false). A format without data
// edits must not be given items.
template <class Step>
bool walkFormat(const Format& format, std::size_t count, Step&& step) {
    const auto& edits = format.edits();
    std::size_t item = 0;
    std::size_t i = 0;
    while (true) {
        if (i == edits.size()) {
            if (item == count || !format.hasData()) return true;
            if (!step(static_cast<const Edit*>(nullptr), item)) return false;
            i = format.reversion();
            continue;
        }
        const Edit& e = edits[i++];
        if (e.isData() && item == count) return true;
        if (!step(&e, item)) return false;
        if (e.isData()) ++item;
    }
}

// Formats by their text, so a reader or report that repeats a format parses it once.
class FormatCache {
public:
    const Format& get(std::string_view text);

private:
    std::map<std::string, Format, std::less<>> formats_;
};

}  // namespace yorn
