// Feeds damaged movies through the Smacker layer: every call a player makes, on any bytes.
#include <cstddef>
#include <cstdint>

#include "formats/smacker/Smacker.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    smk s = smk_open_memory(data, static_cast<std::uint32_t>(size));
    if (!s) return 0;
    std::uint32_t frame = 0, count = 0, width = 0, height = 0;
    double usf = 0;
    std::uint8_t mask = 0, channels[7], depth[7];
    std::uint32_t rate[7];
    smk_info_all(s, &frame, &count, &usf);
    smk_info_video(s, &width, &height);
    smk_info_audio(s, &mask, channels, depth, rate);
    smk_enable_video(s, true);
    for (std::uint8_t t = 0; t < 7; ++t) smk_enable_audio(s, t, (mask >> t) & 1);

    // Touch every byte the layer hands out, so a short buffer shows up as an overflow.
    unsigned sum = 0;
    auto touch = [&] {
        if (const std::uint8_t* v = smk_get_video(s))
            for (std::size_t i = 0; i < static_cast<std::size_t>(width) * height; ++i) sum += v[i];
        if (const std::uint8_t* p = smk_get_palette(s))
            for (int i = 0; i < 768; ++i) sum += p[i];
        for (std::uint8_t t = 0; t < 7; ++t)
            if (const std::uint8_t* a = smk_get_audio(s, t))
                for (std::uint32_t i = 0; i < smk_get_audio_size(s, t); ++i) sum += a[i];
    };
    for (int pass = 0; pass < 2; ++pass) {
        int result = smk_first(s);
        touch();
        for (int n = 0; n < 64 && (result == SMK_MORE); ++n) {
            result = smk_next(s);
            touch();
        }
    }
    smk_close(s);
    return static_cast<int>(sum & 0);
}
