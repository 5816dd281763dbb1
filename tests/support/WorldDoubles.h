// Recording doubles of the map entities, the world's services and its entity factory.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actors/DungeonObject.h"
#include "actors/Monster.h"
#include "actors/MonsterKinds.h"
#include "actors/ObjectKinds.h"
#include "actors/Towner.h"
#include "combat/Missile.h"
#include "items/ItemBase.h"
#include "world/EntityFactory.h"
#include "world/MapBlock.h"
#include "world/MapEffect.h"
#include "world/Portal.h"
#include "world/WorldServices.h"

namespace testsupport {

// Shared journal of what the doubles were asked, in order.
struct Journal {
    std::vector<std::string> lines;
    void note(const std::string& line) { lines.push_back(line); }
    // Matches the whole line, not a part: "monster 5" does not find "monster 5 update".
    bool has(const std::string& line) const {
        for (const auto& l : lines) {
            if (l == line) return true;
        }
        return false;
    }
};

// Sets the flag when the entity is deleted, so a test can tell a drop from a deletion.
struct DeathWatch {
    // Points at a flag owned by the test, which must outlive the entity. Null means nobody is
    // watching.
    bool* deleted = nullptr;
    // Runs as a member of the double when the double is destroyed. A copied watch keeps the same
    // pointer, so the death of a copy sets the flag as well.
    ~DeathWatch() {
        if (deleted) *deleted = true;
    }
};

// A monster that logs its calls and answers from its public fields. Power and placement still go
// through Monster, so their real effects remain; update, area events and hits are replaced and do
// nothing but record.
class RecordingMonster : public Monster {
  public:
    // The journal may be null; when given, it must outlive the monster. Sharing one among several
    // doubles shows the order in which they were updated.
    RecordingMonster(std::int32_t type, TilePoint cell, Journal* journal = nullptr)
        : Monster(type, cell), journal_(journal) {}
    // Does not call Monster::update, so time alone changes nothing in the monster. Type 5 leaves
    // "monster 5 update" in the journal.
    void update(std::int32_t ms) override {
        updates.push_back(ms);
        if (journal_) journal_->note("monster " + std::to_string(type) + " update");
    }
    void setPower(std::int32_t value) override {
        Monster::setPower(value);
        ++powerCalls;
    }
    void placeOnLevel(Level& level) override {
        ++placements;
        Monster::placeOnLevel(level);
    }
    // Records the type and leaves all four referenced values as the caller passed them.
    void onAreaEvent(std::int32_t& type, std::int32_t&, std::int32_t&, std::int32_t&) override {
        areaEvents.push_back(type);
    }
    // The point is ignored: a test sets hit and distance to decide what the pointer finds.
    bool hitTest(std::int32_t x, std::int32_t y) const override { return hit; }
    std::int32_t pickDistance(std::int32_t, std::int32_t) const override { return distance; }
    bool takeHit(const HitRecord& record) override {
        // Counts refused hits too, since acceptsHits affects just the answer.
        ++hitsTaken;
        return acceptsHits;
    }
    // The family bits a test gives it, 0 by default.
    std::uint32_t targetCategory() const override { return familyBits; }
    bool acceptsTarget(HitTarget&) const override { return accepts; }

    std::vector<std::int32_t> updates;
    std::vector<std::int32_t> areaEvents;
    int powerCalls = 0;
    int placements = 0;
    int hitsTaken = 0;
    std::uint32_t familyBits = 0;
    bool accepts = true;
    bool acceptsHits = true;
    bool hit = true;
    std::int32_t distance = 1024;
    DeathWatch watch;

