// A copy of the window's pixels and its screenshot file.
#pragma once
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

struct ScreenCapture {
    std::vector<std::uint8_t> pixels;  // RGBA, bottom row first, as read from the window
    std::uint32_t byteCount = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    // Writes the picture to a new screenshot file in the working folder; nothing for fewer
    // than 4 bytes. Never replaces an existing file. False when nothing was written.
    bool saveBmp() const;
    // The same with the name chosen for the given local time.
    bool saveBmpAt(const std::tm& localTime) const;

    // The pixels as 32-bit red << 24 | green << 16 | blue << 8 | alpha values, top row first.
    std::vector<std::uint32_t> packedTopFirst() const;
};

// "SCREEN" and the year, month, day, hour, minute and second without leading zeros, ".bmp".
std::string screenshotName(const std::tm& localTime);
// The name for that time, or the first of name_1, name_2, ... that does not exist yet.
std::string freeScreenshotName(const std::tm& localTime);
