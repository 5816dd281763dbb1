// The mixer, its music stream and the interface sound set behind the container's mixer port.
#pragma once
#include "ports/ManagerPorts.h"

// Lets code that knows only MixerPort drive the mixer, its music stream and the interface sounds.
// Volumes cross the port as whole steps, and the top step is one below the count given to
// setVolumeSteps. Because that count lives in the mixer, it has to be set before resetVolumes or
// volumeStep is called.
class Mixer;
class SoundSet;

class MixerAdapter : public MixerPort {
  public:
    MixerAdapter(Mixer& mixer, SoundSet& interfaceSounds);

    void initialize(bool enabled) override;
    void setVolumeSteps(std::int32_t steps) override;
    bool enabled() const override;
    void resetVolumes() override;
    std::int32_t volumeStep(VolumeChannel channel) const override;
    void setVolume(VolumeChannel channel, std::int32_t step) override;
    void continueSfx() override;
    void setListenerPosition(float x, float y) override;
    std::int32_t currentTrack() const override;
    void playMusic(std::int32_t track) override;
    // The stream calls below test for a stream themselves, so callers need not ask this first.
    bool hasMusicStream() const override;
    void updateMusic(std::int32_t milliseconds) override;
    bool musicPlaying() const override;
    void playMusicStream() override;
    void pauseMusicStream() override;
    void stopMusicStream() override;
    bool musicFading() const override;
    bool musicFadedOut() const override;
    void fadeOutMusic(float step) override;
    void fadeInMusic() override;
    void updateInterfaceSounds() override;
    void playInterfaceSound(std::int32_t sound, float pitch) override;
    void setInterfaceMuted(bool muted) override;
    void pauseInterfaceVoice() override;

  private:
    // Both are references: the mixer and the sound set belong to someone else and must outlive the
    // adapter.
    Mixer& mixer_;
    SoundSet& sounds_;
};
