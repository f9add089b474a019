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

// Formats by their text, so a reader or report that repeats a format parses it once.
class FormatCache {
public:
    const Format& get(std::string_view text);

private:
    std::map<std::string, Format, std::less<>> formats_;
};

}  // namespace yorn
