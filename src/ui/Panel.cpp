// The panels' shared state: the interface sounds and pictures, the close button's tooltip and
// release.
#include "ui/Panel.h"

#include <memory>

#include "audio/SoundSet.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"
#include "world/assets/InterfaceGraphics.h"
#include "world/assets/ResourceManager.h"

SoundSet& Panel::sounds() {
    return SoundSet::globalInstance();
}

// The mute check is made here, before each play, so callers can ask for a sound without testing
// for it.
void Panel::playInterfaceSound(int itemSound) {
    SoundSet& set = sounds();
    if (!set.muted()) set.playItemFlat(itemSound, 1.0f);
}

InterfaceGraphics* Panel::graphics() {
    ResourceManager* resources = ResourceManager::existing();
    return resources ? resources->interfaceGraphics() : nullptr;
}

// Unlike graphics(), which may answer null, this makes the set on the first call. Later calls find
// it in the resource manager and return that same one.
InterfaceGraphics& Panel::loadGraphics() {
    ResourceManager& resources = ResourceManager::instance();
    if (!resources.interfaceGraphics()) {
        resources.setInterfaceGraphics(std::make_unique<InterfaceGraphics>());
    }
    return *resources.interfaceGraphics();
}

// Null covers both cases, no picture set yet and no picture in the slot, so callers need just one
// test before drawing.
Image* Panel::pictureOf(int index) {
    InterfaceGraphics* set = graphics();
    return set ? set->textureForSlot(index) : nullptr;
}

ImageSheet* Panel::sheetOf(int index) {
    InterfaceGraphics* set = graphics();
    return set ? set->sheet(index) : nullptr;
}

void Panel::showCloseHint(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
    Tooltip& tooltip = Tooltip::global();
    tooltip.clear();
    tooltip.addLine("CLOSE PANEL");
    tooltip.addLine("HOT KEY : 'ESC'");
    tooltip.setAnchor(Rect{x, y, width, height});
}

// The flag is cleared before the manager is asked to toggle the panel, so one press closes it
// once; a release without a held close button is left untaken.
bool Panel::closeOnMouseUp() {
    if (!closeHeld_) return false;
    closeHeld_ = false;
    if (manager_) manager_->togglePanel(id_);
    return true;
}
