// The cows' lowing, the hero's remark and their names.
#include "actors/CowTowner.h"

#include "actors/TownerTypes.h"
#include "audio/SoundSet.h"
#include "common/Random.h"
#include "world/World.h"
#include "world/WorldServices.h"

namespace {

// The hero's remarks on cows are speeches 48 to 50, made after this many clicks.
constexpr std::int32_t kFirstRemark = 48;
// The test comes before the count goes up, so the tenth accepted click is the first that can bring
// a remark.
constexpr std::int32_t kClicksBeforeRemark = 8;

}  // namespace

CowTowner::CowTowner(TilePoint cell, std::int32_t facing) : Towner(cell, towners::kCow) {
    direction = facing;
}

// The cooldown runs down here, so it passes only while the cow is animated.
void CowTowner::animate(std::int32_t ms) {
    if (lowCooldownMs > 0) lowCooldownMs -= ms;
    Towner::animate(ms);
}

// Clicks during the cooldown are dropped and not counted.
void CowTowner::interact(MapHero&) {
    if (lowCooldownMs > 0) return;
    const std::int32_t voice = crt::rand() % 2 + 1;
    SoundSet::globalInstance().playTownerSpeech(voice, towners::kCow);
    const std::int32_t remark = crt::rand() % 10;
    // Two rolls in ten pass, once enough clicks have gathered.
    if (remark < 2 && clicks > kClicksBeforeRemark) {
        const std::int32_t speech = crt::rand() % 3 + kFirstRemark;
        if (world) world->services().playHeroSpeech(speech);
        clicks = 0;
    }
    ++clicks;
    lowCooldownMs = kLowCooldownMs;
}

// The facing picks the name; one outside 0 to 7 gives plain "COW".
void CowTowner::displayName(std::string& out) const {
    static const char* const kNames[] = {"GENOWEFA", "DAISY",   "BUTTERCUP", "ERIKA",
                                         "BESSIE",   "KLAZINA", "BERTA",     "BETSY"};
    out = direction >= 0 && direction < 8 ? kNames[direction] : "COW";
}
