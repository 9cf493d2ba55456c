#pragma once
// A list of at most N values kept inline. The solver builds and copies its tables thousands of
// times for every generated stage; their sizes are bounded by the 9 x 9 board, so none of them
// needs the heap.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstring>
#include <type_traits>

namespace stagegen {

template <typename T, std::size_t N>
class SmallList {
    static_assert(std::is_trivially_copyable_v<T>);

  public:
    using value_type = T;

    void push_back(T v) {
        assert(size_ < N);
        items_[size_++] = v;
    }
    void assign(std::size_t n, T v) {
        assert(n <= N);
        size_ = n;
        for (std::size_t i = 0; i < n; ++i) items_[i] = v;
    }
    void pop_back() { --size_; }
    void clear() { size_ = 0; }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T* begin() { return items_.data(); }
    T* end() { return items_.data() + size_; }
    const T* begin() const { return items_.data(); }
    const T* end() const { return items_.data() + size_; }
    const T* data() const { return items_.data(); }

    // Only the values in use take part (and are copied), not the spare room.
    SmallList() = default;
    SmallList(const SmallList& other) : size_(other.size_) {
        std::memcpy(items_.data(), other.items_.data(), size_ * sizeof(T));
    }
    SmallList& operator=(const SmallList& other) {
        size_ = other.size_;
        std::memcpy(items_.data(), other.items_.data(), size_ * sizeof(T));
        return *this;
    }
    friend bool operator==(const SmallList& a, const SmallList& b) {
        return a.size_ == b.size_ &&
               std::memcmp(a.items_.data(), b.items_.data(), a.size_ * sizeof(T)) == 0;
    }

  private:
    std::array<T, N> items_;
    std::size_t size_ = 0;
};

}  // namespace stagegen
