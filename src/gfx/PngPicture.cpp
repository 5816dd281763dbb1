// PNG decoding through SDL_image, whatever the sides and the row pitch of the decoded surface.
#include "gfx/PngPicture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "gfx/PowerOfTwo.h"

// Decodes a PNG in memory through SDL_image and lays it on a zeroed power-of-two page of packed
// colour bytes. Decoding checks the surface first, then copies it straight when its bytes already
// run in GL order, or has them reordered into a tightly packed buffer. Both paths end in the page
// copy, which crops to the page and stops at the first row not wholly inside the source. The
// caller's picture is replaced only at the end, so a refused file leaves it unchanged.
std::vector<std::uint8_t> layOutOnPage(const std::uint8_t* source, std::size_t sourceBytes,
                                       int width, int height, int pitch, int bytesPerPixel,
                                       int pageWidth, int pageHeight) {
    std::vector<std::uint8_t> page(
        static_cast<std::size_t>(std::max(pageWidth, 0)) * std::max(pageHeight, 0) * bytesPerPixel,
        0);
    const int rows = std::min(height, pageHeight);
    const std::size_t rowBytes =
        static_cast<std::size_t>(std::min(width, pageWidth)) * bytesPerPixel;
    for (int y = 0; y < rows; ++y) {
        const std::size_t from = static_cast<std::size_t>(y) * pitch;
        // Only the bytes copied must fit, not the whole pitch: with 15-byte rows 16 apart, row 2
        // needs 32 + 15 = 47 bytes.
        if (pitch < 0 || from + rowBytes > sourceBytes) break;
        std::memcpy(page.data() + static_cast<std::size_t>(y) * pageWidth * bytesPerPixel,
                    source + from, rowBytes);
    }
    return page;
}

namespace {

// True when the surface's bytes run red, green, blue (, alpha) in memory, as GL reads them.
bool bytesInGlOrder(const SDL_PixelFormat* f) {
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
    const Uint32 r = 0x000000ffu, g = 0x0000ff00u, b = 0x00ff0000u, a = 0xff000000u;
    if (f->BytesPerPixel == 3) return f->Rmask == r && f->Gmask == g && f->Bmask == b;
#else
    const Uint32 r = 0xff000000u, g = 0x00ff0000u, b = 0x0000ff00u, a = 0x000000ffu;
    if (f->BytesPerPixel == 3)
        return f->Rmask == 0xff0000u && f->Gmask == 0xff00u && f->Bmask == 0xffu;
#endif
    // A four-byte surface without an alpha mask fails here and is reordered, where SDL_GetRGBA
    // gives it alpha 255.
    return f->Rmask == r && f->Gmask == g && f->Bmask == b && f->Amask == a;
}

// The surface's pixels as packed red, green, blue (, alpha) bytes, row by row.
std::vector<std::uint8_t> reorderedPixels(SDL_Surface* s) {
    const int bpp = s->format->BytesPerPixel;
    std::vector<std::uint8_t> out(static_cast<std::size_t>(s->w) * s->h * bpp);
    const std::uint8_t* rows = static_cast<const std::uint8_t*>(s->pixels);
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            // Rows are found by pitch, which may exceed w * bpp; the output has no such padding.
            const std::uint8_t* p = rows + static_cast<std::size_t>(y) * s->pitch + x * bpp;
            Uint32 value = 0;
#if SDL_BYTEORDER == SDL_LIL_ENDIAN
            std::memcpy(&value, p, bpp);
#else
            // On a big-endian machine a three-byte pixel must fill the low-order end of value, so
            // it starts one byte in.
            std::memcpy(reinterpret_cast<std::uint8_t*>(&value) + (4 - bpp), p, bpp);
#endif
            Uint8 c[4];
            SDL_GetRGBA(value, s->format, &c[0], &c[1], &c[2], &c[3]);
            // With three bytes a pixel, only red, green and blue are copied and the alpha in c[3]
            // is dropped.
            std::memcpy(out.data() + (static_cast<std::size_t>(y) * s->w + x) * bpp, c, bpp);
        }
    }
    return out;
}

}  // namespace

bool PngPicture::decode(const std::uint8_t* bytes, std::size_t size, PngPicture& out) {
    if (!bytes || size == 0) return false;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    if (!rw) return false;
    // The 1 makes SDL_image close rw, on failure too, so no path here frees it.
    SDL_Surface* surface = IMG_LoadTyped_RW(rw, 1, const_cast<char*>("PNG"));
    if (!surface) return false;
    const int bpp = surface->format->BytesPerPixel;
    // A surface with one byte a pixel, such as a paletted one, is refused here; it must still be
    // freed.
    if ((bpp != 3 && bpp != 4) || surface->w < 1 || surface->h < 1) {
        SDL_FreeSurface(surface);
        return false;
    }
    PngPicture picture;
    picture.width = surface->w;
    picture.height = surface->h;
    const int texelBytes = surface->format->BytesPerPixel;
    picture.layout = texelBytes == 4 ? PixelLayout::Rgba : PixelLayout::Rgb;
    picture.pageWidth = nextPowerOfTwo(picture.width);
    picture.pageHeight = nextPowerOfTwo(picture.height);
    // SDL allows direct access to the pixels of some surfaces only while they are locked, so both
    // copies are made before the unlock.
    SDL_LockSurface(surface);
    if (bytesInGlOrder(surface->format)) {
        picture.page = layOutOnPage(static_cast<const std::uint8_t*>(surface->pixels),
                                    static_cast<std::size_t>(surface->pitch) * surface->h,
                                    picture.width, picture.height, surface->pitch, texelBytes,
                                    picture.pageWidth, picture.pageHeight);
    } else {
        const std::vector<std::uint8_t> packed = reorderedPixels(surface);
        // The packed buffer has its own pitch, width times texelBytes; the surface's pitch would
        // skew the rows.
        picture.page = layOutOnPage(packed.data(), packed.size(), picture.width, picture.height,
                                    picture.width * texelBytes, texelBytes, picture.pageWidth,
                                    picture.pageHeight);
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    out = std::move(picture);
    return true;
}
