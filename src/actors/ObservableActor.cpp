// The hero as the summoner of his golem: his cell, key and stats, and his observers.
#include "actors/ObservableActor.h"

#include "combat/PlayerCaster.h"
#include "hero/Player.h"

namespace {

// Lets a summoned monster read the hero through the summoner interface. Observers pass straight to
// him, cell and key come from his presence on the map, and each query reads his stats anew, so
// nothing is cached here. summonerOf hands out one shared instance.
class HeroSummoner : public ObservableActor {
  public:
    explicit HeroSummoner(Player& hero) : hero_(hero) {}

    void addObserver(PlayerObserver* observer) override { hero_.addObserver(observer); }
    void removeObserver(PlayerObserver* observer) override { hero_.removeObserver(observer); }
    TilePoint observedCell() const override { return hero_.presence.cell(); }
    std::int32_t uniqueKey() const override {
        const EntityRef ref = hero_.presence.entityRef();
        // Kind 2 with id 5 gives 2000005.
        return actors::entityKey(ref.kind, ref.id);
    }
    std::int32_t query(Query what, std::int32_t argument) const override {
        const PlayerCaster caster(hero_.stats);
        switch (what) {
            case kAbilityLevel:
                return caster.spellLevel(argument);
            case kCharacterLevel:
                return caster.level();
            case kMaxMana:
                return caster.maxManaInt();
            case kTargetCategory:
                return static_cast<std::int32_t>(hero_.presence.targetCategory());
        }
        return 0;
    }

  private:
    Player& hero_;
};

}  // namespace

namespace actors {

ObservableActor* summonerOf(HitTarget* owner) {
    Player& hero = Player::instance();
    // The cast takes the presence to its HitTarget base, so both pointers are compared as the same
    // type.
    if (!owner || owner != static_cast<HitTarget*>(&hero.presence)) return nullptr;
    // Built on the first match and kept until the program ends; callers must not delete it.
    static HeroSummoner summoner(hero);
    return &summoner;
}

}  // namespace actors
