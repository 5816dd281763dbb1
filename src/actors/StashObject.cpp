// The stash chest: its panel opened and closed through the panel manager.
#include "actors/StashObject.h"

#include <cstdlib>

#include "actors/ObjectServices.h"
#include "common/Log.h"
#include "hero/Player.h"

// Opening and closing go through one toggle, operate, which moves the frame, plays a sound,
// toggles the panel and flips open. While open is set, update calls operate again once the hero is
// more than one cell away, so nothing else has to close the chest. The resting frame is 3 for
// nameKind 0 and 0 otherwise, and the open picture is the frame after it.
StashObject::StashObject(TilePoint cell, std::int32_t nameKindValue, std::int32_t panelKindValue)
    : DungeonObject(cell, panelKindValue == 1 ? 20 : 18),
      nameKind(nameKindValue),
      panelKind(panelKindValue) {
    layer = 1;
}

StashObject::~StashObject() {
    releaseCell(location);
}

void StashObject::bindToLevel(Level& bindTo) {
    if (!beginBinding(bindTo)) return;
    if (nameKind == 0) frame = 3;
    blockCell(location);
    bound = true;
}

bool StashObject::operate(MapHero*) {
    ObjectServices& services = ObjectServices::current();
    if (open == 0) {
        ++frame;
        services.playItemSound(kOpenSound, pixelX, pixelY);
        services.togglePanel(panelId());
        open = 1;
        logPanel("opens");
        return true;
    }
    --frame;
    services.playItemSound(kCloseSound, pixelX, pixelY);
    const std::int32_t left = services.leftPanelId();
    // Toggled only when a stash panel is on the left, so any other panel there stays as it is.
    if (left == kTradeStashPanel || left == kPrivateStashPanel) services.togglePanel(left);
    open = 0;
    logPanel("closes");
    return true;
}

void StashObject::logPanel(const char* what) const {
    Log::writeLine("OBJECTS: The stash at " + std::to_string(location.x) + "," +
                   std::to_string(location.y) + " " + what +
                   (panelId() == kPrivateStashPanel ? " the private stash." : " the trade stash."));
}

void StashObject::update(std::int32_t) {
    if (open == 0) return;
    const TilePoint hero = Player::instance().cell;
    const int dx = std::abs(hero.x - location.x);
    // Diagonal neighbours count as near: from a chest at 10,10 the hero may stand at 11,11, but
    // 12,10 closes it.
    const int dy = std::abs(hero.y - location.y);
    // The hero walked away: the panel closes behind him.
    if (dx > 1 || dy > 1) operate(nullptr);
}

void StashObject::reset() {
    open = 0;
    frame = nameKind == 0 ? 3 : 0;
}

void StashObject::displayName(std::string& out) const {
    out = nameKind == 1 ? "PRIVATE STASH" : "TRADE STASH";
}

std::int32_t StashObject::labelHeight() const {
    const std::int32_t band = DungeonObject::labelHeight();
    return band - band / 8;
}
