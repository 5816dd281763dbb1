// The CEL and CL2 run codings, walked in one place for every consumer (cell grids, RGBA pages,
// points).
//
// A walk hands the pixels of a frame, in stored order (bottom row first, each row left to
// right, rows continuing into the next one up), to a sink with three operations:
//   void transparent(std::uint32_t count);
//   void literal(const std::uint8_t* indexes, std::uint32_t count);
//   void fill(std::uint8_t index, std::uint32_t count);
// It never reads outside [begin, end) and never hands out more than `limit` pixels.
#pragma once
#include <cstdint>

namespace frameruns {

enum class Coding { Cel, Cl2 };

enum class WalkEnd {
    Filled,      // `limit` pixels were handed out
    BytesEnded,  // the coded bytes ended on a run boundary before `limit` pixels
    Damaged,     // a run needs bytes past the end; the pixels before it were handed out
};

struct WalkResult {
    WalkEnd end;
    std::uint32_t pixels;  // pixels handed out
    std::uint32_t bytes;   // coded bytes consumed
};

namespace detail {

inline std::uint32_t clampRun(std::uint32_t run, std::uint32_t handed, std::uint32_t limit) {
    std::uint32_t left = limit - handed;
    return run < left ? run : left;
}

// Bytes a literal run of `run` indexes takes, cut at the end of the data.
inline std::uint32_t advance(std::uint32_t run, const std::uint8_t* p, const std::uint8_t* end) {
    std::uint32_t left = static_cast<std::uint32_t>(end - p);
    return 1 + run < left ? 1 + run : left;
}

}  // namespace detail

// CEL: 0x00-0x7F is that many literal indexes, 0x80-0xFF is 256 - c transparent pixels.
template <class Sink>
WalkResult walkCel(const std::uint8_t* begin, const std::uint8_t* end, std::uint32_t limit,
                   Sink& sink) {
    const std::uint8_t* p = begin;
    std::uint32_t handed = 0;
    while (handed < limit) {
        if (p >= end) return {WalkEnd::BytesEnded, handed, static_cast<std::uint32_t>(p - begin)};
        std::uint8_t control = *p;
        if (control < 0x80) {
            std::uint32_t count = detail::clampRun(control, handed, limit);
            if (static_cast<std::uint32_t>(end - p - 1) < count)
                return {WalkEnd::Damaged, handed, static_cast<std::uint32_t>(p - begin)};
            if (count) sink.literal(p + 1, count);
            handed += count;
            p += detail::advance(control, p, end);
        } else {
            std::uint32_t count = detail::clampRun(256u - control, handed, limit);
            sink.transparent(count);
            handed += count;
            ++p;
        }
    }
    return {WalkEnd::Filled, handed, static_cast<std::uint32_t>(p - begin)};
}

// CL2: 0x00-0x7F is that many transparent pixels, 0x80-0xBE is 191 - c copies of the next
// byte, 0xBF-0xFF is 256 - c literal indexes.
template <class Sink>
WalkResult walkCl2(const std::uint8_t* begin, const std::uint8_t* end, std::uint32_t limit,
                   Sink& sink) {
    const std::uint8_t* p = begin;
    std::uint32_t handed = 0;
    while (handed < limit) {
        if (p >= end) return {WalkEnd::BytesEnded, handed, static_cast<std::uint32_t>(p - begin)};
        std::uint8_t control = *p;
        std::uint32_t available = static_cast<std::uint32_t>(end - p - 1);
        if (control < 0x80) {
            std::uint32_t count = detail::clampRun(control, handed, limit);
            if (count) sink.transparent(count);
            handed += count;
            ++p;
        } else if (control < 0xBF) {
            if (available < 1)
                return {WalkEnd::Damaged, handed, static_cast<std::uint32_t>(p - begin)};
            std::uint32_t count = detail::clampRun(191u - control, handed, limit);
            sink.fill(p[1], count);
            handed += count;
            p += 2;
        } else {
            std::uint32_t run = 256u - control;
            std::uint32_t count = detail::clampRun(run, handed, limit);
            if (available < count)
                return {WalkEnd::Damaged, handed, static_cast<std::uint32_t>(p - begin)};
            sink.literal(p + 1, count);
            handed += count;
            p += detail::advance(run, p, end);
        }
    }
    return {WalkEnd::Filled, handed, static_cast<std::uint32_t>(p - begin)};
}

template <class Sink>
WalkResult walk(Coding coding, const std::uint8_t* begin, const std::uint8_t* end,
                std::uint32_t limit, Sink& sink) {
    return coding == Coding::Cel ? walkCel(begin, end, limit, sink)
                                 : walkCl2(begin, end, limit, sink);
}

// Counts the pixels the runs in [begin, end) cover; `damaged` tells whether a run was cut short.
std::uint32_t countPixels(Coding coding, const std::uint8_t* begin, const std::uint8_t* end,
                          bool* damaged = nullptr);

}  // namespace frameruns
