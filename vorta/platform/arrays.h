/*
 * Provides one-, two- and three-dimensional arrays, each over a single contiguous std::vector with
 * the last index running fastest. Indexing a 2-D array with one index hands out an ArrayRow that
 * points into that storage, so a[i][j] and a(i, j) reach the same cell. The index operators go
 * through detail::checkIndex, which does nothing unless VORTA_CHECKED_INDEX is defined. A resize
 * that changes the shape can replace the storage, so rows, references and iterators taken before
 * it must not be used afterwards.
 */
#pragma once
// Resizable arrays indexed as the system indexes them: resize(n) gives indices 0..n-1,
// so a per-node array of "node count + 5 rows" is resize(NodeCount + 5) and node k is a[k].
// Resizing keeps every cell present in both shapes and zeroes new cells.
// Debug and sanitizer builds check every index.

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace vorta {

namespace detail {
[[noreturn]] inline void indexFault(std::ptrdiff_t i, std::size_t n) {
    // With n == 0, n - 1 would wrap round to the largest size_t, so an empty array reports the
    // range as 0..0.
    std::fprintf(stderr, "array index %td out of range 0..%zu\n", i, n == 0 ? 0 : n - 1);
    std::abort();
}
// The index is signed so that a negative one is reported as it was given, such as -1, and not as a
// huge unsigned number.
inline void checkIndex([[maybe_unused]] std::ptrdiff_t i, [[maybe_unused]] std::size_t n) {
#ifdef VORTA_CHECKED_INDEX
    if (i < 0 || static_cast<std::size_t>(i) >= n) indexFault(i, n);
#endif
}
}  // namespace detail

// A view of one row of a 2-D or 3-D array.
template <class T>
class ArrayRow {
public:
    ArrayRow(T* data, std::size_t n) : data_(data), n_(n) {}
    // Const applies to the view and not to the cells: a const ArrayRow<T> can still write.
    // Read-only access needs ArrayRow<const T>.
    T& operator[](std::ptrdiff_t j) const {
        detail::checkIndex(j, n_);
        return data_[j];
    }
    std::size_t size() const { return n_; }
    T* begin() const { return data_; }
    T* end() const { return data_ + n_; }

private:
    T* data_;
    std::size_t n_;
};

template <class T>
class Array1 {
public:
    Array1() = default;
    explicit Array1(std::size_t n) : v_(n) {}
    void resize(std::size_t n) { v_.resize(n, T{}); }
    std::size_t size() const { return v_.size(); }
    bool empty() const { return v_.empty(); }
    T& operator[](std::ptrdiff_t i) {
        detail::checkIndex(i, v_.size());
        return v_[static_cast<std::size_t>(i)];
    }
    const T& operator[](std::ptrdiff_t i) const {
        detail::checkIndex(i, v_.size());
        return v_[static_cast<std::size_t>(i)];
    }
    void fill(const T& x) { std::fill(v_.begin(), v_.end(), x); }
    auto begin() { return v_.begin(); }
    auto end() { return v_.end(); }
    auto begin() const { return v_.begin(); }
    auto end() const { return v_.end(); }
    // Indexing through the vector skips checkIndex, and resizing it resizes the array.
    std::vector<T>& raw() { return v_; }
    const std::vector<T>& raw() const { return v_; }

private:
    std::vector<T> v_;
};

template <class T>
class Array2 {
public:
    Array2() = default;
    Array2(std::size_t rows, std::size_t cols) { resize(rows, cols); }
    void resize(std::size_t rows, std::size_t cols) {
        // An unchanged shape returns with the old values in place, so a caller that wants zeroes
        // must call fill.
        if (rows == rows_ && cols == cols_) return;
        // Cell (i, j) lies at i * cols + j, so a new column count moves the cells of every row
        // after the first. Going from 3 x 12 to 5 x 24 moves cell (1, 0) from element 12 to
        // element 24, which a plain vector resize would not do.
        std::vector<T> next(rows * cols, T{});
        std::size_t r = std::min(rows, rows_), c = std::min(cols, cols_);
        for (std::size_t i = 0; i < r; ++i)
            for (std::size_t j = 0; j < c; ++j) next[i * cols + j] = std::move(v_[i * cols_ + j]);
        v_ = std::move(next);
        rows_ = rows;
        cols_ = cols;
    }
    std::size_t rows() const { return rows_; }
    std::size_t cols() const { return cols_; }
    // Counts rows, not cells, to match the range of a[i].
    std::size_t size() const { return rows_; }
    T& operator()(std::ptrdiff_t i, std::ptrdiff_t j) {
        detail::checkIndex(i, rows_);
        detail::checkIndex(j, cols_);
        return v_[static_cast<std::size_t>(i) * cols_ + static_cast<std::size_t>(j)];
    }
    const T& operator()(std::ptrdiff_t i, std::ptrdiff_t j) const {
        // The cast only shares the checked lookup; the cell is not written and goes back as const.
        return const_cast<Array2*>(this)->operator()(i, j);
    }
    ArrayRow<T> operator[](std::ptrdiff_t i) {
        // Only the row is checked here; the ArrayRow checks the column.
        detail::checkIndex(i, rows_);
        return ArrayRow<T>(v_.data() + static_cast<std::size_t>(i) * cols_, cols_);
    }
    ArrayRow<const T> operator[](std::ptrdiff_t i) const {
        detail::checkIndex(i, rows_);
        return ArrayRow<const T>(v_.data() + static_cast<std::size_t>(i) * cols_, cols_);
    }
    void fill(const T& x) { std::fill(v_.begin(), v_.end(), x); }

private:
    std::vector<T> v_;
    std::size_t rows_ = 0, cols_ = 0;
};

// Node x month x position tables.
template <class T>
class Array3 {
public:
    Array3() = default;
    Array3(std::size_t a, std::size_t b, std::size_t c) { resize(a, b, c); }
    void resize(std::size_t a, std::size_t b, std::size_t c) {
        if (a == a_ && b == b_ && c == c_) return;
        // Cell (i, j, k) lies at (i * b + j) * c + k. In a 2 x 13 x 3 array cell (1, 12, 2) is
        // element 77, and after a resize to 4 x 13 x 5 it is element 127.
        std::vector<T> next(a * b * c, T{});
        for (std::size_t i = 0; i < std::min(a, a_); ++i)
            for (std::size_t j = 0; j < std::min(b, b_); ++j)
                for (std::size_t k = 0; k < std::min(c, c_); ++k)
                    next[(i * b + j) * c + k] = std::move(v_[(i * b_ + j) * c_ + k]);
        v_ = std::move(next);
        a_ = a;
        b_ = b;
        c_ = c;
    }
    std::size_t size() const { return a_; }
    std::size_t dim2() const { return b_; }
    std::size_t dim3() const { return c_; }
    T& operator()(std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t k) {
        detail::checkIndex(i, a_);
        detail::checkIndex(j, b_);
        detail::checkIndex(k, c_);
        return v_[(static_cast<std::size_t>(i) * b_ + static_cast<std::size_t>(j)) * c_ + static_cast<std::size_t>(k)];
    }
    const T& operator()(std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t k) const {
        return const_cast<Array3*>(this)->operator()(i, j, k);
    }
    void fill(const T& x) { std::fill(v_.begin(), v_.end(), x); }

private:
    std::vector<T> v_;
    std::size_t a_ = 0, b_ = 0, c_ = 0;
};

}  // namespace vorta
