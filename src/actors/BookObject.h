// The speaking books on library stands: a quest book starts its quest and reads its text in the
// hero's voice; the ancient tome teaches a spell once its quest is on; the journals read their
// own texts and some set off the level's events when the reading ends.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"
#include "actors/SpeechSource.h"

class BookObject : public DungeonObject, public SpeechSource {
  public:
    enum State : std::int32_t { kNotRead = 0, kRead = 1 };
    // The speech category of the hero's own voice.
    static constexpr std::int32_t kHeroSpeech = 3;

    BookObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {}
    ~BookObject() override { releaseCell(location); }

    bool hitTest(std::int32_t x, std::int32_t y) const override { return pickTest(x, y, 0, true); }
    EntityRef entityRef() const override { return ownRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t) override {}
    void reset() override;
    void displayName(std::string& out) const override;

    // SpeechSource
    void onTalkEnded() override;
    std::int32_t category() const override { return kHeroSpeech; }
    // The quest's first journal line.
    std::int32_t textNumber() const override;
    // The hero's class chooses the voice.
    std::int32_t heroSpeechExtra() const override;

    // The quest the book belongs to (the third parameter).
    std::int32_t questId() const { return params[2]; }

    std::int32_t state = kNotRead;
    std::int32_t baseFrame = 0;  // the closed frame is three times it

  protected:
    // The first binding of every book: the base frame, the closed frame, the blocked cell.
    // False on later bindings.
    bool bindBook(Level& level);
    // Fires a level event of the book's level.
    void fireEvent(std::int32_t id) const;
};

// The two tomes the fourth parameter makes of a book.
class TomeObject : public BookObject {
  public:
    static constexpr std::int32_t kAncientTome = 10;
    static constexpr std::int32_t kJournal = 13;
    // The ancient tome's quest, and the quest whose first variant the tome of knowledge moves.
    static constexpr std::int32_t kAncientTomeQuest = 10;
    static constexpr std::int32_t kKnowledgeQuest = 13;
    // The spells they teach: "GUARDIAN" and "GOLEM", up to level 15.
    static constexpr std::int32_t kGuardianSpell = 27;
    static constexpr std::int32_t kGolemSpell = 24;
    static constexpr std::int32_t kTaughtLevelCap = 15;
    static constexpr std::int32_t kKnowledgeMessageMs = 5000;
    static constexpr std::int32_t kQuestDoneSound = 61;

    // variant: the fourth parameter, 10 or 13.
    TomeObject(TilePoint cell, std::int32_t objectType, std::int32_t variant)
        : BookObject(cell, objectType), variant(variant) {}

    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void displayName(std::string& out) const override;

    // SpeechSource: the journals' own texts and endings.
    void onTalkEnded() override;
    std::int32_t textNumber() const override;

    // The journal's kind (the second parameter).
    std::int32_t journalKind() const { return params[1]; }

    std::int32_t variant = kAncientTome;
    bool done = false;  // the one-time effect has happened

  private:
    // The tome of knowledge: the golem spell for the quest's first variant.
    void grantArcaneKnowledge();
    // One level more of the spell, up to the cap; the message and the quest's sound.
    void teachSpell(std::int32_t spellId);
};
