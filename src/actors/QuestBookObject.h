// The three lore books a narrator reads: which of them stands where is this game's own order;
// each opens while it is read and closes again, to be read any number of times.
#pragma once
#include <cstdint>
#include <string>

#include "actors/DungeonObject.h"
#include "actors/SpeechSource.h"

class QuestBookObject : public DungeonObject, public SpeechSource {
  public:
    // The speech category of the narrator.
    static constexpr std::int32_t kNarratorSpeech = 2;

    QuestBookObject(TilePoint cell, std::int32_t objectType) : DungeonObject(cell, objectType) {}
    ~QuestBookObject() override { releaseCell(location); }

    bool hitTest(std::int32_t x, std::int32_t y) const override { return pickTest(x, y, 0, true); }
    EntityRef entityRef() const override { return ownRef(); }
    void bindToLevel(Level& level) override;
    bool operate(MapHero* hero) override;
    void update(std::int32_t) override {}
    void reset() override;
    void displayName(std::string& out) const override;

    // SpeechSource
    void onTalkEnded() override;
    std::int32_t category() const override { return kNarratorSpeech; }
    std::int32_t textNumber() const override;

    // The book number 1..3 (the first parameter after binding) and the volume (the second).
    std::int32_t bookNumber() const { return params[0]; }
    std::int32_t volume() const { return params[1]; }

    std::int32_t opened = 0;
    std::int32_t bookIndex = 0;  // book number - 1
};
