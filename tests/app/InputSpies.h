// Spies standing in for the panel manager, the player controller and the menu screens, so
// that tests see where the game container routes each input.
#pragma once
#include <string>
#include <vector>

#include "app/MenuController.h"
#include "hero/PlayerController.h"
#include "ui/MenuScreen.h"
#include "ui/PanelManager.h"

namespace spies {

using Calls = std::vector<std::string>;

// The tests compare these strings whole, so the order is fixed: label, number, position, then a
// word for each modifier held, in the order shift, ctrl, alt. Button 3 at 100,200 with shift held
// and the label "menu down" gives "menu down 3 100,200 shift".
inline std::string describe(const char* what, const MouseEvent& e) {
    return std::string(what) + " " + std::to_string(e.button) + " " + std::to_string(e.x) + "," +
           std::to_string(e.y) + (e.shift ? " shift" : "") + (e.ctrl ? " ctrl" : "") +
           (e.alt ? " alt" : "");
}

// Keys are written as numbers, and the repeat mark comes last. Key 65 with shift and ctrl held
// gives "menu keydown 65 shift ctrl".
inline std::string describe(const char* what, const KeyEvent& e) {
    return std::string(what) + " " + std::to_string(e.key) + (e.shift ? " shift" : "") +
           (e.ctrl ? " ctrl" : "") + (e.alt ? " alt" : "") + (e.repeated ? " repeated" : "");
}

// The overrides record the call and do not pass it on to PanelManager, so no real panel reacts.
// Mouse and key handlers answer with the one flag takes: false lets the caller offer the input
// elsewhere, true claims it.
class Panels : public PanelManager {
  public:
    explicit Panels(Calls& calls) : calls_(calls) {}
    bool onMouseDown(const MouseEvent& e) override { return note("panels down", e); }
    bool onMouseUp(const MouseEvent& e) override { return note("panels up", e); }
    bool onMouseMove(const MouseEvent& e) override { return note("panels move", e); }
    bool onMouseWheel(const MouseEvent& e) override { return note("panels wheel", e); }
    bool onKeyDown(const KeyEvent& e) override {
        calls_.push_back(describe("panels keydown", e));
        return takes;
    }
    bool onKeyUp(const KeyEvent& e) override {
        calls_.push_back(describe("panels keyup", e));
        return takes;
    }
    void update(std::int32_t ms) override {
        calls_.push_back("panels update " + std::to_string(ms));
    }
    void layout() override { calls_.push_back("panels layout"); }
    bool takes = false;

  private:
    bool note(const char* what, const MouseEvent& e) {
        calls_.push_back(describe(what, e));
        return takes;
    }
    // Held by reference, so the list must outlive the spy. Sharing one list among the spies is
    // what shows the order of calls between them.
    Calls& calls_;
};

class Controller : public PlayerController {
  public:
    explicit Controller(Calls& calls) : calls_(calls) {}
    void onMouseDown(const MouseEvent& e) override { calls_.push_back(describe("player down", e)); }
    void onMouseMove(const MouseEvent& e) override { calls_.push_back(describe("player move", e)); }
    void onPointerOffWorld() override { calls_.push_back("player off world"); }
    bool onMouseWheel(const MouseEvent& e) override {
        calls_.push_back(describe("player wheel", e));
        return takesWheel;
    }
    void onKeyDown(const KeyEvent& e) override { calls_.push_back(describe("player keydown", e)); }
    void trackTarget() override { calls_.push_back("player track"); }
    // Separate from the other handlers because the wheel is the one input here whose handler
    // returns an answer to its caller.
    bool takesWheel = false;

  private:
    Calls& calls_;
};

class Screen : public MenuScreen {
  public:
    Screen(Calls& calls, std::int32_t number, std::int32_t x, std::int32_t y, MenuSwitcher& menus)
        : MenuScreen(x, y, menus), calls_(calls), number_(number) {}
    // Writes to the shared list while being destroyed, so that list must still exist when the last
    // screen goes.
    ~Screen() override { calls_.push_back(name() + " deleted"); }
    void onEnter() override { calls_.push_back(name() + " entered"); }
    // Activation and drawing leave no entry, which keeps the recorded list down to inputs,
    // updates, entering and deletion.
    void onActivate() override {}
    void render(RenderContext*) override {}
    void onMouseDown(const MouseEvent& e) override { calls_.push_back(describe("menu down", e)); }
    void onMouseUp(const MouseEvent& e) override { calls_.push_back(describe("menu up", e)); }
    void onMouseWheel(const MouseEvent& e) override { calls_.push_back(describe("menu wheel", e)); }
    void onKeyDown(const KeyEvent& e) override { calls_.push_back(describe("menu keydown", e)); }
    void onKeyUp(const KeyEvent& e) override { calls_.push_back(describe("menu keyup", e)); }
    void update(std::int32_t ms) override { calls_.push_back("menu update " + std::to_string(ms)); }

  private:
    std::string name() const { return "screen " + std::to_string(number_); }
    Calls& calls_;
    std::int32_t number_;
};

// Builds spy screens for the numbers 1..4.
class Menus : public MenuController {
  public:
    explicit Menus(Calls& calls) : calls_(calls) {}

  protected:
    std::unique_ptr<MenuScreen> buildScreen(std::int32_t number, std::int32_t x,
                                            std::int32_t y) override {
        // Numbers outside 1 to 4 give no screen. For the others the caller owns the result, and
        // the screen gets this controller as its menu switcher.
        if (number < 1 || number > 4) return nullptr;
        return std::make_unique<Screen>(calls_, number, x, y, *this);
    }

  private:
    Calls& calls_;
};

}  // namespace spies
