// What the hero's death and raising ask of the screen: the docked panels switched off while
// the hero lies dead and on again once raised. The game installs it; without one nothing
// happens.
#pragma once

class HeroScreenPort {
  public:
    virtual ~HeroScreenPort() = default;
    virtual void setPanelsEnabled(bool enabled) = 0;

    static HeroScreenPort* installed() { return installed_; }
    static void install(HeroScreenPort* screen) { installed_ = screen; }

  private:
    static inline HeroScreenPort* installed_ = nullptr;
};
