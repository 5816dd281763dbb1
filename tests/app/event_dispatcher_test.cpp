// The dispatch of hand-made SDL 1.2 events to the handlers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/EventDispatcher.h"

using ::testing::InSequence;
using ::testing::StrictMock;

namespace {

// Each handler listed here is a mock, and the tests wrap the class in StrictMock, so a handler
// call that has no matching expectation fails the test. That is how the cases below also prove
// that an event reaches nothing else.
class Recorder : public EventDispatcher {
  public:
    MOCK_METHOD(void, onInputFocus, (), (override));
    MOCK_METHOD(void, onInputBlur, (), (override));
    MOCK_METHOD(void, onKeyDown, (SDLKey, SDLMod, Uint16), (override));
    MOCK_METHOD(void, onKeyUp, (SDLKey, SDLMod, Uint16), (override));
    MOCK_METHOD(void, onMouseFocus, (), (override));
    MOCK_METHOD(void, onMouseBlur, (), (override));
    MOCK_METHOD(void, onMouseMove, (int, int, int, int, bool, bool, bool), (override));
    MOCK_METHOD(void, onMouseWheel, (bool, bool), (override));
    MOCK_METHOD(void, onLeftButtonDown, (int, int), (override));
    MOCK_METHOD(void, onLeftButtonUp, (int, int), (override));
    MOCK_METHOD(void, onRightButtonDown, (int, int), (override));
    MOCK_METHOD(void, onRightButtonUp, (int, int), (override));
    MOCK_METHOD(void, onMiddleButtonDown, (int, int), (override));
    MOCK_METHOD(void, onMiddleButtonUp, (int, int), (override));
    MOCK_METHOD(void, onJoyAxis, (Uint8, Uint8, Sint16), (override));
    MOCK_METHOD(void, onJoyButtonDown, (Uint8, Uint8), (override));
    MOCK_METHOD(void, onJoyButtonUp, (Uint8, Uint8), (override));
    MOCK_METHOD(void, onJoyHat, (Uint8, Uint8, Uint8), (override));
    MOCK_METHOD(void, onJoyBall, (Uint8, Uint8, Sint16, Sint16), (override));
    MOCK_METHOD(void, onMinimize, (), (override));
    MOCK_METHOD(void, onRestore, (), (override));
    MOCK_METHOD(void, onResize, (int, int), (override));
    MOCK_METHOD(void, onExpose, (), (override));
    MOCK_METHOD(void, onExit, (), (override));
    MOCK_METHOD(void, onUserEvent, (Uint8, int, void*, void*), (override));
};

// One active event can carry several state bits at once, while the single gain value says whether
// all of them were gained (1) or lost (0).
SDL_Event active(Uint8 state, Uint8 gain) {
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.state = state;
    e.active.gain = gain;
    return e;
}

// Serves both presses and releases: the type tells them apart, and the button number picks the
// handler.
SDL_Event button(Uint8 type, Uint8 which, Uint16 x, Uint16 y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

TEST(EventDispatcherTest, ActiveEventRunsItsThreeTestsInOrder) {
    StrictMock<Recorder> r;
    {
        // Expectations made while this object lives must be met in the order written. The block
        // ends before the events are sent because only the creation of the expectations has to
        // happen inside it.
        InSequence order;
        EXPECT_CALL(r, onMouseFocus());
        EXPECT_CALL(r, onInputFocus());
        EXPECT_CALL(r, onRestore());
        EXPECT_CALL(r, onMouseBlur());
        EXPECT_CALL(r, onMinimize());
        EXPECT_CALL(r, onInputBlur());
    }
    // Three set bits with gain 1 give three calls from one event: mouse focus, input focus,
    // restore. The next event loses two of them and must give mouse blur before minimize, and the
    // last gives input blur alone.
    r.onEvent(active(SDL_APPMOUSEFOCUS | SDL_APPINPUTFOCUS | SDL_APPACTIVE, 1));
    r.onEvent(active(SDL_APPMOUSEFOCUS | SDL_APPACTIVE, 0));
    r.onEvent(active(SDL_APPINPUTFOCUS, 0));
}

TEST(EventDispatcherTest, KeysCarrySymbolModifiersAndUnicode) {
    StrictMock<Recorder> r;
    EXPECT_CALL(r, onKeyDown(SDLK_a, KMOD_LSHIFT, Uint16('A')));
    EXPECT_CALL(r, onKeyUp(SDLK_F2, KMOD_NONE, Uint16(0)));
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_a;
    down.key.keysym.mod = KMOD_LSHIFT;
    // The symbol names the key and the unicode field the character typed, so Shift with the a key
    // arrives as SDLK_a together with 'A'. The two must reach the handler separately.
    down.key.keysym.unicode = 'A';
    r.onEvent(down);
    SDL_Event up{};
    up.type = SDL_KEYUP;
    up.key.keysym.sym = SDLK_F2;
    r.onEvent(up);
}

TEST(EventDispatcherTest, MotionReadsLeftRightAndMiddleFromTheButtonMask) {
    StrictMock<Recorder> r;
    // The three flags are left, right and middle in that order, while SDL numbers the middle
    // button 2 and the right one 3. SDL_BUTTON(3) is therefore mask 4 and sets only the second
    // flag; buttons 1 and 2 make mask 3 and set the first and third.
    EXPECT_CALL(r, onMouseMove(10, 20, -3, 4, false, true, false));
    EXPECT_CALL(r, onMouseMove(1, 2, 0, 0, true, false, true));
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 10;
    e.motion.y = 20;
    e.motion.xrel = -3;
    e.motion.yrel = 4;
    e.motion.state = SDL_BUTTON(3);
    r.onEvent(e);
    // The whole motion part is replaced so that the old -3 and 4 do not linger in the relative
    // fields. This also wipes the event type, which shares its place in the union with
    // motion.type, so the type has to be set again before the dispatch.
    e.motion = SDL_MouseMotionEvent{};
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.x = 1;
    e.motion.y = 2;
    e.motion.state = SDL_BUTTON(1) | SDL_BUTTON(2);
    r.onEvent(e);
}

TEST(EventDispatcherTest, ButtonsAndWheel) {
    StrictMock<Recorder> r;
    {
        InSequence order;
        EXPECT_CALL(r, onLeftButtonDown(5, 6));
        EXPECT_CALL(r, onMiddleButtonDown(5, 6));
        EXPECT_CALL(r, onRightButtonDown(5, 6));
        EXPECT_CALL(r, onMouseWheel(true, false));
        EXPECT_CALL(r, onMouseWheel(false, true));
        EXPECT_CALL(r, onLeftButtonUp(7, 8));
        EXPECT_CALL(r, onMiddleButtonUp(7, 8));
        EXPECT_CALL(r, onRightButtonUp(7, 8));
    }
    // SDL 1.2 reports the wheel as buttons 4 and 5, which become the (true, false) and (false,
    // true) wheel calls. Button 6 has no expectation, so the strict mock fails if it reaches a
    // handler.
    for (Uint8 b : {1, 2, 3, 4, 5, 6}) r.onEvent(button(SDL_MOUSEBUTTONDOWN, b, 5, 6));
    // The wheel and unknown buttons do nothing on release.
    for (Uint8 b : {1, 2, 3, 4, 5, 6}) r.onEvent(button(SDL_MOUSEBUTTONUP, b, 7, 8));
}

TEST(EventDispatcherTest, WindowJoystickQuitAndOtherEvents) {
    // No sequence is set here, so the expectations may be met in any order; what counts is that
    // each is met once and nothing else is called.
    StrictMock<Recorder> r;
    EXPECT_CALL(r, onExit());
    EXPECT_CALL(r, onResize(640, 480));
    EXPECT_CALL(r, onExpose());
    EXPECT_CALL(r, onJoyAxis(1, 2, -300));
    EXPECT_CALL(r, onJoyButtonDown(1, 4));
    EXPECT_CALL(r, onJoyHat(0, 1, SDL_HAT_UP));
    EXPECT_CALL(r, onUserEvent(SDL_USEREVENT + 1, 42, nullptr, nullptr));

    SDL_Event e{};
    e.type = SDL_QUIT;
    r.onEvent(e);
    // The members of SDL_Event overlap in one union, so the event is started afresh before each
    // new type, lest fields of the last one be read as part of the next.
    e = SDL_Event{};
    e.type = SDL_VIDEORESIZE;
    e.resize.w = 640;
    e.resize.h = 480;
    r.onEvent(e);
    e = SDL_Event{};
    e.type = SDL_VIDEOEXPOSE;
    r.onEvent(e);
    e = SDL_Event{};
    e.type = SDL_JOYAXISMOTION;
    e.jaxis.which = 1;
    e.jaxis.axis = 2;
    // A negative value too large for eight bits shows that the axis position arrives with its sign
    // and full width.
    e.jaxis.value = -300;
    r.onEvent(e);
    e = SDL_Event{};
    e.type = SDL_JOYBUTTONDOWN;
    e.jbutton.which = 1;
    e.jbutton.button = 4;
    r.onEvent(e);
    e = SDL_Event{};
    e.type = SDL_JOYHATMOTION;
    e.jhat.hat = 1;
    e.jhat.value = SDL_HAT_UP;
    r.onEvent(e);
    e = SDL_Event{};
    // A window manager event has no expectation above, so this dispatch passes only if no mocked
    // handler is called.
    e.type = SDL_SYSWMEVENT;
    r.onEvent(e);
    e = SDL_Event{};
    // The type is one past SDL_USEREVENT, and the handler must receive that exact type, which
    // shows that user events are matched as a range and not by a single value.
    e.type = SDL_USEREVENT + 1;
    e.user.code = 42;
    r.onEvent(e);
}

}  // namespace
