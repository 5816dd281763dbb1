// Where the hero's saves go: the save files, as the game's wiring installs them.
#pragma once
#include <string>

class Player;

class HeroSaver {
  public:
    virtual ~HeroSaver() = default;
    // The save of Player::save, by the hero's code; false when nothing was saved or loaded.
    virtual bool saveHero(Player& player) = 0;
    // After a saveHero that answered false: what the screen tells the player of it (the file,
    // what is wrong, what to do), upper case; empty when there is nothing more to tell.
    virtual std::string failureNotice() const { return {}; }
    // After a saveHero that answered false: whether that save is kept all the same, waiting to
    // be put in place once its file can be written.
    virtual bool saveKept() const { return false; }

    // The saver Player::save goes through; none until the game's wiring installs one (a save
    // without one does nothing and answers false).
    static HeroSaver* installed() { return installed_; }
    static void install(HeroSaver* saver) { installed_ = saver; }

  private:
    static inline HeroSaver* installed_ = nullptr;
};
