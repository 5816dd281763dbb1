// The waypoint panel's list, drawing and journey.
#include "panels/WaypointPanel.h"

#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "hero/Player.h"
#include "ports/GameExit.h"
#include "ports/GameHost.h"
#include "ports/GameInPlay.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

namespace {

constexpr std::int32_t kWaypointNoTint = -1;
constexpr std::int32_t kWaypointNameX = 59;
constexpr std::int32_t kWaypointNameDy = 4;

}  // namespace

// Rows start 41 pixels apart and are 37 high, which leaves a gap of 4: slot 0 starts at y 13, slot
// 2 at 95. The offsets are from the panel's origin, which render adds itself.
Rect WaypointPanel::slotRect(std::int32_t slot) {
    return Rect{11, 13 + 41 * slot, 41, 37};
}

WaypointPanel::WaypointPanel(Player& hero) : Panel(kWaypointPanel), hero_(hero) {}

void WaypointPanel::onOpen() {
    closeHeld_ = false;
    selected_ = 0;
    GameInPlay* game = GameInPlay::current();
    // With no game in play the level counts as 0, so destination 0 is the one left out.
    const std::int32_t here = game ? game->levelInPlayNumber() : 0;
    destinations_.clear();
    for (std::int32_t d = 0; d < WaypointList::kWaypointCount; ++d) {
        // Destination d is matched to level 2 * d. On level 4, destination 2 is skipped and slot 2
        // holds destination 3; on an odd level nothing is skipped.
        if (2 * d != here) destinations_.push_back(d);
    }
}

// Clicks and drawing both ask here, so a slot that shows nothing cannot be pressed either. A
// destination not yet found keeps its slot, left blank, and the rows below do not move up.
std::int32_t WaypointPanel::foundDestination(std::int32_t slot) const {
    if (slot < 0 || slot >= kSlotCount || slot >= std::int32_t(destinations_.size())) return -1;
    const std::int32_t d = destinations_[std::size_t(slot)];
    return hero_.waypoints.isFound(d) ? d : -1;
}

bool WaypointPanel::onMouseDown(const MouseEvent& event) {
    for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
        if (!slotRect(slot).contains(event.x, event.y) || foundDestination(slot) < 0) continue;
        playInterfaceSound(kPressSound);
        // startJourney reads selected_ without any check of its own, so it may run only after
        // foundDestination has accepted the slot.
        selected_ = slot;
        startJourney();
        return true;
    }
    return kPanelRect.contains(event.x, event.y);
}

void WaypointPanel::startJourney() {
    const std::int32_t d = destinations_[std::size_t(selected_)];
    const std::int32_t level = hero_.waypoints.destinations[std::size_t(d)].level;
    if (GameHost* host = GameHost::current()) host->setTintMode(kFadeToBlack);
    if (GameExit* exit = GameExit::current())
        exit->requestExit(GameExit::kToHeroSelection, kJourneyDelayMs);
    // The exit request above carries only the delay; the level to arrive on goes to the game
    // separately.
    if (GameInPlay* game = GameInPlay::current()) {
        game->requestLevel(level, kWaypointArrival, 0, kTravelPicture, 0);
    }
    if (PanelManager* panels = manager()) panels->closeAll();
}

bool WaypointPanel::onMouseMove(const MouseEvent& event) {
    return kPanelRect.contains(event.x, event.y);
}

bool WaypointPanel::activate(const std::int32_t* args, std::int32_t count) {
    // The first 0 among the arguments presses the close button, so {3, 0} does and {3} or a null
    // list does not. render then draws it held until the panel is next opened.
    for (std::int32_t i = 0; args && i < count; ++i) {
        if (args[i] != 0) continue;
        closeHeld_ = true;
        playInterfaceSound(kPressSound);
        return true;
    }
    return false;
}

void WaypointPanel::render(RenderContext* context) {
    const std::int32_t ox = originX();
    const std::int32_t oy = originY();
    if (Image* background = pictureOf(kBackgroundPicture)) background->draw(ox, oy, false);
    drawFrame(ox, closeHeld_);
    for (std::int32_t slot = 0; slot < kSlotCount; ++slot) {
        const std::int32_t d = foundDestination(slot);
        if (d < 0) continue;
        const Rect r = slotRect(slot);
        drawFramedIcon(context, 0, false, kWaypointIcon, kWaypointNoTint, ox + r.x, oy + r.y);
        if (context) {
            context->drawText(static_cast<TextColor>(0), ox + kWaypointNameX,
                              oy + r.y + kWaypointNameDy,
                              hero_.waypoints.destinations[std::size_t(d)].name, false);
        }
    }
}
