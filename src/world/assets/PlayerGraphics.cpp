// Loading and swapping the hero's animation files, and the hero's frame times.
#include "world/assets/PlayerGraphics.h"

#include "common/Errors.h"
#include "common/LoaderError.h"
#include "world/assets/EntityGraphicsSource.h"
#include "world/assets/MonsterGraphics.h"

namespace pg = playergfx;
namespace mg = monstergfx;

namespace {
// The two-handed look of the fighting classes draws its attack in a larger frame.
constexpr int kLargeAttackWeapon = 8;
}  // namespace

// Keeps the hero's animation files in step with the class, armour and weapon look being worn, and
// works out how long their frames last. setAppearance stores the new key and loads the modes for
// the dungeon or the town; frameRect loads a mode again when its stored key differs from the
// current one. loadMode picks the key for each mode, and loadFile reads the file and records its
// size, anchors and frame count. While a monster form is held, frames, frame times and the drawn*
// getters come from it, with hero modes translated by monsterModeFor.
PlayerGraphics::PlayerGraphics(const AppearanceKey& key, bool dungeon, EntityGraphicsSource& source)
    : source_(source) {
    modeKeys_.fill(pg::kNoKey);
    // A mode whose file never loads keeps this one frame per direction, so lengths can be computed
    // before any file is read.
    framesPerDirection_.fill(1);
    lengths_.fill(1);
    setAppearance(key, dungeon);
}

// Defined here because the header only declares MonsterGraphics, and destroying the unique_ptr to
// it needs the complete type.
PlayerGraphics::~PlayerGraphics() = default;

void PlayerGraphics::setAppearance(const AppearanceKey& key, bool dungeon) {
    current_ = key;
    dungeon_ = dungeon;
    for (int m = 0; m < pg::kModeCount; ++m)
        lengths_[m] = animationLength(m) * framesPerDirection_[m];
    // Must be set before the loads below, because loadMode reads it to choose the block file.
    blockFlag_ = pg::weaponBlocks(key.weapon);
    if (dungeon) {
        unloadMode(pg::TownWalk);
        unloadMode(pg::TownStand);
        for (int m : {pg::Walk, pg::Stand, pg::Attack, pg::Hit, pg::CastQm, pg::CastFm, pg::CastLm,
                      pg::Death, pg::Block})
            loadMode(m);
    } else {
        // The town drops the other modes before loading its own, so hit, walk, stand, block and
        // death of the dungeon hold no files there.
        for (int m = 0; m < pg::kModeCount; ++m)
            if (m != pg::TownWalk && m != pg::TownStand) unloadMode(m);
        for (int m : {pg::Attack, pg::TownWalk, pg::TownStand, pg::CastQm, pg::CastFm, pg::CastLm})
            loadMode(m);
    }
    appearanceSet_ = true;
}

// Resetting the key along with the file makes the next frameRect of this mode load it again.
void PlayerGraphics::unloadMode(int mode) {
    files_[mode].reset();
    modeKeys_[mode] = pg::kNoKey;
}

void PlayerGraphics::loadMode(int mode) {
    if (mode < 0 || mode >= pg::kModeCount) return;
    // A look without a block animation borrows that of weapon look 1 in the same armour: class 0
    // with armour 2 reads plrgfx\warrior\whu\whubl.cl2.
    if (mode == pg::Block && !blockFlag_) {
        if (!files_[mode]) loadFile(mode, {current_.heroClass, current_.armour, 1});
        return;
    }
    // Death has one file per class, whatever is worn. Its stored key {class, 0, 0} usually differs
    // from the current key, so frameRect comes here again and again; the check for a held file
    // stops it from being read each time.
    if (mode == pg::Death) {
        if (!files_[mode]) loadFile(mode, {current_.heroClass, 0, 0});
        return;
    }
    // Emptied first, so that a missing file leaves no picture of the previous look behind.
    files_[mode].reset();
    loadFile(mode, current_);
}

void PlayerGraphics::loadFile(int mode, const AppearanceKey& key) {
    const std::string path = pg::filePath(key, mode);
    std::unique_ptr<Cl2Data> file;
    try {
        file = source_.cl2File(path);
    } catch (const fileerror::fileError&) {
        // A look the archives have no picture of leaves that animation empty.
        return;
    }
    // Frames per direction come from eight direction groups: fewer frames would leave
    // none per direction and a frame time divided by zero.
    if (!file || file->frameCount() < kAnimationDirections) raiseCannotRead("animation", path);
    // Files hold the directions one after another, so 128 frames give 16 for each of the eight.
    framesPerDirection_[mode] = file->frameCount() / kAnimationDirections;
    modeKeys_[mode] = key;
    widths_[mode] = file->frameWidth();
    heights_[mode] = file->frameHeight();
    if (mode == pg::Attack && (key.heroClass == 0 || key.heroClass == 3) &&
        key.weapon == kLargeAttackWeapon) {
        widths_[mode] = 96;
        heights_[mode] = 128;
    }
    // The anchor is the middle of the width and 16 pixels above the bottom edge: a 96 by 128 frame
    // gives (48, 112). It is stored in a byte, so the width must stay below 512 and the height
    // below 272.
    anchors_[2 * mode] = static_cast<std::uint8_t>(widths_[mode] / 2);
    anchors_[2 * mode + 1] = static_cast<std::uint8_t>(heights_[mode] - 16);
    files_[mode] = std::move(file);
}

