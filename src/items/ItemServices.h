// What items use of the game around them that lies outside the item tables: the ground graphics
// and sounds of their kind and the rows of the spell table. The game installs its own; until then
// a set that loads nothing and plays nothing answers.
#pragma once
#include <cstdint>
#include <string>

class ItemGraphics;

// The spell table's columns an item reads for the spell it carries.
struct ItemSpellFacts {
    std::string name;
    std::int32_t bookLevel = 0;
    std::int32_t staffLevel = 0;
    std::int32_t chargePrice = 0;  // the staff's price of one charge
    std::int32_t chargesMin = 0;
    std::int32_t chargesMax = 0;
    std::int32_t magicRequirement = 0;  // at spell level 0
    std::int32_t scrollLevel = 0;
    std::int32_t scrollPrice = 0;
    std::int32_t staffPrice = 0;
    std::int32_t bookPrice = 0;
    std::int32_t scrollRequirement = 0;     // -1: no scroll
    std::int32_t flags = 0;                 // the spell's flag word (school, town, aimed)
    std::int32_t requirementAttribute = 0;  // 1 magic, 2 strength, 3 dexterity, 4 vitality
};

// Spell ids the item code asks about.
constexpr int kItemSpellCount = 64;

class ItemServices {
  public:
    virtual ~ItemServices() = default;

    static ItemServices& installed();
    // Null goes back to the set that does nothing.
    static void install(ItemServices* services);

    // The drop animation of an item kind, loaded on first use; null when there is none.
    virtual ItemGraphics* groundGraphics(int itemKind) { return nullptr; }
    virtual void playDropSound(int itemKind, std::int32_t x, std::int32_t y) {}
    // The inventory sound of the kind, flat.
    virtual void playFlipSound(int itemKind) {}
    virtual void playMiscSound(int id) {}
    // False, leaving out as it was, for an id the spell table does not have.
    virtual bool spell(int spellId, ItemSpellFacts& out) const { return false; }
    // One random spell of group k (the spell prefixes raise one), 0 when the group has none.
    virtual int spellOfGroup(int group) const { return 0; }
    // What a book of the spell asks of its attribute, raised once for each of the steps (the
    // levels the reader already has); 0 for an id the spell table does not have.
    virtual std::int32_t bookRequirement(int spellId, int steps) const { return 0; }
    // An item sound of the interface set, flat, unless the set is muted.
    virtual void playInterfaceSound(int itemSound) {}
    // A line of the hero's speech in its class's voice through the interface set.
    virtual void playHeroSpeech(int speechId, int heroClass) {}
    // The difficulty of the game in play (0 to 3); the quest items are stamped with it.
    virtual std::int32_t gameDifficulty() const { return 0; }
};
