// What the dungeon objects ask of the game besides the world: their sounds through the shared
// interface sound set, the hero's spoken refusals, the loot drops, the hero's blessings and the
// on-screen messages. A test installs a recorder.
#pragma once
#include <cstdint>
#include <string>

#include "common/TilePoint.h"

class SpeechSource;

// The loot manager's drop routines the objects use.
enum class ObjectDrop {
    Barrel,         // (level, rolls)
    Sarcophagus,    // (level, rolls)
    Chest,          // (level, rolls)
    SpellBook,      // (level, rolls)
    Library,        // (level, rolls)
    ItemOrGold,     // (level, rolls)
    SingleItem,     // (level, object type)
    UniqueMonster,  // (level, item count); the level is also the item level
    RewardItem,     // (variant, reward code)
    QuestItem,      // (base id, unused)
};

class ObjectServices {
  public:
    virtual ~ObjectServices() = default;

    // The installed services, or the game's own.
    static ObjectServices& current();
    // Null goes back to the game's own; the caller keeps ownership.
    static void install(ObjectServices* services);

    // An item sound at a map pixel point; (0, 0) plays it flat. Nothing while the set is muted.
    virtual void playItemSound(std::int32_t id, std::int32_t x, std::int32_t y);
    // A misc sound at a map pixel point ((0, 0) flat); a kept one stays loaded.
    virtual void playMiscSound(std::int32_t id, bool keep, std::int32_t x, std::int32_t y);
    // The hero's speech line.
    virtual void playHeroSpeech(std::int32_t speechId);
    // The item sound of an item type code, flat (the shops' and anvils' sounds).
    virtual void playItemTypeSound(std::int32_t itemType);
    // The talking-monster dialog reads the source's line; without the dialog the reading ends
    // at once (the source hears onTalkEnded), so a book never stays open.
    virtual void openSpeechDialog(SpeechSource& source);
    // Loot around the cell; the number of items placed (1 or 0 for the reward and quest items).
    virtual std::int32_t drop(ObjectDrop kind, TilePoint cell, std::int32_t a, std::int32_t b);
    // A shrine's or cauldron's outcome on the hero (Player::applyObjectOutcome).
    virtual void applyOutcome(TilePoint at, std::int32_t outcome);
    // One drink of a fountain of the object type (Player::drinkFromFountain).
    virtual void drinkFromFountain(std::int32_t objectType);
    // A message on the game screen for the time; nothing until the panels install their hooks.
    virtual void showMessage(const std::string& text, std::int32_t durationMs);
    // Opens the panel of the id in its dock, or closes it there.
    virtual void togglePanel(std::int32_t panelId);
    // The id of the panel in the left or right dock; -1 when empty or without panels.
    virtual std::int32_t leftPanelId();
    virtual std::int32_t rightPanelId();

    // The panel manager's calls, installed by the game's start (the panels sit above the
    // objects).
    struct PanelHooks {
        void (*showMessage)(const std::string& text, std::int32_t durationMs) = nullptr;
        void (*togglePanel)(std::int32_t panelId) = nullptr;
        std::int32_t (*leftPanelId)() = nullptr;
        std::int32_t (*rightPanelId)() = nullptr;
    };
    static void setPanelHooks(const PanelHooks& hooks);
};
