// The objects' sounds and the hero's lines through the shared sound set and the hero.
#include "actors/ObjectServices.h"

#include "audio/SoundSet.h"
#include "hero/Player.h"

namespace {

ObjectServices* g_installedObjectServices = nullptr;

}  // namespace

ObjectServices& ObjectServices::current() {
    static ObjectServices shared;
    return g_installedObjectServices ? *g_installedObjectServices : shared;
}

void ObjectServices::install(ObjectServices* services) {
    g_installedObjectServices = services;
}

void ObjectServices::playItemSound(std::int32_t id, std::int32_t x, std::int32_t y) {
    if (x == 0 && y == 0) {
        SoundSet::globalInstance().playItemFlat(id, 1.0f);
    } else {
        SoundSet::globalInstance().playItem(id, 1.0f, static_cast<float>(x), static_cast<float>(y));
    }
}

void ObjectServices::playMiscSound(std::int32_t id, bool keep, std::int32_t x, std::int32_t y) {
    SoundSet::globalInstance().playMisc(id, 1.0f, keep, static_cast<float>(x),
                                        static_cast<float>(y));
}

void ObjectServices::playHeroSpeech(std::int32_t speechId) {
    Player::instance().playSpeechOnce(speechId, false);
}
