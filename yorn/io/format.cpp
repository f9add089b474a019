#include "yorn/io/format.h"

#include <cctype>

#include "yorn/io/run_stop.h"

namespace yorn {

namespace {

struct Node {
    int repeat = 1;
    bool group = false;
    Edit edit;
    std::vector<Node> children;
};

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {
        // Blanks mean nothing outside literals.
        char quote = 0;
        for (char c : text) {
            if (quote) {
                s_ += c;
                if (c == quote) quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
                s_ += c;
            } else if (c != ' ' && c != '\t') {
                s_ += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            }
        }
    }

    std::vector<Node> parseAll() {
        std::vector<Node> items;
        if (!s_.empty() && s_[0] == '(') {
            ++p_;
            items = parseItems();
            expect(')');
        } else {
            items = parseItemsUntilEnd();
        }
        if (p_ != s_.size()) fail("text after the closing parenthesis");
        return items;
    }

private:
    [[noreturn]] void fail(const std::string& why) const {
        throw RunStop("FORMAT ERROR: " + why + " in \"" + std::string(text_) + "\"");
    }
    bool more() const { return p_ < s_.size(); }
    char peek() const { return more() ? s_[p_] : '\0'; }
    void expect(char c) {
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++p_;
    }
    bool digit() const { return more() && std::isdigit(static_cast<unsigned char>(s_[p_])); }
    int number() {
        if (!digit()) fail("expected a number");
        long v = 0;
        while (digit()) {
            v = v * 10 + (s_[p_++] - '0');
            if (v > 100000) fail("number too large");
        }
        return static_cast<int>(v);
    }

    std::vector<Node> parseItemsUntilEnd() {
        std::vector<Node> items;
        while (more()) {
            if (peek() == ',') {
                ++p_;
                continue;
            }
            items.push_back(parseItem());
        }
        return items;
    }

    std::vector<Node> parseItems() {
        std::vector<Node> items;
        while (more() && peek() != ')') {
            if (peek() == ',') {
                ++p_;
                continue;
            }
            items.push_back(parseItem());
        }
        return items;
    }

    Node parseItem() {
        Node n;
        bool counted = false;
        if (digit()) {
            n.repeat = number();
            counted = true;
            if (n.repeat == 0) fail("repeat count of 0");
        }
        char c = peek();
        if (c == '\0') fail("unexpected end");
        ++p_;
        switch (c) {
            case '(':
                n.group = true;
                n.children = parseItems();
                expect(')');
                return n;
            case '\'':
            case '"': {
                n.edit.kind = Edit::Literal;
                while (true) {
                    if (!more()) fail("unterminated literal");
                    char q = s_[p_++];
                    if (q == c) {
                        if (peek() == c) {
                            n.edit.text += c;
                            ++p_;
                            continue;
                        }
                        break;
                    }
                    n.edit.text += q;
                }
                return n;
            }
            case '/':
                n.edit.kind = Edit::Slash;
                return n;
            case 'X':
                n.edit.kind = Edit::X;
                n.edit.w = counted ? n.repeat : 1;
                n.repeat = 1;
                return n;
            case 'I':
                n.edit.kind = Edit::I;
                n.edit.w = width();
                n.edit.d = -1;
                if (peek() == '.') {
                    ++p_;
                    n.edit.d = number();
                }
                return n;
            case 'F':
            case 'E':
            case 'D':
            case 'G':
                n.edit.kind = c == 'F' ? Edit::F : c == 'E' ? Edit::E : c == 'D' ? Edit::D : Edit::G;
                n.edit.w = width();
                expect('.');
                n.edit.d = number();
                if ((c == 'E' || c == 'G') && peek() == 'E') {
                    ++p_;
                    n.edit.e = number();
                    if (n.edit.e == 0) fail("exponent width of 0");
                }
                return n;
            case 'A':
                n.edit.kind = Edit::A;
                n.edit.w = digit() ? width() : -1;
                return n;
            default:
                fail(std::string("unknown edit descriptor '") + c + "'");
        }
    }

    int width() {
        int w = number();
        if (w == 0) fail("field width of 0");
        return w;
    }

    std::string_view text_;
    std::string s_;
    std::size_t p_ = 0;
};

void flatten(const std::vector<Node>& nodes, std::vector<Edit>& out) {
    for (const Node& n : nodes) {
        for (int r = 0; r < n.repeat; ++r) {
            if (n.group)
                flatten(n.children, out);
            else
                out.push_back(n.edit);
        }
    }
}

}  // namespace

Format Format::parse(std::string_view text) {
    Parser parser(text);
    std::vector<Node> top = parser.parseAll();
    Format f;
    f.text_ = std::string(text);
    // Reversion goes back to the last group at the top level, repeat count included.
    std::size_t lastGroup = top.size();
    for (std::size_t i = 0; i < top.size(); ++i)
        if (top[i].group) lastGroup = i;
    for (std::size_t i = 0; i < top.size(); ++i) {
        if (i == lastGroup) f.reversion_ = f.edits_.size();
        flatten({top[i]}, f.edits_);
    }
    for (const Edit& e : f.edits_)
        if (e.isData()) f.hasData_ = true;
    return f;
}

void formatItemError(const Format& format, std::size_t item, const std::string& fileName) {
    throw RunStop("FORMAT ERROR: item " + std::to_string(item + 1) + " does not suit its edit descriptor in \"" +
                  format.text() + "\", file '" + fileName + "'");
}

const Format& FormatCache::get(std::string_view text) {
    auto it = formats_.find(text);
    if (it == formats_.end()) it = formats_.emplace(std::string(text), Format::parse(text)).first;
    return it->second;
}

}  // namespace yorn
