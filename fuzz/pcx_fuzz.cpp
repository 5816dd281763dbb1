// Fuzzes the PCX decoder, keyed and plain, on raw bytes and on damaged valid files.
#include "PictureFuzz.h"
#include "encoders/PaletteFiles.h"
#include "encoders/PcxEncoder.h"
#include "gfx/PcxImage.h"

namespace {

void decodeBoth(const std::vector<std::uint8_t>& bytes) {
    PcxImage plain;
    plain.decode(bytes.data(), bytes.size());
    PcxImage keyed;
    keyed.keyed = true;
    if (keyed.decode(bytes.data(), bytes.size()) &&
        keyed.pixels.size() !=
            static_cast<std::size_t>(keyed.textureWidth) * keyed.textureHeight * 4)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    decodeBoth(std::vector<std::uint8_t>(data, data + size));

    picturefuzz::InputReader in(data, size);
    int width = 1 + in.byte() % 64;
    int height = 1 + in.byte() % 64;
    encoders::PcxOptions options;
    options.evenLines = in.byte() & 1;
    // Lines padded further than to an even count, as some writers do.
    options.lineBytes = static_cast<std::uint16_t>(width + in.byte() % 9);
    std::vector<std::uint8_t> file =
        encoders::encodePcx(encoders::samplePicture(width, height, in.byte(), false),
                            encoders::distinctPalette(), options);
    in.damage(file);
    decodeBoth(file);
    return 0;
}
