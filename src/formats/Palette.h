// 256 RGB entries read from a PAL file (made 5 % more saturated), optionally seen through a
// colour-mix table.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "formats/Hsl.h"

class Palette {
  public:
    static constexpr std::uint32_t kEntries = 256;
    static constexpr std::uint32_t kBytes = kEntries * 3;

    // Copies the file's bytes and adjusts every entry. A file shorter than 768 bytes is
    // completed with black entries; fromBytes refuses such files instead.
    Palette(const std::uint8_t* bytes, std::size_t size);
    // Null for a file shorter than 768 bytes; the caller says so in its log.
    static std::unique_ptr<Palette> fromBytes(const std::uint8_t* bytes, std::size_t size);

    // The 768 bytes of the entries, as stored (after the saturation adjustment).
    const std::uint8_t* data() const { return bytes_.data(); }
    std::uint8_t* data() { return bytes_.data(); }
    std::uint32_t size() const { return kBytes; }

    // Entry i as stored (after the saturation adjustment).
    Rgb entry(std::uint8_t index) const;
    // The colour of an index: through the bound colour-mix table, if any.
    Rgb colour(std::uint8_t index) const { return entry(mixedIndex(index)); }
    std::uint8_t mixedIndex(std::uint8_t index) const;

    // Binds a table (not owned; null unbinds). A table shorter than 256 bytes is not bound:
    // the palette is left without one and false is answered.
    bool setColourMix(const std::uint8_t* table, std::size_t size);
    const std::uint8_t* colourMix() const { return colourMix_; }
    const std::array<std::uint8_t, kEntries>& identity() const { return identity_; }

    // Entries first..last-1 move up one place and the old last-1 becomes first. Nothing
    // when last >= 256 or first >= last.
    void rotate(int first, int last);

  private:
    std::array<std::uint8_t, kBytes> bytes_{};
    const std::uint8_t* colourMix_ = nullptr;
    std::array<std::uint8_t, kEntries> identity_{};
};
