#pragma once
// Item lists of the engine's reads and writes: what a Fortran I/O statement lists after its
// format. An input item refers to a variable; an output item holds a value. Both keep the
// kind that decides the conversion: INTEGER, REAL (float), REAL*8 (double) or CHARACTER*n.
//
//   int year; float v[13]; std::string name;
//   file.read("(4X,I4,1X,12(F7.2,1X),F9.2)", InList().add(year).add(v, 1, 12).add(total));
//   file.read("(I5,2X,A20)", {n, text(name, 20)});
//   out.write("(1X,I4,F8.2,2X,A)", {n, x, "SPILL"});
//
// add(a, first, last) is the implied DO loop (a(i), i = first, last) over anything indexable
// (std::vector, a plain array, the 1-based Array1).

#include <string>
#include <string_view>
#include <vector>

namespace yorn {

enum class ItemKind { Integer, Real, Double, Text };

// A reference to one variable that a read fills.
struct InItem {
    ItemKind kind;
    void* target;
    // CHARACTER length; -1 for a std::string that takes the width of its field.
    int length = -1;

    InItem(int& v) : kind(ItemKind::Integer), target(&v) {}
    InItem(float& v) : kind(ItemKind::Real), target(&v) {}
    InItem(double& v) : kind(ItemKind::Double), target(&v) {}
    InItem(std::string& v) : kind(ItemKind::Text), target(&v) {}
    InItem(char& v) : kind(ItemKind::Text), target(&v), length(0) {}  // length 0 marks a char
    InItem(std::string& v, int len) : kind(ItemKind::Text), target(&v), length(len) {}

    int textLength() const { return length == 0 ? 1 : length; }
    bool isChar() const { return kind == ItemKind::Text && length == 0; }
    // Stores text into a CHARACTER item: blank padded or cut to its length.
    void setText(std::string_view s) const;
    std::string text() const;
};

// CHARACTER*len variable held in a std::string.
inline InItem text(std::string& s, int len) { return InItem(s, len); }

class InList {
public:
    InList() = default;
    InList(std::initializer_list<InItem> items) : items_(items) {}
    InList& add(InItem item) {
        items_.push_back(item);
        return *this;
    }
    template <class A>
    InList& add(A& a, int first, int last) {
        for (int i = first; i <= last; ++i) items_.push_back(InItem(a[i]));
        return *this;
    }
    const std::vector<InItem>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    const InItem& operator[](std::size_t i) const { return items_[i]; }

private:
    std::vector<InItem> items_;
};

// One value that a write prints.
struct OutItem {
    ItemKind kind;
    int i = 0;
    float r = 0.0f;
    double d = 0.0;
    std::string s;

    OutItem(int v) : kind(ItemKind::Integer), i(v) {}
    OutItem(float v) : kind(ItemKind::Real), r(v) {}
    OutItem(double v) : kind(ItemKind::Double), d(v) {}
    OutItem(std::string_view v) : kind(ItemKind::Text), s(v) {}
    OutItem(const std::string& v) : kind(ItemKind::Text), s(v) {}
    OutItem(const char* v) : kind(ItemKind::Text), s(v) {}
    OutItem(char v) : kind(ItemKind::Text), s(1, v) {}
};

class OutList {
public:
    OutList() = default;
    OutList(std::initializer_list<OutItem> items) : items_(items) {}
    OutList& add(OutItem item) {
        items_.push_back(std::move(item));
        return *this;
    }
    template <class A>
    OutList& add(const A& a, int first, int last) {
        for (int i = first; i <= last; ++i) items_.push_back(OutItem(a[i]));
        return *this;
    }
    const std::vector<OutItem>& items() const { return items_; }
    std::size_t size() const { return items_.size(); }
    const OutItem& operator[](std::size_t i) const { return items_[i]; }

private:
    std::vector<OutItem> items_;
};

}  // namespace yorn
