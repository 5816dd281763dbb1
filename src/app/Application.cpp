// The application: SDL start-up, the window and its fallbacks, the event loop with the frame
// limiter, input translation, and the fatal-error table.
#include "app/Application.h"

#include <exception>
#include <string>

#include "app/GameContainer.h"
#include "app/wiring/ConsoleGameAdapter.h"
#include "common/Errors.h"
#include "common/KeyCodes.h"
#include "common/Log.h"
#include "platform/HostPath.h"
#include "platform/MessageBox.h"
#include "platform/VideoSystem.h"
#include "ports/ManagerPorts.h"
#include "ui/Console.h"

namespace {

// Starts SDL, the window and the game container, then loops until the running flag falls. Each
// turn hands the waiting events to the container and then updates it, draws and delays for one
// frame. Modifier keys seen in key events are kept as flags in the container, and mouse events
// copy them from there. If a window is refused, smaller demands are tried in turn and the
// container is told what was opened. An exception that leaves start-up or the loop ends in a
// message box, a teardown and an exit code.
bool isShift(SDLKey s) {
    return s == SDLK_LSHIFT || s == SDLK_RSHIFT;
}
bool isCtrl(SDLKey s) {
    return s == SDLK_LCTRL || s == SDLK_RCTRL;
}
bool isAlt(SDLKey s) {
    return s == SDLK_LALT || s == SDLK_RALT;
}

HeldModifiers modifiersOf(SDLMod modifiers) {
    HeldModifiers held;
    held.shift = (modifiers & KMOD_SHIFT) != 0;
    held.ctrl = (modifiers & KMOD_CTRL) != 0;
    held.alt = (modifiers & KMOD_ALT) != 0;
    return held;
}

KeyEvent keyEvent(SDLKey symbol, SDLMod modifiers, Uint16 unicode) {
    KeyEvent event;
    const HeldModifiers held = modifiersOf(modifiers);
    event.shift = held.shift;
    event.ctrl = held.ctrl;
    event.alt = held.alt;
    event.key = translateKey(symbol);
    // A key without a translation gives 0 and its character is used instead. If that is 0 too, the
    // key handlers send no event.
    if (event.key == 0) event.key = unicode;
    return event;
}

std::string sizeText(std::int32_t width, std::int32_t height) {
    return std::to_string(width) + "x" + std::to_string(height);
}

}  // namespace

Application::Application(VideoSystem& video, ManagerFactory& factory, SettingsReader* settings)
    : video_(video), factory_(factory), settings_(settings) {}

Application::~Application() {
    // Withdrawn only if it is still this object, so a query installed later is kept, while a
    // pointer to a destroyed application is not left behind.
    if (HeldModifierQuery::installed() == this) HeldModifierQuery::install(nullptr);
}

HeldModifiers Application::heldModifiers() {
    // Asks the video system for the state at this moment, not the container's flags, which change
    // only with key events.
    return modifiersOf(video_.modifierState());
}

// Returns 0 after a normal end, -1 when initialize reports failure, and 1 to 5 for the exceptions
// caught below.
int Application::run(std::int32_t options) {
    Log::writeLine("APP: Initializing application.");
    options_ = options;
    // The box comes before the teardown, so the message is shown whatever happens while cleaning
    // up.
    auto fail = [this](const char* title, const std::string& text, int code) {
        platform::showMessageBox(title, text);
        Log::writeLine(std::string("APP: ") + title + ": " + text);
        teardownAfterError();
        return code;
    };
    try {
        if (!initialize()) {
            teardownAfterError();
            return -1;
        }
        Log::writeLine("APP: Event loop started.");
        while (running_) {
            // The queue is emptied before the frame, so that one update sees all the input waiting
            // so far.
            SDL_Event event;
            while (video_.pollEvent(event)) onEvent(event);
            frame();
        }
        Log::writeLine("APP: Event loop finished.");
    } catch (const error::zarvekError& e) {
        return fail("Gamecontainer error", e.what(), 2);
    } catch (const gfxerror::gfxError& e) {
        return fail("Graphics error", e.what(), 3);
    } catch (const fileerror::fileError& e) {
        return fail("File error", e.what(), 4);
    } catch (const sfxerror::mixerError& e) {
        return fail("Sfx error", e.what(), 5);
    } catch (...) {
        // Nothing can be read from an object of unknown type, so the text is fixed.
        return fail("Error", "Unknown Error", 1);
    }
    Log::writeLine("APP: Clean started.");
    // The container goes before the video system is shut down, since its destructor may still need
    // it.
    container_.reset();
    video_.showCursor(true);
    video_.quit();
    Log::writeLine("APP: Clean finished.");
    return 0;
}

