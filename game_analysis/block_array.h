#pragma once

// An array that grows by blocks and is read by index: no copy of the whole array as it grows (a
// vector's growth holds the old and the new array for a moment). A block is larger than any
// allocation the C library serves from its heap, so it is a mapping of its own: its pages are
// taken only as they are written, and MoveInto hands each block back to the system as soon as it
// is copied.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace quintor {

template <class T, std::size_t kBlockBytes = std::size_t{64} << 20>
class BlockArray {
  public:
    static constexpr std::size_t kBlock = kBlockBytes / sizeof(T);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    void push_back(const T& value) {
        if (size_ % kBlock == 0) blocks_.push_back(std::make_unique_for_overwrite<T[]>(kBlock));
        blocks_.back()[size_ % kBlock] = value;
        ++size_;
    }

    T& operator[](std::size_t i) { return blocks_[i / kBlock][i % kBlock]; }
    const T& operator[](std::size_t i) const { return blocks_[i / kBlock][i % kBlock]; }

    // Appends every value to `to` and empties this array, freeing each block once it is copied.
    void MoveInto(std::vector<T>& to) {
        to.reserve(to.size() + size_);
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            const std::size_t n = std::min(kBlock, size_ - b * kBlock);
            to.insert(to.end(), blocks_[b].get(), blocks_[b].get() + n);
            blocks_[b].reset();
        }
        blocks_.clear();
        size_ = 0;
    }

  private:
    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t size_ = 0;
};

}  // namespace quintor
