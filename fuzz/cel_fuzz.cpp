// Fuzzes the CEL readers (framed and headerless, plain and grouped) on raw bytes and on damaged
// valid files.
#include "PictureFuzz.h"
#include "encoders/CelEncoder.h"
#include "gfx/AcelData.h"
#include "gfx/IcelData.h"

namespace {

// Both readers try the same bytes, each from its own copy, and only a file that a reader accepts
// is decoded.
void loadAndDecode(const std::vector<std::uint8_t>& bytes) {
    AcelData acel;
    if (acel.load(picturefuzz::fileOf(bytes.data(), bytes.size()))) picturefuzz::decodeFrames(acel);
    IcelData icel;
    if (icel.load(picturefuzz::fileOf(bytes.data(), bytes.size()))) picturefuzz::decodeFrames(icel);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    loadAndDecode(std::vector<std::uint8_t>(data, data + size));

    picturefuzz::InputReader in(data, size);
    // One byte picks the whole file form. For example 200 gives 200 % 3 = 2, so no frame headers,
    // 1 + 200 / 64 = 4 frames, and a clear option bit 4.
    std::uint8_t shape = in.byte();
    encoders::IndexedImage picture = picturefuzz::pictureFrom(in);
    std::vector<std::uint8_t> file;
    if (shape % 3 == 0) {
        std::vector<std::vector<encoders::IndexedImage>> groups(8, {picture, picture});
        // Leaves the fourth group one frame short, so the groups differ in length.
        if (shape & 8) groups[3].pop_back();
        file = encoders::encodeGroupedCel(groups, {(shape & 4) != 0});
    } else {
        auto header =
            shape % 3 == 1 ? encoders::CelFrameHeader::Rows : encoders::CelFrameHeader::None;
        file = encoders::encodeCel(std::vector<encoders::IndexedImage>(1 + shape / 64, picture),
                                   header, {(shape & 4) != 0});
    }
    // The shape and picture took four bytes; each further four make a patch, so a shorter input
    // leaves the file valid.
    in.damage(file);
    loadAndDecode(file);
    return 0;
}
