// The colour rules of sprite drawing: how a monster's state flags tint it, how the hero's
// timed effects colour and fade it, where its trail copies go, which marker picture shows and
// in which colour a label's text is written.
#pragma once
#include <array>
#include <cstdint>

using Rgba = std::array<float, 4>;

// Colour-mix and tint decisions for one monster sprite.
struct ActorTint {
    Rgba factors{1, 1, 1, 1};
    std::int32_t colourMix = 0;
    std::int32_t colourVariant = 0;
    bool stone = false;     // drawn as points with the stone table for both
    bool infraRed = false;  // a sheet-drawn actor seen by infravision is pure red
};

// Flags 0x80 brighten, 0x20 infravision, 0x100 frozen blue, 0x40 stone; the light factors
// are the cell's light (or white without lighting).
ActorTint actorTint(std::uint32_t flags, const Rgba& light, std::int32_t colourMix,
                    std::int32_t colourVariant);

// Whether a CL2 point actor is drawn from its sheet instead: past 63 point sprites this frame,
// with a sheet of more than 8 frames and no colour variant.
bool drawActorFromSheet(std::int32_t pointSpritesDrawn, bool hasSheet, std::int32_t sheetFrames,
                        std::int32_t colourVariant);

// What the hero's colour depends on (a timed effect counts as active when non-zero).
struct HeroLook {
    std::int32_t chillTimer = 0;
    std::int32_t effect4 = 0;
    std::int32_t effect8 = 0;
    std::int32_t effect10 = 0;
    std::int32_t effect17 = 0;
    std::int32_t effect19 = 0;
    std::int32_t effect20 = 0;
    bool slowDown = false;
    std::int32_t stat149 = 0;  // base plus bonus
};

// The hero's factors: never the light map; r, g, b clamped to 0..2.
Rgba heroFactors(const HeroLook& look);

// The three trail copies of the fast movement, in drawing order.
struct TrailCopy {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    float alphaScale = 1;
};
std::array<TrailCopy, 3> heroTrail(std::int32_t direction);

// The marker picture (of 8 side by side) for the animation step: 0 1 .. 7 6 .. 1, repeating.
std::int32_t markerPicture(std::int32_t animationStep);

// The base text colour of a label by the entity's label kind.
std::int32_t labelTextColour(std::int32_t labelKind);
