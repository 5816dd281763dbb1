// The dispatch of SDL 1.2 events to the handlers.
#include "app/EventDispatcher.h"

// Sorts one SDL event by its type and calls the matching virtual handler before returning, so
// handlers run inside the caller's event loop. Mouse buttons are sorted a second time by their
// number, which also turns wheel steps into onMouseWheel(). Types without a case of their own go
// to onUserEvent().
void EventDispatcher::onEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_ACTIVEEVENT: {
            const SDL_ActiveEvent& active = event.active;
            // The state is a bit mask and one event may carry several bits, hence three separate
            // tests. A loss with both the input-focus and the active bit calls onInputBlur() and
            // then onMinimize().
            if (active.state & SDL_APPMOUSEFOCUS) active.gain ? onMouseFocus() : onMouseBlur();
            if (active.state & SDL_APPINPUTFOCUS) active.gain ? onInputFocus() : onInputBlur();
            if (active.state & SDL_APPACTIVE) active.gain ? onRestore() : onMinimize();
            break;
        }
        case SDL_KEYDOWN:
            onKeyDown(event.key.keysym.sym, event.key.keysym.mod, event.key.keysym.unicode);
            break;
        case SDL_KEYUP:
            onKeyUp(event.key.keysym.sym, event.key.keysym.mod, event.key.keysym.unicode);
            break;
        case SDL_MOUSEMOTION: {
            const SDL_MouseMotionEvent& m = event.motion;
            // SDL numbers the middle button 2 and the right one 3, while the handler takes left,
            // right, middle; so the masks are asked in the order 1, 3, 2.
            onMouseMove(m.x, m.y, m.xrel, m.yrel, (m.state & SDL_BUTTON(1)) != 0,
                        (m.state & SDL_BUTTON(3)) != 0, (m.state & SDL_BUTTON(2)) != 0);
            break;
        }
        case SDL_MOUSEBUTTONDOWN: {
            const SDL_MouseButtonEvent& b = event.button;
            switch (b.button) {
                case 1:
                    onLeftButtonDown(b.x, b.y);
                    break;
                case 2:
                    onMiddleButtonDown(b.x, b.y);
                    break;
                case 3:
                    onRightButtonDown(b.x, b.y);
                    break;
                // SDL 1.2 reports the wheel as buttons 4 (up) and 5 (down), with a press and a
                // release for each notch. Only the press is passed on, so one notch makes one
                // call.
                case 4:
                    onMouseWheel(true, false);
                    break;
                case 5:
                    onMouseWheel(false, true);
                    break;
                default:
                    break;
            }
            break;
        }
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& b = event.button;
            switch (b.button) {
                case 1:
                    onLeftButtonUp(b.x, b.y);
                    break;
                case 2:
                    onMiddleButtonUp(b.x, b.y);
                    break;
                case 3:
                    onRightButtonUp(b.x, b.y);
                    break;
                // The releases of wheel buttons 4 and 5 end here.
                default:
                    break;
            }
            break;
        }
        case SDL_JOYAXISMOTION:
            onJoyAxis(event.jaxis.which, event.jaxis.axis, event.jaxis.value);
            break;
        case SDL_JOYBALLMOTION:
            onJoyBall(event.jball.which, event.jball.ball, event.jball.xrel, event.jball.yrel);
            break;
        case SDL_JOYHATMOTION:
            onJoyHat(event.jhat.which, event.jhat.hat, event.jhat.value);
            break;
        case SDL_JOYBUTTONDOWN:
            onJoyButtonDown(event.jbutton.which, event.jbutton.button);
            break;
        case SDL_JOYBUTTONUP:
            onJoyButtonUp(event.jbutton.which, event.jbutton.button);
            break;
        case SDL_QUIT:
            onExit();
            break;
        case SDL_VIDEORESIZE:
            onResize(event.resize.w, event.resize.h);
            break;
        case SDL_VIDEOEXPOSE:
            onExpose();
            break;
        // Stopped here because the default branch reads event.user, which is not the member of the
        // union that this type fills.
        case SDL_SYSWMEVENT:
            break;
        default:
            onUserEvent(event.user.type, event.user.code, event.user.data1, event.user.data2);
            break;
    }
}
