// Test doubles of the managers the game container and the game manager drive; each writes
// what it is asked into one shared journal so that tests can check the order of calls.
#pragma once
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/WindowControl.h"
#include "hero/Player.h"
#include "ports/ManagerPorts.h"

namespace doubles {

using Journal = std::vector<std::string>;

class Screen : public ScreenPort {
  public:
    explicit Screen(Journal& journal) : journal_(journal) {}
    RenderContext* context() override { return nullptr; }
    float canvasWidth() const override { return width; }
    float canvasHeight() const override { return 600.0f; }
    float interfaceCanvasWidth() const override { return width; }
    float interfaceCanvasHeight() const override { return 600.0f; }
    std::int32_t viewShift() const override { return shift; }
    float zoom() const override { return zoomValue; }
    // A value outside 0 to 0.35 is ignored and the old zoom stays; both ends are allowed. Setting
    // 0.5 after 0.2 leaves 0.2.
    void setZoom(float z) override {
        if (z >= 0.0f && z <= 0.35f) zoomValue = z;
    }
    void setTintMode(std::int32_t mode) override {
        tintMode = mode;
        note("tint " + std::to_string(mode));
    }
    void setFadeTint(float r, float g, float b, float a) override {
        // True for opaque black alone; a later call with any other tint sets it back to false.
        fadeBlack = r == 0.0f && g == 0.0f && b == 0.0f && a == 1.0f;
    }
    void startShake(float amplitude, float decay) override {
        // std::to_string writes six decimals and the first four characters are kept, so 2.5 reads
        // "2.50". Digits are cut off, not rounded: 0.059 reads "0.05".
        note("shake " + std::to_string(amplitude).substr(0, 4) + " " +
             std::to_string(decay).substr(0, 4));
    }
    void update(std::int32_t ms) override {
        // Recorded before the hook runs, so an update that throws is still counted.
        updates.push_back(ms);
        if (throwOnUpdate) throwOnUpdate();
    }
    void beginWorld() override { note("beginWorld"); }
    void endWorld() override { note("endWorld"); }
    void presentWorld() override { note("presentWorld"); }
    void beginInterface() override { note("beginInterface"); }
    void endInterface() override { note("endInterface"); }
    void presentInterface() override { note("presentInterface"); }
    // The callback runs whatever the answer will be, so its entries follow "stillFrame" even when
    // stillDrawn is false.
    bool drawStillFrame(const std::function<void()>& drawInterface) override {
        note("stillFrame");
        drawInterface();
        return stillDrawn;
    }
    void forgetStillFrame() override { ++stillForgotten; }
    void drawGameFrame(const std::function<void()>& drawWorld,
                       const std::function<void()>& drawInterface) override {
        // An empty std::function counts as false, so the entry tells which parts were passed. With
        // both it reads "gameFrame world interface", though the interface is then drawn before the
        // world, and the entries of the callbacks come in that order.
        note(std::string("gameFrame") + (drawWorld ? " world" : "") +
             (drawInterface ? " interface" : ""));
        if (drawInterface) drawInterface();
        if (drawWorld) drawWorld();
    }
    void deleteTargets() override { note("deleteTargets"); }
    void rebuildTargets(std::int32_t w, std::int32_t h) override {
        note("rebuildTargets " + std::to_string(w) + "x" + std::to_string(h));
        // The canvas stays 600 high and its width follows the window's shape: 1280x1024 gives 1280
        // * 600 / 1024 = 750. The 4:3 test is done in integers, so such sizes give exactly 800.
        // Factory::createScreen uses the same formula, so change both together.
        width = h * 4 == w * 3 ? 800.0f : float(w) * 600.0f / float(h);
    }
    void saveScreenshot() override { note("screenshot"); }
    void setPalette(const std::string& name) override { note("palette " + name); }
    void cyclePalette() override { ++paletteSteps; }
    void drawText(std::int32_t font, std::int32_t colour, std::int32_t x, std::int32_t y,
                  const std::string& text) override {
        note("text " + std::to_string(font) + " " + std::to_string(colour) + " " +
             std::to_string(x) + "," + std::to_string(y) + " " + text);
    }

