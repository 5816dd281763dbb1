// The two program-wide texture-compression settings of the entity graphics: on at start, turned
// off for good when the resource manager is made.
#pragma once

namespace texturesettings {

// The compressed argument of the missile rows' sheets.
bool missileRowCompression();
void setMissileRowCompression(bool compressed);
// The compressed argument of the monsters' colour-variant sheets; the image loader's list
// builds read the same setting.
bool variantCompression();
void setVariantCompression(bool compressed);

}  // namespace texturesettings