  private:
    Journal* journal_;
};

// A dungeon object that counts or lists what it is asked to do. Hits and distance come from
// fields, so a test controls picking without real geometry.
class RecordingObject : public DungeonObject {
  public:
    RecordingObject(TilePoint cell, std::int32_t type) : DungeonObject(cell, type) {
        // Set here so that a new double starts out active without further setup by the test.
        active = true;
    }
    void bindToLevel(Level& level) override {
        ++binds;
        // The parameter hides the member of the same name, hence this->. Without the assignment
        // the object would not know its level, as the base method is not called.
        this->level = &level;
    }
    // Counts the call and leaves the level pointer as it was.
    void unbind() override { ++unbinds; }
    void update(std::int32_t ms) override { updates.push_back(ms); }
    bool operate(MapHero* hero) override {
        // Stores whether a hero was passed, not which one: operate(nullptr) adds false. The answer
        // is true either way.
        operations.push_back(hero != nullptr);
        return true;
    }
    void disarmAndOperate(MapHero*) override { ++interactions; }
    void onEventType4() override { events.push_back(4); }
    void onEventType5() override { events.push_back(5); }
    void onEventType6() override { events.push_back(6); }
    std::int32_t triggerId() const override { return link; }
    bool hitTest(std::int32_t, std::int32_t) const override { return hit; }
    EntityRef entityRef() const override { return ownRef(); }
    std::int32_t distanceTo(std::int32_t, std::int32_t) const override { return distance; }

    // Filled in by RecordingFactory; an object a test constructs itself keeps the default.
    ObjectSpec spec;
    std::vector<std::int32_t> updates;
    std::vector<bool> operations;
    std::vector<int> events;
    int binds = 0;
    int unbinds = 0;
    int interactions = 0;
    std::int32_t link = 0;
    bool hit = true;
    std::int32_t distance = 1024;
    DeathWatch watch;
};

// A towner whose placement is real but whose animation, talk and walking are recorded and not
// performed.
class RecordingTowner : public Towner {
  public:
    RecordingTowner(TilePoint cell, std::int32_t type) : Towner(cell, type) {}
    std::int32_t placeOnLevel(Level& level) override {
        ++placements;
        return Towner::placeOnLevel(level);
    }
    // The milliseconds of animate go into updates, while updateAnimation just raises its own
    // count.
    void animate(std::int32_t ms) override { updates.push_back(ms); }
    void talk(MapHero&) override { ++talks; }
    void updateAnimation(std::int32_t ms) override { ++animations; }
    void walk() override { ++walks; }
    bool hitTest(std::int32_t, std::int32_t) const override { return hit; }

    // The cow flag and params[0] are copied from the spec by RecordingFactory; the other params
    // stay 0 unless a test sets them.
    bool cow = false;
    std::int32_t params[4] = {0, 0, 0, 0};
    std::vector<std::int32_t> updates;
    int placements = 0;
    int talks = 0;
    int animations = 0;
    int walks = 0;
    bool hit = true;
    DeathWatch watch;
};

// A missile that stays where it is put: update notes the time and moves nothing, so a test changes
// the cells itself.
class RecordingMissile : public Missile {
  public:
    explicit RecordingMissile(TilePoint cell, std::int32_t id = 0) : id(id) {
        // All three cells start equal, so a new missile has no movement or strike elsewhere behind
        // it.
        currentCell = previousCell = struckCell = cell;
    }
    void update(std::int32_t ms) override { updates.push_back(ms); }
    void onHit() override { ++hits; }
    // Counts the call without keeping the level.
    void bindLevel(Level& level) override { ++binds; }
    void releaseLight() override { ++lightReleases; }

    std::int32_t id;
    std::vector<std::int32_t> updates;
    int hits = 0;
    int binds = 0;
    int lightReleases = 0;
    DeathWatch watch;
};

// A map effect that records updates, level binding and light release, and keeps the kind bit and
// animated flag it was made with so a test can check the request.
class RecordingEffect : public MapEffect {
  public:
    explicit RecordingEffect(TilePoint cell, std::int32_t kindBit = 0, bool animated = false)
        : kindBit(kindBit), animated(animated) {
        location = cell;
    }
    void update(std::int32_t ms) override { updates.push_back(ms); }
    void bindLevel(Level& level) override { ++binds; }
    void releaseLight() override { ++lightReleases; }

    std::int32_t kindBit;
    bool animated;
    std::vector<std::int32_t> updates;
    int binds = 0;
    int lightReleases = 0;
    DeathWatch watch;
};

// An item with a fixed class code and a save that writes nothing, so it suits tests of handling
// and sound but not of stored contents.
class RecordingItem : public ITM_BASE {
  public:
    std::uint8_t classCode() const override { return 2; }
    void save(ByteBuffer&) const override {}
    void playDropSound() override { ++dropSounds; }

