// The one installed query of the keyboard's held modifier keys.
#include "common/HeldModifiers.h"

namespace {

HeldModifierQuery* installedHeldModifierQuery = nullptr;

}  // namespace

HeldModifierQuery* HeldModifierQuery::installed() {
    return installedHeldModifierQuery;
}

void HeldModifierQuery::install(HeldModifierQuery* query) {
    installedHeldModifierQuery = query;
}
