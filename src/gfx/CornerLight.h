// The colours a tile part or a sprite is drawn in: one per corner of its quad.
#pragma once
#include "gfx/Color.h"

struct CornerLight {
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    static CornerLight all(const Color& c) { return {c, c, c, c}; }
    // Whether a component goes past 1, so the draw must add the excess as colour sum.
    bool brightens() const;
    void setAlpha(float alpha);
    bool uniform() const {
        return topLeft == topRight && topLeft == bottomLeft && topLeft == bottomRight;
    }
    bool opaque() const {
        return topLeft.alpha >= 1.0f && topRight.alpha >= 1.0f && bottomLeft.alpha >= 1.0f &&
               bottomRight.alpha >= 1.0f;
    }
};