// Also called when start-up stopped early: resetting an empty container pointer does nothing.
// Whatever is thrown inside is caught here, because an exception leaving a noexcept function would
// terminate the program.
void Application::teardownAfterError() noexcept {
    try {
        container_.reset();
        // The display keeps whatever gamma the program set unless it is put back.
        video_.setGamma(1.0f, 1.0f, 1.0f);
        video_.showCursor(true);
        video_.quit();
    } catch (...) {
        Log::writeLine("APP: Error while cleaning up after a fatal error.");
    }
}

bool Application::initialize() {
    // The sound device opens on its own thread while SDL and the window start: the container's
    // mixer step then finds it open instead of waiting for it there.
    factory_.prepareMixer();
    Log::writeLine("APP: Initializing SDL.");
    if (!video_.init()) {
        Log::writeLine("APP: Initializing of SDL failed.");
        return false;
    }
    video_.setCaption(GameContainer::kProgramName);
    // A held click repeats with the modifiers held at that moment.
    HeldModifierQuery::install(this);

    Log::writeLine("APP: Creating Game Object.");
    container_ = std::make_unique<GameContainer>(*this, factory_);
    Console::instance().setGame(std::make_unique<ConsoleGameAdapter>());

    // Asked before a video mode is set, because SDL gives the desktop's size only until then.
    // openWindow uses it for its last fallback.
    video_.desktopSize(desktopWidth_, desktopHeight_);

    startup::ResolutionList list;
    if (fixedWindow()) {
        Log::writeLine("APP: 800x600 static resolution mode.");
        list = startup::fixedWindowList();
    } else {
        Log::writeLine("APP: Creating resolution list.");
        list = startup::buildResolutionList(desktopWidth_, desktopHeight_,
                                            video_.listFullScreenModes());
        if (!list.ok) {
            Log::writeLine("APP: SDL reports no full-screen video modes.");
            return false;
        }
    }

    Log::writeLine("APP: Reading settings from config file.");
    startup::SavedSettings saved;
    // With no reader, or a failed load, applySettings gets null in place of saved settings.
    bool loaded = settings_ && settings_->load(saved);
    startup::DisplayChoice choice = startup::applySettings(list, loaded ? &saved : nullptr);

    Log::writeLine("APP: Setting window data to Game Object.");
    // The container's full-screen flag follows the window actually opened (below), so that
    // the options panel never believes in a full screen that is not there.
    container_->setDisplaySettings(list.modes, choice.index, choice.fullScreenFlags,
                                   choice.framesPerSecond);

    video_.setBufferAttributes();
    // SDL wants the icon set before the first video mode. A missing one is only logged.
    if (!video_.setIcon(platform::resolvePath(kIconFile))) {
        Log::writeLine("APP: Window icon not found.");
    }
    // OpenGL attributes take effect when a mode is set, so they must be asked for before
    // openWindow.
    video_.setContextAttributes(true);

    const DisplayMode& mode = list.modes[choice.index];
    Log::writeLine("APP: SDL setting inital video mode.");
    if (!openWindow(mode.width, mode.height, choice.fullScreenFlags)) {
        Log::writeLine("APP: SDL setting inital video mode failed.");
        return false;
    }
    Log::writeLine("APP: SDL setting inital video mode succed.");

    Log::writeLine("APP: SDL setting up cursor and unicode.");
    video_.showCursor(false);
    video_.enableUnicode();
    // The first frame counts its elapsed time from here, so it includes the container's
    // initialization below.
    previousFrameStart_ = video_.ticks();
    container_->shift = container_->alt = container_->ctrl = false;
    Log::writeLine("APP: SDL initialization successful.");
    // Comes last, when the window and its OpenGL context exist. A false result makes run clean up
    // and return -1.
    return container_->initialize();
}

bool Application::trySetMode(std::int32_t width, std::int32_t height, bool fullScreen,
                             bool multisample) {
    // The attributes are sent again only when the wish changes. The flag keeps the last wish even
    // if the mode is then refused, so later calls know what is set.
    if (multisample != multisample_) {
        video_.setContextAttributes(multisample);
        multisample_ = multisample;
    }
    return video_.setVideoMode(width, height, 32, fullScreen);
}

