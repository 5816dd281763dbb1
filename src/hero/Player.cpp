// The process-wide hero.
#include "hero/Player.h"

#include "app/SaveManager.h"

Player& Player::instance() {
    static Player* player = new Player();
    return *player;
}

std::vector<ItemGrid> Player::stashPages(int count) {
    std::vector<ItemGrid> pages;
    pages.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) pages.emplace_back(kStashPageRows, kStashPageColumns);
    return pages;
}

bool Player::save() {
    if (heroCode >= 1 && heroCode <= 6) giveStartingItems();
    return SaveManager::instance().saveHero(*this);
}