    ItemSpec spec;
    int dropSounds = 0;
    DeathWatch watch;
};

// A portal that lists the calls made to it, with no phases or travel of its own.
class RecordingPortal : public Portal {
  public:
    void update(std::int32_t ms) override { updates.push_back(ms); }
    void switchPhase(bool forwardFlag) override { phases.push_back(forwardFlag); }
    bool use(std::int32_t heroId) override {
        // The hero is listed before the answer, so refused uses are recorded as well.
        users.push_back(heroId);
        return accepts;
    }

    std::vector<std::int32_t> updates;
    std::vector<bool> phases;
    std::vector<std::int32_t> users;
    bool accepts = true;
    DeathWatch watch;
};

// World services that list requests and answer queries from public fields. Sounds and transitions
// also keep state: what is played or set here can be asked for, stopped or removed later.
class RecordingServices : public WorldServices {
  public:
    void resetLabels() override { ++labelResets; }
    void placeLabel(Entity&, const EntityRef& ref) override { labels.push_back(ref); }
    // Gives the same answer for every point; a test sets the field to place a label under the
    // pointer.
    EntityRef labelAt(std::int32_t, std::int32_t) override { return labelUnderPointer; }
    void forgetLabels(const EntityRef& ref) override { forgotten.push_back(ref); }
    bool showAllItemLabels() const override { return allItemLabels; }
    bool showDimMonsters() const override { return dimMonsters; }
    bool monsterOnHitEffects() const override { return onHitEffects; }
    void resetConsoleValues() override { ++consoleResets; }
    // Returns the test's chosen value and leaves the item untouched.
    std::int32_t autoPlaceItem(GroundItem&) override { return placeAnswer; }
    void playHeroSpeech(std::int32_t speech) override { speeches.push_back(speech); }
    void playMiscSound(std::int32_t id, std::int32_t, std::int32_t, bool keep) override {
        // A kept sound goes into both lists, so sounds holds the full order of plays.
        if (keep) keptSounds.push_back(id);
        sounds.push_back(id);
        // A set holds an id once: playing 7 twice and stopping it once leaves it silent, while
        // sounds still lists 7 twice.
        playing.insert(id);
    }
    bool isMiscSoundPlaying(std::int32_t id) const override { return playing.count(id) > 0; }
    void stopMiscSound(std::int32_t id) override {
        // Listed even when the sound was not playing.
        stopped.push_back(id);
        playing.erase(id);
    }
    void playItemSound(std::int32_t id, std::int32_t, std::int32_t) override {
        itemSounds.push_back(id);
    }
    void requestLevelChange(const LevelRequest& request) override {
        levelRequests.push_back(request);
    }
    LevelTransition findTransition(std::int32_t id) const override {
        auto it = transitionEntries.find(id);
        // An id the test has not set gets the base class's answer, as does one that was removed.
        return it != transitionEntries.end() ? it->second : WorldServices::findTransition(id);
    }
    void setTransition(std::int32_t id, const LevelTransition& entry) override {
        transitionEntries[id] = entry;
    }
    void removeTransition(std::int32_t id) override { transitionEntries.erase(id); }
    std::string heroNameFor(std::int32_t ownerId) const override {
        // Just one owner id has a name; any other gets "NA".
        return ownerId == heroId ? heroName : "NA";
    }

