// The installed shop cursor modes.
#include "panels/ShopCursor.h"

namespace {
ShopCursor gPlain;
ShopCursor* gInstalledCursor = nullptr;
}  // namespace

ShopCursor& ShopCursor::installed() {
    return gInstalledCursor ? *gInstalledCursor : gPlain;
}

void ShopCursor::install(ShopCursor* cursor) {
    gInstalledCursor = cursor;
}
