// The game screen behind the container's screen port.
#pragma once
#include <memory>

#include "ports/ManagerPorts.h"

// Lets code that knows only ScreenPort use the game screen. A frame can be drawn with the separate
// begin, end and present calls for the world and the interface, or by passing drawing callbacks to
// drawGameFrame. The adapter owns the screen, so the screen lives exactly as long as the adapter
// does.
class GameScreen;

class ScreenAdapter : public ScreenPort {
  public:
    explicit ScreenAdapter(std::unique_ptr<GameScreen> screen);
    // Defined in the source file, because unique_ptr can delete a GameScreen only where the full
    // type is known.
    ~ScreenAdapter() override;

    // The reference is good only while the adapter lives.
    GameScreen& screen() { return *screen_; }

    RenderContext* context() override;
    float canvasWidth() const override;
    float canvasHeight() const override;
    float interfaceCanvasWidth() const override;
    float interfaceCanvasHeight() const override;
    std::int32_t viewShift() const override;
    float zoom() const override;
    void setZoom(float zoom) override;
    void setTintMode(std::int32_t mode) override;
    void setFadeTint(float red, float green, float blue, float alpha) override;
    void startShake(float amplitude, float decay) override;
    void update(std::int32_t milliseconds) override;
    void beginWorld() override;
    void endWorld() override;
    void presentWorld() override;
    void beginInterface() override;
    void endInterface() override;
    void presentInterface() override;
    bool drawStillFrame(const std::function<void()>& drawInterface) override;
    void forgetStillFrame() override;
    void drawGameFrame(const std::function<void()>& drawWorld,
                       const std::function<void()>& drawInterface) override;
    void deleteTargets() override;
    void rebuildTargets(std::int32_t windowWidth, std::int32_t windowHeight) override;
    void saveScreenshot() override;
    // Through the screen's rendering context; nothing for a screen built without one.
    void setPalette(const std::string& paletteFile) override;
    void cyclePalette() override;
    void drawText(std::int32_t font, std::int32_t colour, std::int32_t x, std::int32_t y,
                  const std::string& text) override;

  private:
    // The methods use this pointer without a test, so the adapter must be built with a real
    // screen.
    std::unique_ptr<GameScreen> screen_;
};
