#pragma once

// Whole numbers kept in as few bytes each as the widest one so far needs (four to eight), read by
// index: the card's hold values, which take five or six of their eight bytes on the larger tables.
// It grows by blocks as BlockArray does (no copy of the whole array as it grows); a value wider
// than the array keeps widens every value kept so far, one block at a time.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace quintor {

template <std::size_t kBlockValues = std::size_t{16} << 20>
class PackedValues {
  public:
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Bytes a value takes.
    int Width() const { return width_; }

    void push_back(std::int64_t value) {
        const int need = WidthOf(value);
        if (need > width_) Widen(need);
        if (size_ % kBlockValues == 0) blocks_.push_back(NewBlock(width_));
        Store(blocks_.back().get() + (size_ % kBlockValues) * Bytes(width_), value, width_);
        ++size_;
    }

    std::int64_t operator[](std::size_t i) const {
        return Load(blocks_[i / kBlockValues].get() + (i % kBlockValues) * Bytes(width_), width_);
    }

  private:
    // Below eight bytes only values from 0 up are kept; a negative one takes all eight.
    static int WidthOf(std::int64_t value) {
        if (value < 0) return 8;
        const int bits = std::bit_width(static_cast<std::uint64_t>(value));
        return std::clamp((bits + 7) / 8, 4, 8);
    }

    static std::size_t Bytes(int width) { return static_cast<std::size_t>(width); }

    static std::unique_ptr<std::uint8_t[]> NewBlock(int width) {
        return std::make_unique_for_overwrite<std::uint8_t[]>(kBlockValues * Bytes(width));
    }

    static void Store(std::uint8_t* at, std::int64_t value, int width) {
        const auto bits = static_cast<std::uint64_t>(value);
        for (int b = 0; b < width; ++b) at[b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }

    static std::int64_t Load(const std::uint8_t* at, int width) {
        std::uint64_t bits = 0;
        for (int b = 0; b < width; ++b) bits |= static_cast<std::uint64_t>(at[b]) << (8 * b);
        return static_cast<std::int64_t>(bits);
    }

    void Widen(int width) {
        for (std::size_t b = 0; b < blocks_.size(); ++b) {
            std::unique_ptr<std::uint8_t[]> wider = NewBlock(width);
            const std::size_t n = std::min(kBlockValues, size_ - b * kBlockValues);
            for (std::size_t i = 0; i < n; ++i)
                Store(wider.get() + i * Bytes(width),
                      Load(blocks_[b].get() + i * Bytes(width_), width_), width);
            blocks_[b] = std::move(wider);
        }
        width_ = width;
    }

    std::vector<std::unique_ptr<std::uint8_t[]>> blocks_;
    std::size_t size_ = 0;
    int width_ = 4;
};

}  // namespace quintor
