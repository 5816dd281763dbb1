// Archive files turned into the buffers and tables the level, picture and text code read.
#include "common/ResourceLoaders.h"

#include <cstdio>

#include "common/ArchiveSet.h"
#include "common/PaletteFile.h"

namespace {

// A MIN piece is blocksPerPiece u16 values.
std::int32_t minPieceCount(std::uint32_t size, std::int32_t blocksPerPiece) {
    // Keeps the division below from a zero divisor.
    if (blocksPerPiece <= 0) return 0;
    // With 10 blocks a piece takes 20 bytes, so 205 bytes hold 10 pieces and the 5 left over are
    // not counted.
    return static_cast<std::int32_t>(size / (2u * static_cast<std::uint32_t>(blocksPerPiece)));
}

constexpr std::uint32_t kTilRecordSize = 8;

}  // namespace

const char* resourceKindWord(ResourceKind kind) {
    switch (kind) {
        case ResourceKind::Data:
            return "data";
        case ResourceKind::Palette:
            return "palette";
        case ResourceKind::ColorMix:
            return "color mix";
        case ResourceKind::LevelMin:
            return "level mindata";
        case ResourceKind::LevelSol:
            return "level soldata";
        case ResourceKind::LevelAmp:
            return "level ampdata";
        case ResourceKind::LevelTil:
            return "level tildata";
        case ResourceKind::LevelDun:
            return "level dundata";
    }
    // Reached only by a value that is none of the cases above.
    return "";
}

void loadResourceFile(const std::string& path, std::int32_t blocksPerPiece, ResourceKind kind,
                      std::unique_ptr<DataBuffer>& slot) {
    // The old buffer goes before the read, so a failed load leaves the slot null rather than
    // holding the previous file. Pointers into the old buffer end here.
    slot.reset();
    FileData file = ArchiveSet::instance().readFile(path);
    if (file.empty()) return;
    switch (kind) {
        case ResourceKind::Data:
        case ResourceKind::ColorMix:
        case ResourceKind::LevelSol:
        case ResourceKind::LevelAmp:
        case ResourceKind::LevelDun:
            slot.reset(new DataBuffer(std::move(file)));
            break;
        case ResourceKind::LevelMin: {
            auto buffer = std::make_unique<DataBuffer>(std::move(file));
            // The size is asked of the buffer, because the move has already emptied file.
            buffer->setRecords(minPieceCount(buffer->size(), blocksPerPiece), blocksPerPiece);
            slot = std::move(buffer);
            break;
        }
        case ResourceKind::LevelTil: {
            auto buffer = std::make_unique<DataBuffer>(std::move(file));
            // A partial record at the end is not counted.
            buffer->setRecords(static_cast<std::int32_t>(buffer->size() / kTilRecordSize), 0);
            slot = std::move(buffer);
            break;
        }
        case ResourceKind::Palette:
            // The file is only lent here, not moved. A refused palette leaves the slot null, just
            // as a missing file does.
            if (std::unique_ptr<Palette> palette = paletteFromFile(file)) {
                slot = std::make_unique<PaletteBuffer>(std::move(palette));
            }
            break;
    }
}

FileData loadRawFile(const std::string& path) {
    // The caller owns the bytes and has to test empty() itself.
    return ArchiveSet::instance().readFile(path);
}

std::string levelPaletteName(std::int32_t variant, std::int32_t dungeonType) {
    // Variant 2 of type 1 gives levels\l1Data\l1_2.pal. Even the longest integers need only 52
    // characters, so the name is not cut.
    char name[64];
    std::snprintf(name, sizeof name, "levels\\l%iData\\l%i_%i.pal", dungeonType, dungeonType,
                  variant);
    return name;
}

std::int32_t splitTextLines(const std::uint8_t* data, std::size_t size,
                            std::vector<std::string>& lines) {
    const char* bytes = reinterpret_cast<const char*>(data);
    std::int32_t added = 0;
    std::size_t at = 0;
    while (at < size) {
        if (bytes[at] == '\r') {
            // Lines end with a zero byte, and a carriage return at the start of one is skipped
            // together with the byte after it. The bytes of ab, zero, CR, LF, cd, zero give the
            // two lines ab and cd.
            at += 2;
            if (at >= size) break;
        }
        // The first byte is taken untested, so a line holds at least one byte. A last line without
        // its zero runs to the end of the data.
        std::size_t end = at + 1;
        while (end < size && bytes[end] != '\0') ++end;
        lines.emplace_back(bytes + at, end - at);
        ++added;
        at = end + 1;
    }
    return added;
}

std::int32_t loadTextLines(const std::string& path, std::vector<std::string>& lines) {
    FileData file = ArchiveSet::instance().readFile(path);
    // A missing file adds nothing and leaves the lines already collected in place.
    if (file.empty()) return 0;
    return splitTextLines(file.data.get(), static_cast<std::size_t>(file.size), lines);
}
