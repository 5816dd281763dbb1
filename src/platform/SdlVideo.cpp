// SDL 1.2 calls behind the application's video layer.
#include "platform/SdlVideo.h"

#include <SDL_syswm.h>

#include <cstdint>
#include <cstdio>
#include <vector>

namespace platform {
namespace {

// A window icon is a few kilobytes; a file far beyond that is not one.
constexpr long kLargestIconFile = 1 << 20;
constexpr std::int64_t kLargestIconSide = 1024;

bool readIconFile(const std::string& hostPath, std::vector<std::uint8_t>& bytes) {
    std::FILE* f = std::fopen(hostPath.c_str(), "rb");
    if (!f) return false;
    bool ok = std::fseek(f, 0, SEEK_END) == 0;
    long size = ok ? std::ftell(f) : -1;
    ok = size > 0 && size <= kLargestIconFile && std::fseek(f, 0, SEEK_SET) == 0;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size));
        ok = std::fread(bytes.data(), 1, bytes.size(), f) == bytes.size();
    }
    std::fclose(f);
    return ok;
}

std::int64_t littleEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= std::uint32_t(p[i]) << (8 * i);
    return bytes == 4 ? std::int64_t(std::int32_t(v)) : std::int64_t(v);
}

}  // namespace

bool plausibleIconBitmap(const std::uint8_t* bytes, std::size_t size) {
    // "BM", the file header (14 bytes), then the info header whose first word is its size.
    if (size < 26 || bytes[0] != 'B' || bytes[1] != 'M') return false;
    const std::int64_t infoSize = littleEndian(bytes + 14, 4);
    const bool core = infoSize == 12;  // the old header with 16-bit sides
    if (!core && (infoSize < 40 || size < 14 + 40)) return false;
    std::int64_t width = core ? littleEndian(bytes + 18, 2) : littleEndian(bytes + 18, 4);
    std::int64_t height = core ? littleEndian(bytes + 20, 2) : littleEndian(bytes + 22, 4);
    if (height < 0) height = -height;  // top-down rows
    // SDL sizes its surface from these sides before it reads a pixel.
    return width >= 1 && width <= kLargestIconSide && height >= 1 && height <= kLargestIconSide;
}

bool SdlVideo::init() {
    return SDL_Init(SDL_INIT_TIMER | SDL_INIT_VIDEO | SDL_INIT_CDROM) >= 0;
}

void SdlVideo::setCaption(const std::string& caption) {
    SDL_WM_SetCaption(caption.c_str(), nullptr);
}

void SdlVideo::desktopSize(std::int32_t& width, std::int32_t& height) {
    const SDL_VideoInfo* info = SDL_GetVideoInfo();
    width = info ? info->current_w : 0;
    height = info ? info->current_h : 0;
}

ModeAnswer SdlVideo::listFullScreenModes() {
    ModeAnswer answer;
    SDL_Rect** modes = SDL_ListModes(nullptr, SDL_FULLSCREEN | SDL_HWSURFACE);
    if (modes == nullptr) return answer;
    if (modes == reinterpret_cast<SDL_Rect**>(-1)) {
        answer.kind = ModeAnswer::AnySize;
        return answer;
    }
    answer.kind = ModeAnswer::List;
    for (int i = 0; modes[i]; ++i) answer.sizes.push_back({modes[i]->w, modes[i]->h});
    return answer;
}

void SdlVideo::setBufferAttributes() {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

bool SdlVideo::setIcon(const std::string& hostPath) {
    // Read from disk with mode "rb", not from the archives.
    std::vector<std::uint8_t> bytes;
    if (!readIconFile(hostPath, bytes) || !plausibleIconBitmap(bytes.data(), bytes.size())) {
        return false;
    }
    SDL_RWops* file = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!file) return false;
    SDL_Surface* icon = SDL_LoadBMP_RW(file, 1);
    if (!icon) return false;
    SDL_WM_SetIcon(icon, nullptr);
    SDL_FreeSurface(icon);
    return true;
}

void SdlVideo::setContextAttributes(bool multisample) {
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
    SDL_GL_SetAttribute(SDL_GL_SWAP_CONTROL, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisample ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisample ? 8 : 0);
}

bool SdlVideo::setVideoMode(std::int32_t width, std::int32_t height, std::int32_t bitsPerPixel,
                            bool fullScreen) {
    Uint32 flags = SDL_OPENGL | (fullScreen ? SDL_FULLSCREEN : 0);
    if (SDL_SetVideoMode(width, height, bitsPerPixel, flags) == nullptr) return false;
    // With a multisampled visual the SDL layer leaves an OpenGL error of its own pending;
    // drained here, it cannot be taken for a failure of the game's first GL step.
    using GetError = unsigned int (*)();
    auto getError = reinterpret_cast<GetError>(SDL_GL_GetProcAddress("glGetError"));
    for (int i = 0; getError && i < 32 && getError() != 0; ++i) {
    }
    return true;
}

bool SdlVideo::queryWindow() {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    return SDL_GetWMInfo(&info) != -1;
}

void SdlVideo::showCursor(bool shown) {
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void SdlVideo::enableUnicode() {
    SDL_EnableUNICODE(1);
}

std::uint32_t SdlVideo::ticks() {
    return SDL_GetTicks();
}

void SdlVideo::delay(std::uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}

void SdlVideo::swapBuffers() {
    SDL_GL_SwapBuffers();
}

bool SdlVideo::pollEvent(SDL_Event& event) {
    return SDL_PollEvent(&event) != 0;
}

SDLMod SdlVideo::modifierState() {
    return SDL_GetModState();
}

bool SdlVideo::setGamma(float red, float green, float blue) {
    return SDL_SetGamma(red, green, blue) == 0;
}

void SdlVideo::quit() {
    SDL_Quit();
}

}  // namespace platform
