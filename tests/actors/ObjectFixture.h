// A level built from a small floor map whose objects come from the game's own object rows, with
// their pictures in a graphics double (every object type: ten frames of 64 x 64, opaque only in
// the top-left 8 x 8 corner; small pictures for every missile) and a recorder of the objects'
// sounds and the hero's lines.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "actors/DungeonObject.h"
#include "actors/ObjectKinds.h"
#include "actors/ObjectServices.h"
#include "encoders/CelEncoder.h"
#include "world/GraphicsSourceDouble.h"
#include "world/LevelFixture.h"
#include "world/LevelMap.h"
#include "world/MapEffect.h"
#include "world/MapMissile.h"
#include "world/TileGrid.h"
#include "world/World.h"
#include "world/assets/MissileGraphicsTable.h"
#include "world/assets/ObjectGraphicsTable.h"
#include "world/assets/ResourceManager.h"

namespace testsupport {

// A loot routine's call: its kind and its two values.
struct DropCall {
    ObjectDrop kind;
    std::int32_t a, b;
    bool operator==(const DropCall& o) const { return kind == o.kind && a == o.a && b == o.b; }
};

inline std::ostream& operator<<(std::ostream& out, const DropCall& d) {
    return out << "drop " << static_cast<int>(d.kind) << "(" << d.a << ", " << d.b << ")";
}

struct ObjectSound {
    std::string kind;  // "item", "itemtype", "misc" or "speech"
    std::int32_t id;
    bool flat;
    bool kept = false;  // a misc sound that stays loaded
};

class RecordingObjectServices : public ObjectServices {
  public:
    void playItemSound(std::int32_t id, std::int32_t x, std::int32_t y) override {
        played.push_back({"item", id, x == 0 && y == 0, false});
    }
    void playMiscSound(std::int32_t id, bool keep, std::int32_t x, std::int32_t y) override {
        played.push_back({"misc", id, x == 0 && y == 0, keep});
    }
    void playHeroSpeech(std::int32_t id) override { played.push_back({"speech", id, true, false}); }
    void playItemTypeSound(std::int32_t id) override {
        played.push_back({"itemtype", id, true, false});
    }
    std::int32_t drop(ObjectDrop kind, TilePoint, std::int32_t a, std::int32_t b) override {
        drops.push_back({kind, a, b});
        return dropAnswer;
    }
    void applyOutcome(TilePoint, std::int32_t outcome) override { outcomes.push_back(outcome); }
    void drinkFromFountain(std::int32_t objectType) override { drinks.push_back(objectType); }
    void showMessage(const std::string& text, std::int32_t ms) override {
        messages.push_back(text);
        messageMs = ms;
    }
    void clear() {
        played.clear();
        drops.clear();
        outcomes.clear();
        drinks.clear();
        messages.clear();
        messageMs = 0;
        dropAnswer = 1;
    }
    // The ids of one kind, in order.
    std::vector<std::int32_t> ids(const std::string& kind) const {
        std::vector<std::int32_t> out;
        for (const ObjectSound& s : played)
            if (s.kind == kind) out.push_back(s.id);
        return out;
    }
    std::vector<ObjectSound> played;
    std::vector<DropCall> drops;
    std::vector<std::int32_t> outcomes;
    std::vector<std::int32_t> drinks;
    std::vector<std::string> messages;
    std::int32_t messageMs = 0;
    std::int32_t dropAnswer = 1;  // what every loot routine answers it placed
};

class ObjectFixture : public LevelFixture {
  protected:
    static constexpr int kFrameSide = 64;
    static constexpr int kFrames = 10;

    void SetUp() override {
        LevelFixture::SetUp();
        ResourceManager::destroyInstance();
        ResourceManager::instance().setGraphicsSource(&source);
        std::vector<encoders::IndexedImage> frames;
        for (int f = 0; f < kFrames; ++f) {
            encoders::IndexedImage image(kFrameSide, kFrameSide);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) image.set(x, y, 9);
            frames.push_back(image);
        }
        const encoders::Bytes cel = encoders::encodeCel(frames, encoders::CelFrameHeader::Rows);
        for (int id = 0; id < objectgfx::kIdCount; ++id)
            source.files[std::string("objects\\") + objectgfx::objectRow(id).name] = cel;
        // The missiles and effects the objects launch load their pictures on construction.
        for (int kind = 0; kind < missilegfx::kKindCount; ++kind) {
            for (const missilegfx::RowFile& row : missilegfx::rowFiles(kind)) {
                if (source.files.count(row.path)) continue;
                source.files[row.path] =
                    row.acel ? worldtest::plainCel(2, 16, 16) : worldtest::groupedCl2(1, 16, 16);
            }
        }
        // The game's object rows fill the level's factory.
        actors::registerObjectKinds(services.factory);
        recorded.clear();
        ObjectServices::install(&recorded);
        map = floorLevelMap(10, 10, 1);
    }
    void TearDown() override {
        // What the objects launched joins the world, so its lights go with the level's unload.
        if (level && level->world()) {
            level->world()->mergePending();
            level->world()->unbindHero();
        }
        LevelFixture::TearDown();
        ObjectServices::install(nullptr);
        ResourceManager::destroyInstance();
        hero().heroClass = 0;
    }

    // An object record on a cell of the map.
    void put(int type, TilePoint at, int p1 = 0, int p2 = 0, int p3 = 0, int p4 = 0) {
        map->addSpawn(kObjectKind, at.x, at.y, type, p1, p2, p3, p4);
    }
    // The level of the map built, populated and loaded with the hero on its cell.
    void play(std::uint32_t levelValue = 1, TilePoint heroAt = {6, 6}, int number = 3) {
        hero().cell = heroAt;
        level = std::make_unique<Level>(*map, 0, number, levelValue, &services);
        loadAll();
    }
    World& world() { return *level->world(); }
    TileGrid& grid() { return level->grid(); }
    // The object of the class standing on the cell (its own cell), or null.
    template <class T = DungeonObject>
    T* objectAt(TilePoint at) {
        for (MapObject* o : world().objects()) {
            auto* object = dynamic_cast<T*>(o);
            if (object && object->location == at) return object;
        }
        return nullptr;
    }
    std::vector<MapMissile*> pendingMissiles() {
        std::vector<MapMissile*> out;
        const auto& pending = world().missiles().pending();
        for (std::int32_t i = 0; i < pending.count(); ++i) out.push_back(pending[i]);
        return out;
    }
    std::vector<MapEffect*> pendingEffects() {
        std::vector<MapEffect*> out;
        const auto& pending = world().effects().pending();
        for (std::int32_t i = 0; i < pending.count(); ++i) out.push_back(pending[i]);
        return out;
    }

    worldtest::GraphicsSourceDouble source;
    RecordingObjectServices recorded;
    std::unique_ptr<LevelMap> map;
};

}  // namespace testsupport
