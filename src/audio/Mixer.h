// The program's one sound-system object: device and context, listener, volumes, music and the
// source pool.
#pragma once
#include <array>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "audio/AlApi.h"
#include "audio/AudioFiles.h"
#include "audio/SourcePool.h"

class AudioStream;

class Mixer {
  public:
    // The process's mixer on the real OpenAL library and the game's archives; created on
    // first use, disabled until initialize.
    static Mixer& instance();

    Mixer(AlApi& al, AudioFiles& files);
    // Shuts the device down; never throws (it runs at process exit).
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Sets the sound system up. A failure leaves the mixer disabled (and the device
    // released); always true.
    bool initialize(bool enabled);
    // Opens the default device and its context on a thread of its own, so that the program's
    // other start-up steps go on meanwhile; the next initialize waits for it and keeps what it
    // opened (or, had it failed, leaves sound off as a failed set-up does).
    void openDeviceAhead();
    // Shuts the sound system down; raises mixerError "quitDevice" on an OpenAL error.
    bool quitDevice();
    // After the window is restored: context current again, distance model and listener.
    void continue_sfx();
    void setListenerPosition(float x, float y);
    // Switches the music stream to track 0..7 when it is not the current one.
    void playMusic(int track);

    // Steps 0..volumeSteps - 1 give gains 0..1; steps that give other gains are ignored.
    void setMasterVolume(int step);
    void setSoundVolume(int step);
    void setMusicVolume(int step);

    // Lends a source of the group, taking one from a less important sound when all play.
    bool acquireSource(int group, SourceRequest& request);
    // Takes every source of the group back from the sound with that serial.
    bool unbind_buffer(int group, int serial);
    // Whether the pool record of that source still belongs to the sound with that serial.
    bool ownsSource(int group, int serial, ALuint source) const;

    bool enabled() const { return enabled_; }
    bool contextReady() const { return contextReady_; }
    const GainPair& gains() const { return gains_; }
    float listenerGain() const { return listenerGain_; }
    float listenerX() const { return listenerX_; }
    float listenerY() const { return listenerY_; }
    AudioStream* musicStream() { return music_.get(); }
    int currentTrack() const { return currentTrack_; }
    const std::string& defaultDeviceName() const { return defaultDeviceName_; }
    const std::vector<std::string>& deviceNames() const { return deviceNames_; }
    const std::vector<SourceRecord>& records(int group) const { return groups_.at(group); }
    AlApi& al() { return al_; }
    AudioFiles& files() { return files_; }

    // The number of volume steps of the options; the game container sets 20.
    int volumeSteps = 0;

  private:
    void openDevice();
    void initSfxContext(const std::string& name);
    void init_sources();
    void clear_sources();
    void unbind_buffers();
    void checkAlc(const char* context);
    // A failed set-up: logged, sound off and everything the set-up reached let go.
    void playSilent(const std::string& failure);
    // Lets go of everything the set-up or shutdown reached, whatever failed on the way.
    void releaseAll() noexcept;
    float gainOfStep(int step) const;

    AlApi& al_;
    AudioFiles& files_;
    ALCdevice* device_ = nullptr;
    ALCcontext* context_ = nullptr;
    std::string defaultDeviceName_;
    std::vector<std::string> deviceNames_;
    bool contextReady_ = false;
    // The device being opened ahead; nothing else touches the device or context meanwhile.
    std::future<void> ahead_;
    bool enabled_ = false;
    GainPair gains_;
    float listenerGain_ = 0.0f;
    float listenerX_ = 0.0f;
    float listenerY_ = 0.0f;
    std::unique_ptr<AudioStream> music_;
    int currentTrack_ = -1;
    std::array<std::vector<SourceRecord>, kSourceGroupCount> groups_;
};

// A run of NUL-terminated names ended by an empty name, as ALC lists devices.
std::vector<std::string> splitDeviceNames(const char* names);
// The pool's group sizes for the mono sources a device reports.
std::array<int, kSourceGroupCount> sourceGroupSizes(int monoSources);