// Gives up one demand at a time: multisampling, then full screen, then the size. For full screen
// at 1920x1080 on a desktop of that size it tries both multisampling settings, a window of
// 1920x1080 and one of 800x600; the desktop's size is not tried twice.
bool Application::openWindow(std::int32_t width, std::int32_t height, bool fullScreen) {
    if (trySetMode(width, height, fullScreen, true)) return true;
    Log::writeLine("APP: 8x multisampling refused, opening the window without it.");
    if (trySetMode(width, height, fullScreen, false)) return true;
    if (fullScreen) {
        Log::writeLine("APP: Full-screen mode " + sizeText(width, height) +
                       " refused, opening a window of that size.");
        if (trySetMode(width, height, false, false)) {
            const auto& modes = container_->displayModes();
            // The size is the one chosen, so the index stays and only the full-screen flag is
            // dropped.
            container_->setDisplaySettings(modes, container_->displayModeIndex(), false,
                                           container_->framesPerSecond());
            return true;
        }
    }
    // Then a plain 800 x 600 window, and last a window of the desktop's size.
    std::vector<std::pair<std::int32_t, std::int32_t>> sizes;
    if (width != 800 || height != 600) sizes.push_back({800, 600});
    bool desktopTried = desktopWidth_ == width && desktopHeight_ == height;
    bool desktopIs800 = desktopWidth_ == 800 && desktopHeight_ == 600;
    // An unknown desktop size of 0 is left out, as are sizes already on the way.
    if (desktopWidth_ > 0 && desktopHeight_ > 0 && !desktopTried && !desktopIs800) {
        sizes.push_back({desktopWidth_, desktopHeight_});
    }
    for (const auto& size : sizes) {
        Log::writeLine("APP: Mode " + sizeText(width, height) + " refused, opening a window of " +
                       sizeText(size.first, size.second) + ".");
        if (!trySetMode(size.first, size.second, false, false)) continue;
        // The container must learn the new size, or its current mode would still name the refused
        // one.
        useWindowMode(size.first, size.second);
        return true;
    }
    return false;
}

void Application::useWindowMode(std::int32_t width, std::int32_t height) {
    std::vector<DisplayMode> modes = container_->displayModes();
    std::int32_t index = -1;
    // The index test in the condition stops the search at the first match.
    for (std::size_t i = 0; i < modes.size() && index < 0; ++i) {
        if (modes[i].width == width && modes[i].height == height) index = std::int32_t(i);
    }
    if (index < 0) {
        // A size missing from the list is added at its end: with five modes it gets index 5.
        modes.push_back({width, height, 32, false});
        index = std::int32_t(modes.size()) - 1;
    }
    container_->setDisplaySettings(modes, index, false, container_->framesPerSecond());
}

void Application::frame() {
    // The frame still runs to its end; the loop in run stops after it.
    if (container_->quitRequested()) running_ = false;
    std::uint32_t now = video_.ticks();
    frameRate_.frameAt(now);
    // Measured from start to start, so drawing and the limiter's delay of the last frame count as
    // game time.
    container_->update(static_cast<std::int32_t>(now - previousFrameStart_));
    // The overlay shows the rate measured at the frames' starts.
    const float shown = frameRate_.perSecond();
    const bool drawn =
        fixedWindow() ? container_->renderSinglePass(shown) : container_->render(shown);
    // A frame that drew nothing leaves the window showing the last one: a swap would only
    // cost the presenting of it again, or, with a real back buffer, show undefined pixels.
    if (drawn) video_.swapBuffers();
    std::int32_t delay = startup::limiterDelay(container_->framesPerSecond(), now, video_.ticks());
    // The test is needed because a negative value would turn huge in the cast: -5 would become
    // 4294967291 ms.
    if (delay > 0) video_.delay(static_cast<std::uint32_t>(delay));
    previousFrameStart_ = now;
}

