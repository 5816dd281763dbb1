// The hero's animation clock: how long each frame of the current animation lasts and how it runs.
#pragma once
#include <cstdint>

namespace heroanim {

// The hero's animation modes.
enum Mode : std::int32_t {
    kWalk = 0,
    kStand = 1,
    kAttack = 2,
    kHitRecovery = 3,
    kCastFirst = 4,
    kCastLast = 6,
    kTownWalk = 7,
    kTownStand = 8,
    kBlock = 9,
    kDeath = 10,
};

// No frame of the hero's own speed-scaled animations is shorter than this.
constexpr std::int32_t kMinimumFrameMs = 12;

// The abilities whose blow always takes the same time, whatever the hero's speeds.
constexpr std::int32_t kMortalStrike = 19;
constexpr std::int32_t kChargeHitUnselectable = 31;

// The frame counts of a monster form's animations, one per monster animation.
struct FormFrameCounts {
    std::int32_t attack = 0;
    std::int32_t death = 0;
    std::int32_t hit = 0;
    std::int32_t stand = 0;
    std::int32_t special = 0;
    std::int32_t walk = 0;
    bool hasHit = false;
    bool hasSpecial = false;
};

// The frames of the form's animation that plays for the hero's mode.
std::int32_t formFrameCount(std::int32_t mode, const FormFrameCounts& counts);

// What the frame time of a mode depends on.
struct TimingInputs {
    std::int32_t mode = kStand;
    std::int32_t frameCount = 0;   // of the hero graphics' (or the form's) animation of the mode
    std::int32_t baseFrameMs = 0;  // the graphics' per-frame time of the mode
    double attackSpeed = 0;        // each speed shortens its frames by half of a frame per unit
    double hitSpeed = 0;
    double castSpeed = 0;
    double blockSpeed = 0;
    double weaponSpeed = 0;             // total of the WeaponSpeed entry; lengthens attack frames
    std::int32_t townWalkIncrease = 0;  // percent
    std::int32_t pendingAbility = 0;
};

// The frame time of a mode and the frames at which its three action points fire.
struct Timing {
    std::int32_t frameCount = 0;
    std::int32_t frameTime = kMinimumFrameMs;
    std::int32_t quarterPoint = 0;
    std::int32_t halfPoint = 0;
    std::int32_t threeQuarterPoint = 0;

    std::int32_t animationLength() const { return frameCount * frameTime; }
};

// The per-frame time of baseFrameMs lengthened by the fraction extra and then shortened by half of
// itself per unit of speed, never below the minimum. The attack durations the character panel
// shows are worked out the same way.
std::int32_t speedScaledFrameMs(std::int32_t baseFrameMs, double extra, double speed);

// An animation without frames (or without graphics for its mode) runs at the minimum frame
// time rather than dividing by its frame count.
Timing frameTiming(const TimingInputs& inputs);

// The animation under way.
struct AnimationClock {
    std::int32_t frameCount = 0;
    std::int32_t frameDelay = kMinimumFrameMs;
    std::int32_t frame = 0;
    std::int32_t frameTimer = 0;
    std::int32_t quarterPoint = 0;  // each point is cleared once it has fired
    std::int32_t halfPoint = 0;
    std::int32_t threeQuarterPoint = 0;

    // Starts the animation over from its first frame with the given timing.
    void start(const Timing& timing);
    // Keeps the animation on its last frame from now on, as the hero lies dead.
    void holdLastFrame();
};

// Told of the action points and of the end while the clock runs.
class AnimationListener {
  public:
    virtual ~AnimationListener() = default;
    virtual void onQuarterFrame() {}
    virtual void onHalfFrame() {}
    virtual void onThreeQuarterFrame() {}
    // The last frame has run out. The listener restarts the clock (or, for death, holds it on
    // its last frame); the time left over in this call is dropped either way.
    virtual void onAnimationEnd() = 0;
};

// Runs the clock by frameMs scaled by slowFactor (below 1 while a chill slows the hero), at
// least one millisecond per call, firing the action points and the end as frames pass.
void advanceAnimation(AnimationClock& clock, std::int32_t frameMs, double slowFactor,
                      AnimationListener& listener);

}  // namespace heroanim
