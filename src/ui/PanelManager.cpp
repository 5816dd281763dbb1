// The panel manager; no panel is open until the game panels join.
#include "ui/PanelManager.h"

#include "app/base/Singletons.h"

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
bool PanelManager::onKeyDown(const KeyEvent&) {
    return false;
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
