// Fuzzes the CL2 reader, plain and grouped, on raw bytes and on damaged valid files.
#include "PictureFuzz.h"
#include "encoders/Cl2Encoder.h"
#include "gfx/Cl2Data.h"

namespace {

// Frames are decoded only when the reader accepts the file, so refused bytes end here.
void loadAndDecode(const std::vector<std::uint8_t>& bytes) {
    Cl2Data cl2;
    if (cl2.load(picturefuzz::fileOf(bytes.data(), bytes.size()))) picturefuzz::decodeFrames(cl2);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    loadAndDecode(std::vector<std::uint8_t>(data, data + size));

    picturefuzz::InputReader in(data, size);
    // An odd byte gives eight groups, an even one a plain file. For example 196 is even, so it
    // makes 1 + 196 / 64 = 4 plain frames with option bit 4 set.
    std::uint8_t shape = in.byte();
    encoders::IndexedImage picture = picturefuzz::pictureFrom(in);
    std::vector<std::uint8_t> file;
    if (shape & 1) {
        std::vector<std::vector<encoders::IndexedImage>> groups(8, {picture, picture});
        // The seventh group gets a third frame while the others keep two.
        if (shape & 8) groups[6].push_back(picture);
        file = encoders::encodeGroupedCl2(groups, {(shape & 4) != 0});
    } else {
        file = encoders::encodeCl2(std::vector<encoders::IndexedImage>(1 + shape / 64, picture),
                                   {(shape & 4) != 0});
    }
    in.damage(file);
    loadAndDecode(file);
    return 0;
}