    float width = 800.0f;
    std::int32_t shift = 0;
    float zoomValue = 0.0f;
    std::int32_t tintMode = 0;
    bool fadeBlack = false;
    int paletteSteps = 0;
    bool stillDrawn = true;
    int stillForgotten = 0;
    std::vector<std::int32_t> updates;
    // A plain function pointer, so a lambda given here cannot capture anything.
    void (*throwOnUpdate)() = nullptr;

  private:
    void note(const std::string& s) { journal_.push_back("screen " + s); }
    Journal& journal_;
};

class Cursor : public CursorPort {
  public:
    explicit Cursor(Journal& journal) : journal_(journal) {}
    // Changes the fields without a journal entry; tests read the position from x and y.
    void setPointer(std::int32_t px, std::int32_t py) override {
        x = px;
        y = py;
    }
    void drawCursor() override { journal_.push_back("cursor draw"); }
    void drawIcon(std::int32_t n, std::int32_t ix, std::int32_t iy) override {
        journal_.push_back("cursor icon " + std::to_string(n) + " at " + std::to_string(ix) + "," +
                           std::to_string(iy));
    }
    std::int32_t x = 0, y = 0;

  private:
    Journal& journal_;
};

class Mixer : public MixerPort {
  public:
    explicit Mixer(Journal& journal) : journal_(journal) {}
    // Sets the state that volumeStep and setVolume depend on; while it is off, volumes read as 0
    // and cannot be changed.
    void initialize(bool on) override {
        isEnabled = on;
        note("initialize");
    }
    void setVolumeSteps(std::int32_t steps) override { volumeSteps = steps; }
    bool enabled() const override { return isEnabled; }
    void resetVolumes() override { note("resetVolumes"); }
    std::int32_t volumeStep(VolumeChannel c) const override {
        // The stored step is kept while the mixer is off and shows again once it is on.
        return isEnabled ? volumes[static_cast<int>(c)] : 0;
    }
    void setVolume(VolumeChannel c, std::int32_t step) override {
        // Valid steps run from 0 to volumeSteps - 1. As volumeSteps starts at 0, every volume is
        // dropped until setVolumeSteps has been called.
        if (isEnabled && step >= 0 && step < volumeSteps) volumes[static_cast<int>(c)] = step;
    }
    void continueSfx() override { note("continueSfx"); }
    void setListenerPosition(float x, float y) override {
        listenerX = x;
        listenerY = y;
    }
    std::int32_t currentTrack() const override { return track; }
    void playMusic(std::int32_t t) override {
        track = t;
        playing = true;
        note("playMusic " + std::to_string(t));
    }
    bool hasMusicStream() const override { return stream; }
    void updateMusic(std::int32_t ms) override { musicUpdates.push_back(ms); }
    bool musicPlaying() const override { return playing; }
    void playMusicStream() override {
        playing = true;
        note("playStream");
    }
    // Pausing and stopping leave the same state behind; the journal entry is what tells them
    // apart.
    void pauseMusicStream() override {
        playing = false;
        note("pauseStream");
    }
    void stopMusicStream() override {
        playing = false;
        note("stopStream");
    }
    bool musicFading() const override { return fading; }
    bool musicFadedOut() const override { return fadedOut; }
    // Three characters are kept, so 0.25 reads "0.2". The fade calls do not touch fading or
    // fadedOut; a test sets those to play the progress of a fade.
    void fadeOutMusic(float step) override { note("fadeOut " + std::to_string(step).substr(0, 3)); }
    void fadeInMusic() override { note("fadeIn"); }
    void updateInterfaceSounds() override { note("interfaceSounds"); }
    void playInterfaceSound(std::int32_t sound, float pitch) override {
        note("interfaceSound " + std::to_string(sound) + " " + std::to_string(pitch).substr(0, 3));
    }
    void setInterfaceMuted(bool muted) override {
        interfaceMuted = muted;
        note(muted ? "mute" : "unmute");
    }
    void pauseInterfaceVoice() override { note("pauseVoice"); }

    bool isEnabled = false;
    bool stream = true;
    bool playing = false;
    bool fading = false;
    bool fadedOut = false;
    bool interfaceMuted = false;
    // Stays -1 until playMusic is called, which tells "no track yet" from track 0.
    std::int32_t track = -1;
    std::int32_t volumeSteps = 0;
    std::int32_t volumes[3] = {0, 0, 0};
    float listenerX = 0, listenerY = 0;
    std::vector<std::int32_t> musicUpdates;