// Failure is told by an exception, not by the result: a return is always true. If nobody nearer
// catches it, run ends the program with code 2.
bool Application::changeWindowMode(bool fullScreen, std::int32_t width, std::int32_t height,
                                   std::int32_t bitsPerPixel) {
    if (!video_.queryWindow()) {
        throw error::zarvekError("Change window mode error. Failed to query window information.");
    }
    // SDL keeps the OpenGL context across the change on this platform, so the textures need
    // no parking context.
    bool set = video_.setVideoMode(width, height, bitsPerPixel, fullScreen);
    // The second try is made only if multisampling was in force. Its flag then stays false, so
    // later changes start without it.
    if (!set && multisample_) {
        Log::writeLine("APP: 8x multisampling refused, changing the mode without it.");
        video_.setContextAttributes(false);
        multisample_ = false;
        set = video_.setVideoMode(width, height, bitsPerPixel, fullScreen);
    }
    if (!set) throw error::zarvekError("Change window mode error. Failed to set new wideo mode.");
    if (!video_.queryWindow()) {
        throw error::zarvekError(
            "Change window mode error. Error occured while changing wideo mode.");
    }
    return true;
}

bool Application::setGamma(float red, float green, float blue) {
    return video_.setGamma(red, green, blue);
}

void Application::onKeyDown(SDLKey symbol, SDLMod modifiers, Uint16 unicode) {
    // The flags are set before the early return below, because a modifier that yields no key must
    // still count for later mouse events.
    if (isShift(symbol)) container_->shift = true;
    if (isCtrl(symbol)) container_->ctrl = true;
    if (isAlt(symbol)) container_->alt = true;
    KeyEvent event = keyEvent(symbol, modifiers, unicode);
    if (event.key <= 0) return;
    container_->onKeyDown(event);
    // Armed after the press itself has been delivered, and only for a key that gave a usable
    // number.
    container_->armKeyRepeat(event.key);
}

void Application::onKeyUp(SDLKey symbol, SDLMod modifiers, Uint16 unicode) {
    // No key is named, so any release stops the repeat, even that of another key than the one
    // repeating.
    container_->disarmKeyRepeat();
    if (isShift(symbol)) container_->shift = false;
    if (isCtrl(symbol)) container_->ctrl = false;
    if (isAlt(symbol)) container_->alt = false;
    KeyEvent event = keyEvent(symbol, modifiers, unicode);
    if (event.key > 0) container_->onKeyUp(event);
}

void Application::onMouseMove(int x, int y, int, int, bool leftHeld, bool rightHeld,
                              bool middleHeld) {
    // One number stands for all held buttons, and later tests win: left and right together give 3,
    // middle with any other gives 2, and none held gives 0.
    std::int32_t button = 0;
    if (leftHeld) button = 1;
    if (rightHeld) button = 3;
    if (middleHeld) button = 2;
    MouseEvent event{button, container_->shift, container_->ctrl, container_->alt, x, y};
    container_->onMouseMove(event);
}

void Application::onMouseWheel(bool up, bool down) {
    MouseEvent event;
    if (up) {
        // In wheel events 3 means up and 4 down, so 3 is not the right button here. Position and
        // modifiers are not filled in.
        event.button = 3;
    } else if (down) {
        event.button = 4;
    } else {
        return;
    }
    container_->onMouseWheel(event);
}

void Application::sendMouse(std::int32_t button, int x, int y, bool down) {
    // Modifiers come from the container's flags, as the mouse callbacks bring none. Buttons are
    // numbered 1 left, 2 middle and 3 right, the same as in onMouseMove.
    MouseEvent event{button, container_->shift, container_->ctrl, container_->alt, x, y};
    if (down) {
        container_->onMouseDown(event);
    } else {
        container_->onMouseUp(event);
    }
}

void Application::onLeftButtonDown(int x, int y) {
    sendMouse(1, x, y, true);
}
void Application::onLeftButtonUp(int x, int y) {
    sendMouse(1, x, y, false);
}
void Application::onRightButtonDown(int x, int y) {
    sendMouse(3, x, y, true);
}
void Application::onRightButtonUp(int x, int y) {
    sendMouse(3, x, y, false);
}
void Application::onMiddleButtonDown(int x, int y) {
    sendMouse(2, x, y, true);
}
void Application::onMiddleButtonUp(int x, int y) {
    sendMouse(2, x, y, false);
}

void Application::onExit() {
    // A hero whose save failed keeps the program on once, the message box saying so.
    if (container_ && running_ && !container_->onQuitEvent()) return;
    // Only ends the loop: events still waiting and one more frame are handled before run cleans
    // up.
    running_ = false;
}

void Application::onMinimize() {
    container_->onFocusLost();
}
void Application::onRestore() {
    container_->onFocusRegained();
    // A restored window has to be drawn again, and render may otherwise find nothing to draw, so
    // the exposure is reported too.
    container_->onWindowExposed();
}
void Application::onExpose() {
    container_->onWindowExposed();
}
