// The panel manager; no panel is open until the game panels join.
#include "ui/PanelManager.h"

#include "app/base/KeyCodes.h"
#include "app/base/Singletons.h"
#include "audio/SoundSet.h"
#include "render/Automap.h"
#include "render/RenderManager.h"

bool ShowAllItemLabels = false;

PanelManager& PanelManager::instance() {
    return singletons::Holder<PanelManager>::instance();
}

PanelManager* PanelManager::existing() {
    return singletons::Holder<PanelManager>::existing();
}

bool PanelManager::onMouseDown(const MouseEvent&) {
    return false;
}
bool PanelManager::onMouseUp(const MouseEvent&) {
    return false;
}
bool PanelManager::onMouseMove(const MouseEvent&) {
    return false;
}
bool PanelManager::onMouseWheel(const MouseEvent&) {
    return false;
}
namespace {

// The HUD's automap key and its sound ("titlemov.wav").
constexpr std::int32_t kAutomapKey = '\t';
constexpr int kAutomapSound = 65;

}  // namespace

bool PanelManager::onKeyDown(const KeyEvent& event) {
    RenderManager* screen = RenderManager::existing();
    if (!screen) return false;
    if (event.key == kAutomapKey) {
        SoundSet::globalInstance().playItem(kAutomapSound, 1.0f, 0.0f, 0.0f);
        screen->automapShown = !screen->automapShown;
        if (screen->automapShown) screen->resetAutomap();
        return true;
    }
    if (!screen->automapShown) return false;
    Automap* automap = screen->automap();
    switch (event.key) {
        case '+':
            screen->zoomInAutomap();
            return true;
        case '-':
            screen->zoomOutAutomap();
            return true;
        case keycode::Up:
            if (automap) automap->pan(0, 1);
            return true;
        case keycode::Down:
            if (automap) automap->pan(0, -1);
            return true;
        case keycode::Left:
            if (automap) automap->pan(1, 0);
            return true;
        case keycode::Right:
            if (automap) automap->pan(-1, 0);
            return true;
        case ' ':
            // Hides the map; the key still goes on to the hero's own handling.
            screen->automapShown = false;
            return false;
        default:
            return false;
    }
}
bool PanelManager::onKeyUp(const KeyEvent&) {
    return false;
}
void PanelManager::update(std::int32_t) {}
void PanelManager::layout() {}

void PanelManager::rebuildHeroPanels() {
    helpShown = false;
    ShowAllItemLabels = false;
}