  private:
    void note(const std::string& s) { journal_.push_back("mixer " + s); }
    Journal& journal_;
};

class Movies : public MoviePort {
  public:
    explicit Movies(Journal& journal) : journal_(journal) {}
    void queue(std::int32_t movie, bool loop) override { queued.push_back({movie, loop}); }
    void clearQueue() override { queued.clear(); }
    // The attempt is journalled even if it fails. With an empty queue or opens set to false
    // nothing is removed; on success the front entry goes, whether or not it was queued to loop.
    bool startNext() override {
        journal_.push_back("movies startNext");
        if (queued.empty() || !opens) return false;
        queued.pop_front();
        return true;
    }
    // Leaves the queue as it is; clearQueue is what empties it.
    void stop() override { journal_.push_back("movies stop"); }
    void update(std::int32_t ms) override { updates.push_back(ms); }
    void skip() override { ++skips; }

    std::deque<std::pair<std::int32_t, bool>> queued;
    bool opens = true;
    int skips = 0;
    std::vector<std::int32_t> updates;

  private:
    Journal& journal_;
};

class Images : public ImageLoaderPort {
  public:
    explicit Images(Journal& journal) : journal_(journal) {}
    void resetPalette() override { journal_.push_back("images resetPalette"); }
    void resetCurrentPalette() override { journal_.push_back("images resetCurrentPalette"); }

  private:
    Journal& journal_;
};

class View : public ViewPort {
  public:
    explicit View(Journal& journal) : journal_(journal) {}
    void setUpScreenOffsets(std::int32_t x, std::int32_t y, std::int32_t cw, std::int32_t ch,
                            std::int32_t iw, std::int32_t ih) override {
        // The entry holds the canvas and interface sizes, as in "offsets 800x600 800x600"; x and y
        // are not recorded.
        note("offsets " + std::to_string(cw) + "x" + std::to_string(ch) + " " + std::to_string(iw) +
             "x" + std::to_string(ih));
    }
    void releaseScreenOffsets() override { note("releaseOffsets"); }
    void ensureCamera() override {}
    void setCamera(std::int32_t x, std::int32_t y) override {
        cameraX = x;
        cameraY = y;
    }
    void releaseResourceManager() override { note("releaseResources"); }
    void createRenderManager() override { note("renderManager"); }
    bool showsGame() const override { return game; }
    void render(RenderContext*) override { note("render"); }
    void bindMovieView() override { note("movieView"); }
    void startTransition(std::int32_t current, std::int32_t destination,
                         std::int32_t kind) override {
        note("transition " + std::to_string(current) + "->" + std::to_string(destination) +
             " kind " + std::to_string(kind));
    }
    // The level passed in is not recorded, so the journal shows when a change happened but not to
    // which level.
    void changeLevel(PlayLevel&) override { note("changeLevel"); }
    void clearLevel() override { note("clearLevel"); }
    void onNewGame() override { note("newGame"); }
    // Collected in call order, so a test can compare the whole sequence of percentages.
    void setLoadingProgress(std::int32_t percent) override { progress.push_back(percent); }
    void advanceWorld() override { note("advanceWorld"); }
    void drawWorld(RenderContext*) override { note("drawWorld"); }
    void endFrame() override { note("endFrame"); }
    void fitToScreen() override { note("fitToScreen"); }
    void setRendererOption(std::uint8_t option) override {
        note("rendererOption " + std::to_string(option));
    }

    bool game = false;
    std::int32_t cameraX = 0, cameraY = 0;
    std::vector<std::int32_t> progress;

