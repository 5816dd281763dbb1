// The installed shop cursor modes.
#include "panels/ShopCursor.h"

namespace {
ShopCursor gPlain;
ShopCursor* gInstalled = nullptr;
}  // namespace

ShopCursor& ShopCursor::installed() {
    return gInstalled ? *gInstalled : gPlain;
}

void ShopCursor::install(ShopCursor* cursor) {
    gInstalled = cursor;
}
