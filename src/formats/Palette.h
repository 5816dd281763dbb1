// 256 RGB entries read from a PAL file (made 5 % more saturated), optionally seen through a
// colour-mix table.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "app/base/DataBuffer.h"
#include "formats/Hsl.h"

class Palette : public DataBuffer {
  public:
    static constexpr std::uint32_t kEntries = 256;
    static constexpr std::uint32_t kBytes = kEntries * 3;

    // Takes the file's bytes over and adjusts every entry. A file shorter than 768 bytes is
    // completed with black entries; fromFile refuses such files instead.
    explicit Palette(FileData&& file);
    // Null, with a log line, for a file shorter than 768 bytes.
    static std::unique_ptr<Palette> fromFile(FileData&& file);

    // Entry i as stored (after the saturation adjustment).
    Rgb entry(std::uint8_t index) const;
    // The colour of an index: through the bound colour-mix table, if any.
    Rgb colour(std::uint8_t index) const { return entry(mixedIndex(index)); }
    std::uint8_t mixedIndex(std::uint8_t index) const;

    // Binds a table (not owned; null unbinds). A table shorter than 256 bytes is not bound:
    // the palette is left without one and false is answered.
    bool setColourMix(const DataBuffer* table);
    const DataBuffer* colourMix() const { return colourMix_; }
    const std::array<std::uint8_t, kEntries>& identity() const { return identity_; }

    // Entries first..last-1 move up one place and the old last-1 becomes first. Nothing
    // when last >= 256 or first >= last.
    void rotate(int first, int last);

  private:
    const DataBuffer* colourMix_ = nullptr;
    std::array<std::uint8_t, kEntries> identity_{};
};