  private:
    void note(const std::string& s) { journal_.push_back("view " + s); }
    Journal& journal_;
};

// A level whose loading takes the scripted steps.
class Level : public PlayLevel {
  public:
    Level(Journal& journal, std::int32_t number) : journal_(journal), number_(number) {}
    // Puts the moment of deletion into the journal, where it can be ordered against the other
    // calls. The journal must therefore still exist when a level dies.
    ~Level() override { journal_.push_back("level " + std::to_string(number_) + " deleted"); }
    void beginLoading(std::int32_t level, Player&, std::uint32_t) override { note("beginLoading"); }
    // Hands out the scripted steps one by one, then 100 on every further call: {30, 60} gives 30,
    // 60, 100, 100. Without a script the first call already gives 100.
    std::int32_t loadStep() override {
        if (steps.empty()) return 100;
        std::int32_t p = steps.front();
        steps.pop_front();
        return p;
    }
    TilePoint findTransitionCell(std::int32_t id) override {
        // An id that is not in the map gives a default TilePoint, and the lookup adds nothing to
        // the map.
        auto it = transitions.find(id);
        return it == transitions.end() ? TilePoint{} : it->second;
    }
    void unload() override { note("unload"); }
    std::int32_t musicTrack() const override { return music; }
    bool hasHero() const override { return true; }
    void update(TilePoint heroCell) override { ++updates; }
    void setMonsterPower(std::int32_t power) override { monsterPower = power; }

    std::deque<std::int32_t> steps;
    std::map<std::int32_t, TilePoint> transitions;
    std::int32_t music = 1;
    std::int32_t monsterPower = -1;
    int updates = 0;

  private:
    void note(const std::string& s) {
        journal_.push_back("level " + std::to_string(number_) + " " + s);
    }
    Journal& journal_;
    std::int32_t number_;
};

class Builders : public LevelBuilders {
  public:
    explicit Builders(Journal& journal) : journal_(journal) {}
    LevelBuild buildRandom(std::int32_t index, std::int32_t level,
                           std::int32_t difficulty) override {
        // Written before make runs, so a build that fails leaves its entry too. The index matters
        // for the entry alone; failure depends on the level number.
        journal_.push_back("build random " + std::to_string(index) + " level " +
                           std::to_string(level) + " difficulty " + std::to_string(difficulty));
        return make(level);
    }
    LevelBuild buildFixed(std::int32_t level, std::int32_t difficulty) override {
        journal_.push_back("build fixed level " + std::to_string(level) + " difficulty " +
                           std::to_string(difficulty));
        return make(level);
    }
    bool hasRandomBuilder(std::int32_t index) const override {
        // Every index has a builder unless a test lists it as missing. buildRandom does not look
        // at this list, so the caller has to ask first.
        return std::find(missingRandom.begin(), missingRandom.end(), index) == missingRandom.end();
    }
    bool hasFixedBuilder(std::int32_t level) const override {
        return std::find(missingFixed.begin(), missingFixed.end(), level) == missingFixed.end();
    }
    void clearFixedCache() override { journal_.push_back("clear fixed cache"); }
    void bindTownPortals(PlayLevel&) override { journal_.push_back("bind town portals"); }
    void closeTownPortal(std::int32_t owner) override {
        journal_.push_back("close portal " + std::to_string(owner));
    }

    // Level numbers for which the builders make no map, and the file they then blame.
    std::vector<std::int32_t> failing;
    std::string failingFile;
    // Random builder indexes and fixed level numbers this program has no builder for.
    std::vector<std::int32_t> missingRandom;
    std::vector<std::int32_t> missingFixed;
    // Holds the latest level built for each number without owning it. The pointer dangles once the
    // owner of the build deletes the level.
    std::map<std::int32_t, Level*> built;
    std::map<std::int32_t, TilePoint> arrivals;  // transition cells given to every level

  private:
    // A level number listed in failing gives a null level with failingFile. Otherwise the new
    // level gets a copy of arrivals, so later changes to arrivals reach only levels built
    // afterwards.
    LevelBuild make(std::int32_t level) {
        for (std::int32_t f : failing) {
            if (f == level) return {nullptr, failingFile};
        }
        auto made = std::make_unique<Level>(journal_, level);
        made->transitions = arrivals;
        // The pointer has to be taken before the next line moves ownership into the result.
        built[level] = made.get();
        return {std::move(made), {}};
    }
    Journal& journal_;
};

class Factory : public ManagerFactory {
  public:
    Factory()
        : mixerDouble(journal),
          imagesDouble(journal),
          viewDouble(journal),
          buildersDouble(journal) {}

