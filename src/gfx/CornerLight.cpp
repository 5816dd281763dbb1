/*
 * Tests or changes the four corners together; one red, green or blue above 1 at a single corner
 * counts as brightening, alpha never does.
 */
#include "gfx/CornerLight.h"

#include <initializer_list>

bool CornerLight::brightens() const {
    for (const Color* c : {&topLeft, &topRight, &bottomLeft, &bottomRight})
        if (c->red > 1.0f || c->green > 1.0f || c->blue > 1.0f) return true;
    return false;
}

void CornerLight::setAlpha(float alpha) {
    topLeft.alpha = topRight.alpha = bottomLeft.alpha = bottomRight.alpha = alpha;
}
