// What fills the screen between levels: a 640 x 480 picture in a thin frame with the progress
// bar, and, outside the game, the current menu screen.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "gfx/Color.h"

class Image;
class RenderContext;

// Where the loading screen puts its picture, frame and bar on a canvas.
struct LoadingLayout {
    static constexpr std::int32_t kPictureWidth = 640;
    static constexpr std::int32_t kPictureHeight = 480;
    static constexpr std::int32_t kPictureTop = 60;
    static constexpr std::int32_t kBarFullWidth = 537;
    static constexpr std::int32_t kBarHeight = 25;

    // A source rectangle of a frame bar picture and where it goes.
    struct FramePiece {
        bool horizontal;  // from the horizontal bar picture
        std::int32_t x, y, sourceX, sourceY, width, height;
    };

    std::int32_t pictureX = 0;
    std::int32_t pictureY = kPictureTop;
    std::array<FramePiece, 4> frame{};  // top, bottom, left, right
    std::int32_t barX = 0;
    std::int32_t barY = 0;
    std::int32_t barWidth = 0;

    static LoadingLayout compute(std::int32_t canvasWidth, std::int32_t progress, bool barAtTop);
};

class LoadingScreen {
  public:
    // What draws the current menu screen while the menu flag is set (the game's wiring
    // installs it; without it the menus leave the screen black).
    using MenuDrawing = std::function<void(RenderContext*)>;

    LoadingScreen();
    ~LoadingScreen();
    LoadingScreen(const LoadingScreen&) = delete;
    LoadingScreen& operator=(const LoadingScreen&) = delete;

    // Black below row 60, then the menu screen (menu flag set) or the picture, its frame and
    // the progress bar.
    void draw(RenderContext* context);
    void setMenuDrawing(MenuDrawing drawing) { menuDrawing_ = std::move(drawing); }
    // Loads picture n with its palette and the frame bars; progress 0, menu flag off.
    void setBackground(std::int32_t n);
    // Back to the menus: the three pictures released, menu flag on.
    void releasePictures();

    bool menuFlag() const { return menuFlag_; }
    bool barAtTop() const { return barAtTop_; }
    const Color& barColour() const { return barColour_; }
    bool hasPictures() const { return background_ != nullptr; }
    std::int32_t progress = 0;  // 0..100, written while a level loads

  private:
    MenuDrawing menuDrawing_;
    bool menuFlag_ = true;
    bool barAtTop_ = false;
    Color barColour_{0.0f, 0.0f, 0.0f, 1.0f};
    std::unique_ptr<Image> background_;
    std::unique_ptr<Image> horizontalBar_;
    std::unique_ptr<Image> verticalBar_;
};