    int labelResets = 0;
    std::vector<EntityRef> labels;
    std::vector<EntityRef> forgotten;
    EntityRef labelUnderPointer{0, -1, false};
    bool allItemLabels = false;
    bool dimMonsters = false;
    bool onHitEffects = true;
    int consoleResets = 0;
    std::int32_t placeAnswer = 0;
    std::vector<std::int32_t> speeches;
    std::vector<std::int32_t> sounds;
    std::vector<std::int32_t> keptSounds;
    std::set<std::int32_t> playing;
    std::vector<std::int32_t> stopped;
    std::vector<std::int32_t> itemSounds;
    std::vector<LevelRequest> levelRequests;
    std::map<std::int32_t, LevelTransition> transitionEntries;
    // A test sets this together with heroName, which is empty by default.
    std::int32_t heroId = -100;
    std::string heroName;
};

// A factory whose table builds recording doubles of every class and remembers which class
// each request asked for: objects by the actors' choice, monsters by the actors' rows.
class RecordingFactory : public EntityFactory {
  public:
    // Installs all makers up front. Those that record capture this, so the factory must stay at
    // its address while they can be called; a copy's makers would still write into the first
    // factory's lists.
    RecordingFactory() {
        setObjectMakers(
            [this](const SpawnRecord& record, TilePoint cell) -> MapObject* {
                ObjectSpec spec;
                // A record the actors reject is not logged and yields null, so objects lists
                // accepted requests alone.
                if (!actors::objectSpecOf(record, spec)) return nullptr;
                // objectSpecOf is not given the cell, so it is filled in here before the spec is
                // logged.
                spec.cell = cell;
                return recordObject(spec);
            },
            [this](const LayoutObjectRecord& record) {
                // Layout records are not filtered here: each one is logged and built with the cell
                // its spec carries.
                return recordObject(actors::layoutObjectSpecOf(record));
            });
        for (MonsterClass kind : actors::monsterClasses()) {
            addMonsterKind(static_cast<std::int32_t>(kind), recordMonster(kind));
        }
        // Requests that reach the default maker are logged as Base.
        setDefaultMonsterMaker(recordMonster(MonsterClass::Base));
        // Runs from 0 through Equipment inclusive; an item class numbered above it gets no
        // recorder here.
        for (int c = 0; c <= static_cast<int>(ItemClass::Equipment); ++c) {
            addItemClass(static_cast<ItemClass>(c), [this](const ItemSpec& spec) -> GroundItem* {
                // Logged before the makeItems check, so a test that turns items off still sees
                // what was requested.
                items.push_back(spec);
                if (!makeItems) return nullptr;
                auto* item = new RecordingItem;
                item->spec = spec;
                return item;
            });
        }
        setTownerMaker([](const TownerSpec& spec) {
            // A cow becomes type 2 whatever type its spec names.
            auto* towner = new RecordingTowner(spec.cell, spec.cow ? 2 : spec.type);
            towner->cow = spec.cow;
            towner->params[0] = spec.p0;
            // The type whose animation repeats a segment.
            if (!spec.cow && spec.type == 9) towner->flags |= Towner::kIdleVariation;
            return towner;
        });
        // The two makers differ in the last flag: false for the plain form, true for the one given
        // a hit record.
        setEffectMakers([](std::int32_t, std::int32_t kindBit, TilePoint cell,
                           Level&) { return new RecordingEffect(cell, kindBit, false); },
                        [](std::int32_t, std::int32_t kindBit, TilePoint cell, const HitRecord&,
                           Level&) { return new RecordingEffect(cell, kindBit, true); });
        setMonsterAiKinds([](std::int32_t type) { return type == 114 ? 22 : type % 40; },
                          [](std::int32_t row) { return 20 + row; });
    }

    std::vector<ObjectSpec> objects;
    // The second value is the owner pointer as passed in; it is not owned and may be null.
    std::vector<std::pair<MonsterClass, HitTarget*>> monsters;  // the kind's class or Base
    std::vector<ItemSpec> items;
    bool makeItems = true;

  private:
    MapObject* recordObject(const ObjectSpec& spec) {
        // The spec is both listed and kept on the object, so the request can still be checked
        // after the object is gone.
        objects.push_back(spec);
        auto* object = new RecordingObject(spec.cell, spec.type);
        object->spec = spec;
        return object;
    }
    MonsterMaker recordMonster(MonsterClass kind) {
        // Each maker keeps its own copy of kind, which is how one recording type can stand for
        // every class. The owner is logged but not passed on, and the monster gets no journal.
        return [this, kind](std::int32_t type, TilePoint cell, HitTarget* owner) {
            monsters.push_back({kind, owner});
            return new RecordingMonster(type, cell);
        };
    }
};

}  // namespace testsupport
