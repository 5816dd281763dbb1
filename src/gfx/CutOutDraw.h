// Drawing texels that are each wholly opaque or wholly transparent, in an opaque colour, with an
// alpha test in place of blending: the same pixels, while the software renderer neither reads
// nor mixes the pixels under them.
#pragma once

namespace cutout {

// On: blending off, only texels of alpha above 0 drawn. Off: blending on again, the state
// every other draw expects. Nothing is sent to OpenGL when the state is so already.
void use(bool on);

}  // namespace cutout