    // A file exists unless it is listed as missing, in which case path is left untouched. The
    // "found/" prefix shows that a caller used the located path and not the bare name.
    bool locateFile(const std::string& name, std::string& path) override {
        for (const std::string& m : missing) {
            if (m == name) return false;
        }
        path = "found/" + name;
        return true;
    }
    // Returns the paths that fail to open, matched with the prefix from locateFile: "a.dat" in
    // unopenable makes "found/a.dat" fail. The archives count as ready even if some fail.
    std::vector<std::string> openArchives(const std::vector<std::string>& paths) override {
        opened = paths;
        ready = true;
        std::vector<std::string> failed;
        for (const std::string& path : paths) {
            for (const std::string& name : unopenable) {
                if (path == "found/" + name) failed.push_back(path);
            }
        }
        return failed;
    }
    bool archivesReady() const override { return ready; }
    void closeArchives() override {
        journal.push_back("archives closed");
        ready = false;
    }
    MixerPort* mixer() override { return &mixerDouble; }
    ImageLoaderPort* imageLoader() override { return &imagesDouble; }
    ViewPort* view() override { return &viewDouble; }
    LevelBuilders* levelBuilders() override {
        // A test may put other builders in here; they then bypass buildersDouble, along with its
        // journal entries and its built map.
        return realBuilders ? realBuilders : &buildersDouble;
    }
    void createTextManager() override { journal.push_back("textManager"); }
    std::unique_ptr<ScreenPort> createScreen(std::int32_t w, std::int32_t h,
                                             bool noTargets) override {
        journal.push_back("screen created " + std::to_string(w) + "x" + std::to_string(h) +
                          (noTargets ? " without targets" : ""));
        auto made = std::make_unique<Screen>(journal);
        made->width = h * 4 == w * 3 ? 800.0f : float(w) * 600.0f / float(h);
        // Copied when the screen is made, so screenThrows must be set before that; afterwards the
        // hook is changed through screen->throwOnUpdate.
        made->throwOnUpdate = screenThrows;
        // Kept so that a test can reach the screen after the caller takes ownership. It refers to
        // the latest screen made and is not reset when that one is destroyed.
        screen = made.get();
        return made;
    }
    std::unique_ptr<CursorPort> createCursor(ScreenPort*) override {
        auto made = std::make_unique<Cursor>(journal);
        cursor = made.get();
        return made;
    }
    std::unique_ptr<MoviePort> createMovies(GameHost&) override {
        auto made = std::make_unique<Movies>(journal);
        // Also a copy taken at creation: changing moviesOpen later has no effect on movies already
        // made.
        made->opens = moviesOpen;
        movies = made.get();
        return made;
    }

    // Declared before the doubles that refer to it, so it is built before them and destroyed after
    // them.
    Journal journal;
    std::vector<std::string> missing;
    std::vector<std::string> unopenable;  // found, but they do not open
    std::vector<std::string> opened;
    bool ready = false;
    bool moviesOpen = true;
    void (*screenThrows)() = nullptr;  // given to every screen made
    Mixer mixerDouble;
    Images imagesDouble;
    View viewDouble;
    Builders buildersDouble;
    LevelBuilders* realBuilders = nullptr;  // the program's own, when a test sets them
    Screen* screen = nullptr;
    Cursor* cursor = nullptr;
    Movies* movies = nullptr;
};

class Window : public WindowControl {
  public:
    bool fixedWindow() const override { return fixed; }
    bool changeWindowMode(bool full, std::int32_t w, std::int32_t h, std::int32_t bpp) override {
        // The change succeeds in any case, and the entry reads "800x600 full" or just "800x600";
        // the colour depth is not recorded.
        changes.push_back(std::to_string(w) + "x" + std::to_string(h) + (full ? " full" : ""));
        return true;
    }
    // A refusal leaves the old gamma in place. Only the red value is kept, so a test cannot see
    // from here whether the three differ.
    bool setGamma(float r, float g, float b) override {
        if (!acceptsGamma) return false;
        gamma = r;
        return true;
    }
    bool fixed = false;
    bool acceptsGamma = true;
    float gamma = 1.0f;
    std::vector<std::string> changes;
};

}  // namespace doubles
