// The player input controller: turns the world input no panel took into hero commands.
#pragma once
#include <cstdint>

#include "common/EntityRef.h"
#include "common/InputEvents.h"
#include "common/Singletons.h"
#include "common/TilePoint.h"
#include "hero/QuickSlots.h"
#include "world/PlayerCommand.h"

class ByteBuffer;
class HeroMap;
class PlayLevel;
class Player;

class PlayerController {
  public:
    // Paths the controller asks for reach this far (cells, Chebyshev) and are blocked by this.
    static constexpr std::int32_t kPathRange = 20;
    static constexpr std::uint32_t kPathMask = 1;
    static constexpr std::int32_t kAttackSkill = 30;

    // Created on first use, deleted at exit.
    static PlayerController& instance();
    // Null until the first game made it.
    static PlayerController* existing();
    virtual ~PlayerController() = default;

    // A new game: no target, no repeat, no following, empty quick slots.
    virtual void reset();

    void saveQuickSlots(ByteBuffer& buffer) const { quickSlots.save(buffer); }
    // The slots then refer to the entries of these stats.
    void loadQuickSlots(ByteBuffer& buffer, CharacterStats& stats) {
        quickSlots.bind(&stats);
        quickSlots.load(buffer);
    }

    void bindLevel(PlayLevel* level) { level_ = level; }
    PlayLevel* level() const { return level_; }

    virtual void onMouseDown(const MouseEvent& event);
    virtual void onMouseMove(const MouseEvent& event);
    // The pointer moved onto the interface: nothing of the world is under it any more, so no
    // name label stays on the thing it last rested on.
    virtual void onPointerOffWorld();
    // True when the wheel was taken (the container zooms otherwise).
    virtual bool onMouseWheel(const MouseEvent& event);
    // F1..F8 make their hotkey's entry the active one of its side.
    virtual void onKeyDown(const KeyEvent& event);
    // Paths again toward a followed target that moved.
    virtual void trackTarget();
    // The held button acts again where the pointer is now, with the shift and ctrl the
    // keyboard holds now; while an attack has not reached its last action point nothing happens.
    void repeatAtCursor();
    // A button release ends click-and-hold.
    void clearHold();
    // The end of an interaction lets the held click go, unless the game is paused.
    void releaseHeldClick() {
        if (!inputLocked) clearHold();
    }

    // The default action of a click at the cell on the target (kind 0: none): a path and,
    // for a target, the command that acts on it.
    bool moveOrInteract(TilePoint cell, const EntityRef& target, bool primary);

    // The pointer's targeting modes: the next click on the map aims the ability they were set
    // for (7..9 cast at the clicked cell) or ends them (1..3: the service works in the panels).
    enum CursorMode : std::int32_t {
        kNoCursorMode = 0,
        kIdentifyMode = 1,
        kRepairMode = 2,
        kRechargeMode = 3,
        kDisarmMode = 4,
        kTelekinesisMode = 6,
        kResurrectMode = 7,
        kAimMode = 8,
        kHealOtherMode = 9,
    };

    // The entry on a button used at the cell: a Cast command of its type, with the cost of a
    // skill or spell; false when there is no entry or it is refused (cooling down, not in the
    // town, no scroll left, no charge left). A scroll is used up only once its cast is accepted.
    bool useAbilityAt(TilePoint cell, const EntityRef& target, bool primary);
    // A scroll read without a target: its cast at the hero's own cell.
    void castSpellAtSelf(const HeroAbility& ability);
    // The right button's IDENTIFY, ITEM REPAIR or STAFF RECHARGE used at the hero's own cell,
    // as the item panels do on a right press that uses nothing; false for any other entry.
    bool castSecondaryAtSelf();
    // The next click on the map aims the ability (a copy is kept); the mode by its id.
    void setCursorModeForAbility(const HeroAbility& ability);
    void clearCursorMode();

    QuickSlots quickSlots;
    std::int32_t cursorMode = kNoCursorMode;
    HeroAbility aimedAbility;
    bool inputLocked = false;  // set while paused: no world clicks
    bool held = false;         // a button is held down on the map
    EntityRef heldTarget;      // kind 0: none
    std::int32_t button = 0;
    bool shift = false;
    bool ctrl = false;
    bool following = false;
    EntityRef followTarget;
    TilePoint followCell;
    std::int32_t followType = 0;
    std::uint16_t previewTile = 0;

  protected:
    friend class singletons::Holder<PlayerController>;
    PlayerController() = default;

  private:
    HeroMap* map() const;
    // A click on another target than the held one is ignored while the button is held.
    bool holdOn(const EntityRef& target);
    // Whether a click uses the entry as an ability rather than the target's default action.
    bool usesAbility(const HeroAbility* entry, const EntityRef& target) const;
    // Cursor modes 7..9: the aimed ability's cast at the clicked cell.
    void castWithCursorMode(TilePoint cell, const EntityRef& target);
    // Queues the Cast unless the town refuses the spell; false when refused.
    bool queueCast(PlayerCommand cast, std::int32_t flags);
    void repathToTarget(HeroMap& map, Player& hero);

    PlayLevel* level_ = nullptr;
};
