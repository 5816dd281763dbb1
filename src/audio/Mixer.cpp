// The mixer: device and context set-up, the pooled sources and their lending, volumes and music.
#include "audio/Mixer.h"

#include <algorithm>

#include "audio/AlErrors.h"
#include "audio/AudioStream.h"
#include "audio/SoundTables.h"
#include "common/Errors.h"
#include "common/Log.h"

namespace {

// Every step of opening the device and context reports under this one context word.
const char* const kContextStep = "Init sfx context";
constexpr int kMusicTrackCount = 8;
// A source that has played this much of its buffer may go to a request of equal (or,
// at the second figure, lower) priority.
constexpr int kEqualPriorityPlayed = 80;
constexpr int kLowerPriorityPlayed = 90;

// Paused counts too: OpenAL refuses to change the buffer of a playing or paused source, so both
// need a stop first.
bool isSounding(AlApi& al, ALuint source) {
    ALint state = al.getSourcei(source, AL_SOURCE_STATE);
    return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace

// For the bytes A, NUL, B, C, NUL, NUL the result is "A" and "BC". A null pointer or a leading NUL
// gives an empty list.
std::vector<std::string> splitDeviceNames(const char* names) {
    std::vector<std::string> list;
    if (names == nullptr) return list;
    while (*names != '\0') {
        std::string name(names);
        // Must come before the move below, which leaves the string's size unspecified.
        names += name.size() + 1;
        list.push_back(std::move(name));
    }
    return list;
}

// The base sizes add up to 14. With 20 mono sources, extra is 4 and goes to groups 2, 2, 3, 3,
// giving 1, 1, 7, 7, 2. From 28 on, the result stays at 1, 1, 9, 11, 4; at 16 or fewer, the base
// stands.
std::array<int, kSourceGroupCount> sourceGroupSizes(int monoSources) {
    std::array<int, kSourceGroupCount> sizes = {1, 1, 5, 5, 2};
    // Two of 16 mono sources stay free for the music and the movie sound streams.
    static const int kGrowthOrder[] = {2, 2, 3, 3, 3, 4};
    int extra = std::min(monoSources, 28) - 16;
    for (int i = 0; extra > 0; ++i, --extra) ++sizes[kGrowthOrder[i % 6]];
    return sizes;
}

Mixer& Mixer::instance() {
    // The run log and the archives must outlive the mixer, whose exit-time shutdown may
    // log and close a music stream: both are made before it.
    Log::isOpen();
    // Static objects are destroyed in reverse order of construction, and the archiveAudioFiles
    // argument is evaluated before the mixer is built.
    static Mixer mixer(openAl(), archiveAudioFiles());
    return mixer;
}

Mixer::Mixer(AlApi& al, AudioFiles& files) : al_(al), files_(files) {}

Mixer::~Mixer() {
    if (ahead_.valid()) {
        // Opened ahead and never set up: nothing is left open.
        ahead_.wait();
        releaseAll();
    }
    try {
        quitDevice();
    } catch (const std::exception& failure) {
        Log::writeLine(std::string("SFX: Sound shutdown failed: ") + failure.what());
        releaseAll();
    } catch (...) {
        releaseAll();
    }
}

// Does nothing while an opening is pending or a device is open. An exception on the thread is kept
// in the future until initialize collects it.
void Mixer::openDeviceAhead() {
    if (ahead_.valid() || device_ != nullptr) return;
    ahead_ = std::async(std::launch::async, [this] { openDevice(); });
}

bool Mixer::initialize(bool enabled) {
    bool openedAhead = false;
    bool failedAhead = false;
    std::string aheadFailure;
    if (ahead_.valid()) {
        try {
            // get waits for the thread, rethrows its failure and leaves ahead_ invalid, so each
            // opening is consumed once.
            ahead_.get();
            openedAhead = true;
        } catch (const sfxerror::mixerError& failure) {
            failedAhead = true;
            aheadFailure = failure.what();
        }
    }
    // A second set-up starts from nothing rather than leak the first device; the device opened
    // ahead for this one is kept.
    if (!openedAhead || !enabled) releaseAll();
    enabled_ = enabled;
    if (!enabled) return true;
    // A failure ahead is final for this call; the device is not tried a second time.
    if (failedAhead) {
        playSilent(aheadFailure);
        return true;
    }
    try {
        if (!openedAhead) openDevice();
        listenerX_ = 0.0f;
        listenerY_ = 0.0f;
        currentTrack_ = -1;
        // Set before the stream is made: its constructor reads the music gain and keeps a
        // reference to this member.
        gains_ = {1.0f, 1.0f};
        listenerGain_ = 1.0f;
        // The stream takes its source before the pool generates its own.
        music_ = std::make_unique<AudioStream>(gains_, al_, files_);
        init_sources();
    } catch (const sfxerror::mixerError& failure) {
        // Covers the device, the stream and the pool alike: a failure in one of them turns all
        // sound off.
        playSilent(failure.what());
    }
    return true;
}

void Mixer::playSilent(const std::string& failure) {
    // Sound stays off for the whole run; the game goes on without it. A machine without a
    // sound card is common and no fault: the log says so once, in the game's words.
    Log::writeLine(device_ == nullptr
                       ? std::string("SFX: no sound device: the game plays silent.")
                       : "SFX: the sound device could not be set up (" + failure +
                             "): the game plays silent.");
    enabled_ = false;
    // Comes after the log line, whose wording depends on device_, which this call sets to null.
    releaseAll();
}

// Runs either on the thread of openDeviceAhead or inside initialize. A missing default name
// becomes an empty string, which initSfxContext turns into a null name, OpenAL's own way to ask
// for the default device.
void Mixer::openDevice() {
    const ALCchar* name = al_.deviceSpecifier(nullptr, ALC_DEFAULT_ALL_DEVICES_SPECIFIER);
    defaultDeviceName_ = name ? name : "";
    deviceNames_ = splitDeviceNames(al_.deviceSpecifier(nullptr, ALC_ALL_DEVICES_SPECIFIER));
    initSfxContext(defaultDeviceName_);
}

// ALC errors are kept per device, apart from the AL errors that alerrors::check reads.
void Mixer::checkAlc(const char* context) {
    ALCenum error = al_.alcError(device_);
    if (error != ALC_NO_ERROR) alerrors::raise(context, alerrors::alcErrorText(error));
}

void Mixer::initSfxContext(const std::string& name) {
    // Reads away an old error, so that the text raised for a failed open belongs to that open.
    al_.alcError(nullptr);
    device_ = al_.openDevice(name.empty() ? nullptr : name.c_str());
    if (device_ == nullptr) {
        alerrors::raise(kContextStep, alerrors::alcErrorText(al_.alcError(nullptr)));
    }
    checkAlc(kContextStep);
    // Pairs of attribute and value, ended by 0; this asks for one stereo source.
    const ALCint attributes[] = {ALC_STEREO_SOURCES, 1, 0};
    context_ = al_.createContext(device_, attributes);
    if (context_ == nullptr) {
        alerrors::raise(kContextStep, alerrors::alcErrorText(al_.alcError(device_)));
    }
    checkAlc(kContextStep);
    if (!al_.makeContextCurrent(context_)) {
        alerrors::raise(kContextStep, alerrors::alcErrorText(al_.alcError(device_)));
    }
    checkAlc(kContextStep);
    // AL calls need a current context, so the AL error state can be cleared only from here on.
    alerrors::clear(al_);
    al_.distanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    al_.listenerf(AL_GAIN, 1.0f);
    al_.listener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    al_.listener3f(AL_VELOCITY, 0.0f, 0.0f, -1.0f);
    alerrors::check(al_, kContextStep);
    // Set last: it tells releaseAll that AL calls work and that there may be sources to delete.
    contextReady_ = true;
}

void Mixer::init_sources() {
    std::array<int, kSourceGroupCount> sizes =
        sourceGroupSizes(al_.deviceInteger(device_, ALC_MONO_SOURCES));
    alerrors::clear(al_);
    for (int group = 0; group < kSourceGroupCount; ++group) {
        for (int i = 0; i < sizes[group]; ++i) {
            SourceRecord record;
            al_.genSources(1, &record.source);
            // Checked one by one so that a failure knows exactly which sources exist.
            alerrors::check(al_, "init_sources,");
            // Recorded only after its check, so groups_ lists just the sources that exist and
            // releaseAll can delete exactly those.
            groups_[group].push_back(record);
        }
    }
}

// Takes every pooled source back from its owner, with serial -1 marking a record nobody owns.
// Buffers come off unowned sources as well.
void Mixer::unbind_buffers() {
    alerrors::clear(al_);
    for (int group = kSourceGroupCount - 1; group >= 0; --group) {
        std::vector<SourceRecord>& records = groups_[group];
        for (auto record = records.rbegin(); record != records.rend(); ++record) {
            if (record->ownerSerial != -1) {
                if (isSounding(al_, record->source)) al_.sourceStop(record->source);
                record->ownerSerial = -1;
            }
            al_.sourcei(record->source, AL_BUFFER, 0);
        }
    }
    alerrors::check(al_, "unbind_buffers");
}

void Mixer::clear_sources() {
    unbind_buffers();
    alerrors::clear(al_);
    for (int group = kSourceGroupCount - 1; group >= 0; --group) {
        std::vector<SourceRecord>& records = groups_[group];
        for (auto record = records.rbegin(); record != records.rend(); ++record) {
            al_.deleteSources(1, &record->source);
        }
        records.clear();
    }
    alerrors::check(al_, "clear_sources,");
}

// Takes things down in reverse of their dependence: pool sources and music need the context, and
// the context needs the device. If sound is already off, only the gains are reset.
bool Mixer::quitDevice() {
    if (enabled_) {
        try {
            clear_sources();
            if (music_) {
                // The stream's source belongs to the context, so it must go while that is still
                // current.
                music_->release();
                music_.reset();
            }
            currentTrack_ = -1;
            alerrors::check(al_, "quitDevice");
            al_.makeContextCurrent(nullptr);
            al_.destroyContext(context_);
            context_ = nullptr;
            contextReady_ = false;
            // Read before the close, after which the device handle is invalid, but raised only
            // once the handles are null, so that releaseAll does not close them twice.
            ALCenum error = al_.alcError(device_);
            al_.closeDevice(device_);
            device_ = nullptr;
            if (error != ALC_NO_ERROR) alerrors::raise("quitDevice", alerrors::alcErrorText(error));
        } catch (...) {
            enabled_ = false;
            gains_ = {};
            releaseAll();
            // The caller still learns of the error, though everything has been let go by now.
            throw;
        }
        enabled_ = false;
    }
    gains_ = {};
    return true;
}

// Works from any half-finished state and may be repeated: each handle is tested before use and
// nulled after. No OpenAL error is checked, since nothing may be thrown here.
void Mixer::releaseAll() noexcept {
    if (contextReady_) {
        for (std::vector<SourceRecord>& records : groups_) {
            for (SourceRecord& record : records) al_.deleteSources(1, &record.source);
        }
        // Destroyed while the context is still current, because the stream's destructor makes AL
        // calls.
        music_.reset();
    }
    for (std::vector<SourceRecord>& records : groups_) records.clear();
    music_.reset();
    currentTrack_ = -1;
    if (context_ != nullptr) {
        // A context must not be current when it is destroyed, and the device can close only after
        // its contexts are gone.
        al_.makeContextCurrent(nullptr);
        al_.destroyContext(context_);
        context_ = nullptr;
    }
    if (device_ != nullptr) {
        al_.closeDevice(device_);
        device_ = nullptr;
    }
    contextReady_ = false;
}

void Mixer::continue_sfx() {
    if (!enabled_) return;
    al_.makeContextCurrent(context_);
    alerrors::clear(al_);
    al_.distanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    al_.listener3f(AL_POSITION, listenerX_, listenerY_, 0.0f);
    al_.listener3f(AL_VELOCITY, 0.0f, 0.0f, -1.0f);
    alerrors::check(al_, "continue_sfx,");
}

// The position is stored as well, so that continue_sfx can set it again.
void Mixer::setListenerPosition(float x, float y) {
    listenerX_ = x;
    listenerY_ = y;
    if (enabled_) al_.listener3f(AL_POSITION, x, y, 0.0f);
}

// Asking for the current track again does nothing, so callers may repeat the request without
// restarting the music.
void Mixer::playMusic(int track) {
    if (!enabled_ || track < 0 || track >= kMusicTrackCount || track == currentTrack_) return;
    music_->unload();
    // Before open and play, so the new track does not inherit the old one's fade or gain.
    music_->prepare();
    music_->open(soundtables::musicTrackFile(track));
    music_->play();
    // Set even when the track could not be loaded, so later requests for it do not open the file
    // again.
    currentTrack_ = track;
}

// With 20 steps, step 19 gives 1 and step 10 gives 10 / 19, about 0.53.
float Mixer::gainOfStep(int step) const {
    return static_cast<float>(step) / static_cast<float>(volumeSteps - 1);
}

namespace {
// Both comparisons are false for NaN, which step 0 of a single step gives as 0 / 0, so that is
// ignored too.
bool isGain(float gain) {
    return gain >= 0.0f && gain <= 1.0f;
}
}  // namespace

void Mixer::setMasterVolume(int step) {
    float gain = gainOfStep(step);
    if (!enabled_ || !isGain(gain)) return;
    listenerGain_ = gain;
    al_.listenerf(AL_GAIN, gain);
}

// Only stores the gain; no source is changed here.
void Mixer::setSoundVolume(int step) {
    float gain = gainOfStep(step);
    if (enabled_ && isGain(gain)) gains_.sound = gain;
}

void Mixer::setMusicVolume(int step) {
    float gain = gainOfStep(step);
    if (enabled_ && isGain(gain)) gains_.music = gain;
    // Goes straight to the source and leaves the stream's own gain_ alone, so a running fade
    // replaces it at its next step.
    if (enabled_ && music_)
        al_.sourcef(music_->source(), AL_GAIN, alerrors::validGain(gains_.music));
}

// Tries in order: a source that is not playing, the least important one below the request's
// priority, then one that is nearly done. A higher number is more important.
bool Mixer::acquireSource(int group, SourceRequest& request) {
    if (!enabled_ || group < 0 || group >= kSourceGroupCount) return false;
    std::vector<SourceRecord>& records = groups_[group];
    SourceRecord* chosen = nullptr;
    SourceRecord* leastImportant = nullptr;
    int lowestPriority = request.priority;
    for (SourceRecord& record : records) {
        // A paused source counts as free here and can be taken from its sound.
        if (al_.getSourcei(record.source, AL_SOURCE_STATE) != AL_PLAYING) {
            chosen = &record;
            break;
        }
        // Strictly lower, so equals are left for the second pass. A request of 5 against owners 5,
        // 3 and 2 skips the first, notes 3, then takes 2.
        if (record.ownerPriority < lowestPriority) {
            lowestPriority = record.ownerPriority;
            leastImportant = &record;
        }
    }
    if (chosen == nullptr) chosen = leastImportant;
    if (chosen == nullptr) {
        // Every source plays something at least as important: take one that is nearly done.
        for (SourceRecord& record : records) {
            ALint size = record.buffer ? al_.getBufferi(record.buffer, AL_SIZE) : 0;
            // An empty buffer has nothing left to play.
            long long played =
                size > 0 ? 100LL * al_.getSourcei(record.source, AL_BYTE_OFFSET) / size : 100;
            // At byte 170000 of 200000, 85 percent has played: enough for a request of equal
            // priority, not for one of lower priority, which needs 90.
            if ((record.ownerPriority == request.priority && played >= kEqualPriorityPlayed) ||
                (record.ownerPriority > request.priority && played >= kLowerPriorityPlayed)) {
                chosen = &record;
                break;
            }
        }
    }
    if (chosen == nullptr) return false;
    // The former owner is not told. It can find out through ownsSource, because the record's
    // serial changes below.
    al_.sourceStop(chosen->source);
    al_.sourcei(chosen->source, AL_BUFFER, 0);
    request.source = chosen->source;
    // Only noted for later size queries; the source itself is handed over with no buffer attached.
    chosen->buffer = request.buffer;
    chosen->ownerSerial = request.serial;
    chosen->ownerPriority = request.priority;
    return true;
}

// One sound may hold several sources of the group, so the loop runs to the end. True also comes
// back when none matched; only a group out of range gives false.
bool Mixer::unbind_buffer(int group, int serial) {
    if (group < 0 || group >= kSourceGroupCount) return false;
    bool touched = false;
    for (SourceRecord& record : groups_[group]) {
        if (record.ownerSerial != serial) continue;
        if (!touched) alerrors::clear(al_);
        touched = true;
        if (isSounding(al_, record.source)) al_.sourceStop(record.source);
        record.ownerSerial = -1;
        al_.sourcei(record.source, AL_BUFFER, 0);
    }
    if (touched) alerrors::check(al_, "unbind_buffer,");
    return true;
}

// A sound's stored source number may have been lent to another sound since, so the pool record
// decides, not the number.
bool Mixer::ownsSource(int group, int serial, ALuint source) const {
    if (group < 0 || group >= kSourceGroupCount) return false;
    for (const SourceRecord& record : groups_[group]) {
        if (record.source == source) return record.ownerSerial == serial;
    }
    return false;
}
