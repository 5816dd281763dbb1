// Forwarding from the mixer port to the mixer, its music stream and the interface sounds.
#include "app/wiring/MixerAdapter.h"

#include <cmath>

#include "audio/AudioStream.h"
#include "audio/Mixer.h"
#include "audio/SoundSet.h"
#include "common/EntityId.h"
#include "common/LogicTime.h"

// Turns the calls of the mixer port into calls on three things: the mixer for volumes and tracks,
// its music stream for playing and fading, and the interface sound set. The stream is fetched from
// the mixer at each call and may be null, in which case commands do nothing and questions answer
// false. Volumes are whole steps at the port and gains inside the mixer, so the step count must be
// set before steps are used.
MixerAdapter::MixerAdapter(Mixer& mixer, SoundSet& interfaceSounds)
    : mixer_(mixer), sounds_(interfaceSounds) {
    // The hero's cries are placed where the entity record last saw the hero.
    sounds_.bindHeroPosition([] {
        // The record is read inside the callback, so each call gets the latest position and not
        // the one at construction.
        const EntityId& record = EntityId::instance();
        return HeroPosition{record.heroX, record.heroY};
    });
}

void MixerAdapter::initialize(bool enabled) {
    mixer_.initialize(enabled);
}
void MixerAdapter::setVolumeSteps(std::int32_t steps) {
    mixer_.volumeSteps = steps;
}
bool MixerAdapter::enabled() const {
    return mixer_.enabled();
}

void MixerAdapter::resetVolumes() {
    // Steps count from 0, so the loudest is one below their number: with 11 steps it is 10.
    int top = mixer_.volumeSteps - 1;
    mixer_.setMasterVolume(top);
    mixer_.setMusicVolume(top);
    mixer_.setSoundVolume(top);
}

std::int32_t MixerAdapter::volumeStep(VolumeChannel channel) const {
    // A disabled mixer answers step 0 on every channel, and its gains are not read.
    if (!mixer_.enabled()) return 0;
    float gain = channel == VolumeChannel::Master  ? mixer_.listenerGain()
                 : channel == VolumeChannel::Music ? mixer_.gains().music
                                                   : mixer_.gains().sound;
    // Turns a gain back into a step, dropping the fraction: with 11 steps, a gain of 0.5 gives 10
    // * 0.5 = 5, and 0.57 gives 5.7, cut to 5.
    return static_cast<std::int32_t>(std::trunc(static_cast<float>(mixer_.volumeSteps - 1) * gain));
}

void MixerAdapter::setVolume(VolumeChannel channel, std::int32_t step) {
    switch (channel) {
        case VolumeChannel::Master:
            mixer_.setMasterVolume(step);
            break;
        case VolumeChannel::Music:
            mixer_.setMusicVolume(step);
            break;
        case VolumeChannel::Sound:
            mixer_.setSoundVolume(step);
            break;
    }
}

void MixerAdapter::continueSfx() {
    mixer_.continue_sfx();
}
void MixerAdapter::setListenerPosition(float x, float y) {
    mixer_.setListenerPosition(x, y);
}
std::int32_t MixerAdapter::currentTrack() const {
    return mixer_.currentTrack();
}
void MixerAdapter::playMusic(std::int32_t track) {
    mixer_.playMusic(track);
}
bool MixerAdapter::hasMusicStream() const {
    return mixer_.musicStream() != nullptr;
}

void MixerAdapter::updateMusic(std::int32_t milliseconds) {
    if (AudioStream* music = mixer_.musicStream()) music->update(milliseconds);
}

bool MixerAdapter::musicPlaying() const {
    AudioStream* music = mixer_.musicStream();
    // Having no stream counts as not playing, and so does a stream in any other state, such as a
    // paused one.
    return music && music->state() == StreamState::Playing;
}

void MixerAdapter::playMusicStream() {
    if (AudioStream* music = mixer_.musicStream()) music->play();
}

void MixerAdapter::pauseMusicStream() {
    if (AudioStream* music = mixer_.musicStream()) music->pause();
}

void MixerAdapter::stopMusicStream() {
    if (AudioStream* music = mixer_.musicStream()) music->stop();
}

bool MixerAdapter::musicFading() const {
    AudioStream* music = mixer_.musicStream();
    // Either direction counts as fading. A fade-out that has ended is no longer reported here but
    // by musicFadedOut.
    return music &&
           (music->fadeMode() == FadeMode::FadingOut || music->fadeMode() == FadeMode::FadingIn);
}

bool MixerAdapter::musicFadedOut() const {
    AudioStream* music = mixer_.musicStream();
    return music && music->fadeMode() == FadeMode::FadedOut;
}

void MixerAdapter::fadeOutMusic(float step) {
    if (AudioStream* music = mixer_.musicStream()) music->startFadeOut(step);
}

void MixerAdapter::fadeInMusic() {
    if (AudioStream* music = mixer_.musicStream()) music->startFadeIn();
}

void MixerAdapter::updateInterfaceSounds() {
    // The time step comes from the logic clock here, while updateMusic is handed its milliseconds
    // by the caller.
    sounds_.update(logictime::delta());
}
void MixerAdapter::playInterfaceSound(std::int32_t sound, float pitch) {
    // At (0, 0) the set plays the sound flat, wherever the hero stands.
    sounds_.playMisc(sound, pitch, false, 0.0f, 0.0f);
}
void MixerAdapter::setInterfaceMuted(bool muted) {
    sounds_.setMuted(muted);
}
void MixerAdapter::pauseInterfaceVoice() {
    sounds_.pauseVoice();
}
