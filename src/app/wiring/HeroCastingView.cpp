// The hero's side of his spells and skills, read from the Player and the panels.
#include "app/wiring/HeroCastingView.h"

#include "hero/Player.h"
#include "hero/PlayerController.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"

namespace {

// How long a spell's notice stays on the screen.
constexpr std::int32_t kNoticeMs = 2500;

}  // namespace

HitTarget* HeroCastingView::hitTarget() {
    return &hero_.presence;
}

EntityRef HeroCastingView::entityRef() const {
    return hero_.presence.entityRef();
}

std::int32_t HeroCastingView::spellHitRating() const {
    return hero_.stats.spellHitRating();
}

std::int32_t HeroCastingView::attackRating() const {
    return hero_.stats.attackRating();
}

void HeroCastingView::setTimedEffect(std::int32_t effectId, const TimedEffectRecord& record) {
    hero_.effects.set(effectId, record);
}

void HeroCastingView::targetWithSkill(std::int32_t skillId, std::int32_t /*mode*/) {
    // The controller's mode follows from the skill itself.
    HeroAbility skill;
    skill.type = HeroAbility::kSkill;
    skill.id = skillId;
    PlayerController::instance().setCursorModeForAbility(skill);
}

void HeroCastingView::targetWithSpell(std::int32_t spellId, std::int32_t /*mode*/) {
    // The controller's mode follows from the spell itself; its entry is the hero's own.
    PlayerController::instance().setCursorModeForAbility(
        hero_.stats.spells[static_cast<std::size_t>(spellId)]);
}

void HeroCastingView::openInventoryUnlessDocked() {
    PanelManager& panels = PanelManager::instance();
    if (panels.rightPanelId() == kNoPanel) panels.togglePanel(kInventoryPanel);
}

void HeroCastingView::addLife(double amount) {
    hero_.addLife(amount);
}

void HeroCastingView::addMana(double amount) {
    hero_.addMana(amount);
}

bool HeroCastingView::placeAt(TilePoint cell) {
    return hero_.placeAt(cell, Player::kStandFlag);
}

bool HeroCastingView::moveNear(TilePoint cell) {
    return hero_.moveNear(cell);
}

void HeroCastingView::showNotice(const std::string& text) {
    PanelManager::instance().showMessage(text, kNoticeMs, 0);
}
