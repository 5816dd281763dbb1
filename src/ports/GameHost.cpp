// The current game container.
#include "ports/GameHost.h"

namespace {
GameHost* currentHost = nullptr;
}

GameHost* GameHost::current() {
    return currentHost;
}

// Hosts nest: previous_ takes the host being replaced before the body overwrites currentHost.
GameHost::GameHost() : previous_(currentHost) {
    currentHost = this;
}

GameHost::~GameHost() {
    if (currentHost == this) currentHost = previous_;
}