// The hero's frames are returned through scratch_, so the result holds only until the next call.
const FrameInfo* PlayerGraphics::frameRect(int mode, int direction, int frame) {
    if (monsterForm_) return monsterForm_->frameRect(monsterModeFor(mode), direction, frame);
    if (mode < 0 || mode >= pg::kModeCount || direction < 0 || frame < 0) return nullptr;
    if (modeKeys_[mode] != current_) loadMode(mode);
    const Cl2Data* file = files_[mode].get();
    if (!file) return nullptr;
    scratch_.width = static_cast<std::uint16_t>(widths_[mode]);
    scratch_.height = static_cast<std::uint16_t>(heights_[mode]);
    // With 16 frames per direction, frame 5 of direction 3 is frame 53 of the file.
    const int n = framesPerDirection_[mode] * direction + frame;
    if (!file->frameInfo(static_cast<std::uint32_t>(n), scratch_, true)) return nullptr;
    return &scratch_;
}

// The old form goes first, so a kind outside the table, such as kNoMonsterForm, simply takes the
// form off. The kind is stored last, so a constructor that throws leaves no form and no kind.
void PlayerGraphics::loadMonsterForm(int monsterKind) {
    monsterForm_.reset();
    monsterFormKind_ = kNoMonsterForm;
    if (!mg::validKind(monsterKind)) return;
    monsterForm_ = std::make_unique<MonsterGraphics>(monsterKind, source_);
    monsterFormKind_ = monsterKind;
}

// A form without a hit mode stands when hit, and one without a special mode attacks when casting.
// Stand, block and any unknown mode become stand.
int PlayerGraphics::monsterModeFor(int mode) const {
    switch (mode) {
        case pg::Walk:
        case pg::TownWalk:
            return mg::WalkCode;
        case pg::Attack:
            return mg::AttackCode;
        case pg::Hit:
            return monsterForm_ && monsterForm_->hasMode(mg::HitCode) ? mg::HitCode : mg::StandCode;
        case pg::CastQm:
        case pg::CastFm:
        case pg::CastLm:
            return monsterForm_ && monsterForm_->hasMode(mg::SpecialCode) ? mg::SpecialCode
                                                                          : mg::AttackCode;
        case pg::Death:
            return mg::DeathCode;
        default:
            return mg::StandCode;
    }
}

int PlayerGraphics::animationLength(int mode) const {
    if (monsterForm_) return monsterForm_->frameTime(monsterModeFor(mode));
    if (mode < 0 || mode >= pg::kModeCount) return 0;
    int duration;
    if (mode == pg::Attack)
        duration = pg::attackDuration(current_.heroClass, pg::attackGroupOfWeapon(current_.weapon));
    else
        duration = pg::modeDuration(current_.heroClass, mode);
    const int perDirection = framesPerDirection_[mode] > 0 ? framesPerDirection_[mode] : 1;
    // The division drops its remainder before the factor applies: an attack of 450 ms over 16
    // frames gives 28, times 1.12 is 31.36, so 31 ms per frame.
    return static_cast<int>(pg::timeFactor(mode) * (duration / perDirection));
}

// Gives the time of a whole attack, not of one frame, and ignores the monster form. For class 1
// and item kind 4 the base is 650; speedFactor -0.5 makes b 325, and slowingFactor 0.5 takes off
// half of 162, leaving 244.
int PlayerGraphics::attackDuration(int itemKind, double speedFactor, double slowingFactor) const {
    const int group = pg::attackGroupOfItemKind(itemKind);
    const int b =
        static_cast<int>(pg::attackDuration(current_.heroClass, group) * (speedFactor + 1.0));
    return b - static_cast<int>((b / 2) * slowingFactor);
}

// File, anchors and frames per direction must all be taken through the drawn* getters, so that
// they describe the same picture set. Without a form the anchor and frame count getters index
// arrays unchecked, so mode must be 0 to 10.
const Cl2Data* PlayerGraphics::drawnFile(int mode) const {
    if (monsterForm_) return monsterForm_->modeFile(monsterModeFor(mode));
    if (mode < 0 || mode >= pg::kModeCount) return nullptr;
    return files_[mode].get();
}

int PlayerGraphics::drawnAnchorX(int mode) const {
    return monsterForm_ ? monsterForm_->anchorX(monsterModeFor(mode)) : anchorX(mode);
}

int PlayerGraphics::drawnAnchorY(int mode) const {
    return monsterForm_ ? monsterForm_->anchorY(monsterModeFor(mode)) : anchorY(mode);
}

int PlayerGraphics::drawnFramesPerDirection(int mode) const {
    return monsterForm_ ? monsterForm_->framesPerDirection(monsterModeFor(mode))
                        : framesPerDirection(mode);
}

// The sound follows the translated mode: a cast by a form without a special mode plays the attack
// sound. Hit, and also stand and walk, play the hit sound.
void PlayerGraphics::playMonsterFormSound(int mode, float x, float y, float pitch) {
    if (!monsterForm_) return;
    int kind = mg::HitSound;
    switch (monsterModeFor(mode)) {
        case mg::AttackCode:
            kind = mg::AttackSound;
            break;
        case mg::DeathCode:
            kind = mg::DeathSound;
            break;
        case mg::SpecialCode:
            kind = mg::SpecialSound;
            break;
        default:
            break;
    }
    monsterForm_->playSound(kind, x, y, pitch);
}
