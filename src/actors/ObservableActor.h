// What a summoned monster reads of the one who summoned it: its cell, its key, its levels and
// maximum mana, and the notices it sends to those who watch it. The hero is the one summoner.
#pragma once
#include <cstdint>

#include "common/TilePoint.h"

class HitTarget;
class PlayerObserver;

class ObservableActor {
  public:
    // What `query` answers: the owner's level of an ability (the argument), his character
    // level, his maximum mana, and his target category.
    enum Query : std::int32_t {
        kAbilityLevel = 0,
        kCharacterLevel = 1,
        kMaxMana = 2,
        kTargetCategory = 3,
    };

    virtual ~ObservableActor() = default;

    // An observer is kept once, however often it is added.
    virtual void addObserver(PlayerObserver* observer) = 0;
    virtual void removeObserver(PlayerObserver* observer) = 0;
    virtual TilePoint observedCell() const = 0;
    // Its entity reference's kind x 1000000 + its id.
    virtual std::int32_t uniqueKey() const = 0;
    virtual std::int32_t query(Query what, std::int32_t argument) const = 0;
};

namespace actors {

// The summoner behind a hit target: the hero's own side when the target is the hero on the
// map; null for anything else.
ObservableActor* summonerOf(HitTarget* owner);

// The key of an entity reference, as a summoner's key is made.
inline std::int32_t entityKey(std::int32_t kind, std::int32_t id) {
    return kind * 1000000 + id;
}

}  // namespace actors
