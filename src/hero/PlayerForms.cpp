// The monster forms a few items give the hero: putting one on and taking it off, the frame
// counts and sounds that follow the form, and the colours the hero is drawn in.
#include <algorithm>
#include <string>

#include "common/Errors.h"
#include "common/Log.h"
#include "hero/HeroMap.h"
#include "hero/Player.h"
#include "world/Entity.h"
#include "world/assets/MonsterGraphics.h"
#include "world/assets/PlayerGraphics.h"

namespace {

namespace mg = monstergfx;

constexpr std::int32_t kNoForm = -1;
constexpr std::int32_t kFormSound = 89;
// The explosions played on the hero's cell as a form is put on and taken off.
constexpr std::int32_t kFormOnObject = 26;
constexpr std::int32_t kFormOffObject = 27;
// The monster kinds that strike twice in one attack.
constexpr std::int32_t kTwoBlowForms[] = {5, 19, 27, 31, 36};

bool validForm(std::int32_t form) {
    return form >= 0 && form < mg::kKindCount;
}

}  // namespace

bool Player::setMonsterForm(std::int32_t form, std::int32_t appearance, bool force) {
    // The hero's own look again; its pictures are reloaded when the form's were loaded.
    auto ownLook = [this](bool reload) {
        monsterForm = kNoForm;
        appearanceId = kPlainColourMix;
        if (reload && graphics) {
            graphics->loadMonsterForm(PlayerGraphics::kNoMonsterForm);
            updateAnimationLength();
        }
    };
    if (!validForm(form)) {
        const bool worn = monsterForm >= 0;
        if (worn && map_) map_->spawnObject(kFormOffObject, cell);
        ownLook(worn);
        return true;
    }
    if (monsterForm >= 0 && !force) return false;
    if (graphics) {
        // A form whose pictures the archives lack is refused rather than shown as nothing.
        try {
            graphics->loadMonsterForm(form);
        } catch (const fileerror::fileError& error) {
            Log::writeLine("HERO: Player: monster form " + std::to_string(form) +
                           " refused: " + error.what());
            ownLook(true);
            return false;
        }
    }
    monsterForm = form;
    appearanceId = appearance;
    playMisc(kFormSound, 1.0f);
    if (map_) map_->spawnObject(kFormOnObject, cell);
    // The animation under way starts again with the form's frames and times.
    if (graphics) updateAnimationLength();
    return true;
}

bool Player::twoBlowForm() const {
    return std::find(std::begin(kTwoBlowForms), std::end(kTwoBlowForms), monsterForm) !=
           std::end(kTwoBlowForms);
}

std::int32_t Player::drawnAppearance() const {
    if (monsterForm >= 0) return appearanceId;
    switch (heroClass) {
        case 3:
            return 161 + stats.armourLook;
        case 4:
            return 164;
        case 5:
            return stats.armourLook == 2 ? 166 : 165;
        default:
            return kPlainColourMix;
    }
}

void Player::readModeTimings() {
    const MonsterGraphics* form = graphics ? graphics->monsterForm() : nullptr;
    heroanim::FormFrameCounts counts;
    if (form) {
        counts.attack = form->framesPerDirection(mg::AttackCode);
        counts.death = form->framesPerDirection(mg::DeathCode);
        counts.hit = form->framesPerDirection(mg::HitCode);
        counts.stand = form->framesPerDirection(mg::StandCode);
        counts.special = form->framesPerDirection(mg::SpecialCode);
        counts.walk = form->framesPerDirection(mg::WalkCode);
        counts.hasHit = form->hasMode(mg::HitCode);
        counts.hasSpecial = form->hasMode(mg::SpecialCode);
    }
    for (int mode = 0; mode < kAnimationModes; ++mode) {
        if (!graphics) {
            modeFrames_[mode] = 0;
            modeFrameMs_[mode] = 0;
            continue;
        }
        modeFrames_[mode] =
            form ? heroanim::formFrameCount(mode, counts) : graphics->framesPerDirection(mode);
        modeFrameMs_[mode] = graphics->animationLength(mode);
    }
}

void Player::playFormSound(std::int32_t mode, float pitch) const {
    if (graphics) {
        graphics->playMonsterFormSound(mode, static_cast<float>(pixelX), static_cast<float>(pixelY),
                                       pitch);
    }
}
