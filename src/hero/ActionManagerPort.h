// The hero's way to the skill and spell executor: the cooldowns it clears for a new hero and
// counts down each frame. The executor installs itself; without one nothing cools down.
#pragma once
#include <cstdint>

class ActionManagerPort {
  public:
    virtual ~ActionManagerPort() = default;
    // Every spell and skill ready at once.
    virtual void clearCooldowns() = 0;
    virtual void tickCooldowns(std::int32_t ms) = 0;

    static ActionManagerPort* installed() { return installed_; }
    static void install(ActionManagerPort* manager) { installed_ = manager; }

  private:
    static inline ActionManagerPort* installed_ = nullptr;
};
