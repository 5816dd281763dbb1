// A panel that writes every call it gets into a shared list, takes the input it is told to
// and docks at the side it is told to, for the panel manager's and the HUD view's tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Panel.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

namespace paneltest {

// A panel manager of the test's own.
class Panels : public PanelManager {};

using CallLog = std::vector<std::string>;

enum class Side { Centre, Left, Right };

class RecordingPanel : public Panel {
  public:
    RecordingPanel(std::string name, CallLog& log, std::int32_t id = kNoPanel,
                   Side side = Side::Centre)
        : Panel(id), name_(std::move(name)), log_(log), side_(side) {}
    ~RecordingPanel() override { log_.push_back(name_ + " deleted"); }

    bool onMouseDown(const MouseEvent& e) override { return noted("down", e); }
    bool onMouseMove(const MouseEvent& e) override { return noted("move", e); }
    bool onMouseWheel(const MouseEvent& e) override { return noted("wheel", e); }
    bool onKeyDown(const KeyEvent& e) override {
        log_.push_back(name_ + " key " + std::to_string(e.key));
        return takes;
    }
    bool onMouseUp() override {
        log_.push_back(name_ + " up");
        return takes;
    }
    void update(std::int32_t ms) override {
        log_.push_back(name_ + " update " + std::to_string(ms));
    }
    void render(RenderContext*) override { log_.push_back(name_); }
    void renderOverlay(RenderContext*) override { log_.push_back(name_ + " 2"); }
    void renderMask(RenderContext*) override { log_.push_back(name_ + " alpha"); }
    void onOpen() override { log_.push_back(name_ + " open"); }
    void onClose() override { log_.push_back(name_ + " close"); }
    void onLevelChange() override { log_.push_back(name_ + " level"); }
    void clearHover() override { log_.push_back(name_ + " hover off"); }
    bool activate(const std::int32_t* args, std::int32_t count) override {
        std::string line = name_ + " activate";
        for (std::int32_t i = 0; i < count; ++i) line += " " + std::to_string(args[i]);
        log_.push_back(line);
        return true;
    }
    void setPosition(std::int32_t x, std::int32_t y) override {
        if (side_ == Side::Left) {
            setPositionLeft(x, y);
        } else if (side_ == Side::Right) {
            setPositionRight(x, y);
        } else {
            Panel::setPosition(x, y);
        }
    }

    // Whether the panel takes the input it gets.
    bool takes = false;

  private:
    bool noted(const char* what, const MouseEvent& e) {
        log_.push_back(name_ + " " + what + " " + std::to_string(e.x) + "," + std::to_string(e.y));
        return takes;
    }

    std::string name_;
    CallLog& log_;
    Side side_;
};

}  // namespace paneltest
