// The process-wide hero.
#include "hero/Player.h"

Player& Player::instance() {
    static Player* player = new Player();
    return *player;
}
