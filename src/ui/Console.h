// The console of typed commands.
#pragma once
#include <cstdint>

#include "app/base/Singletons.h"

class Console {
  public:
    // Created on first use, deleted at exit.
    static Console& instance();
    virtual ~Console() = default;

    // Leaving the game forgets the level the console was working on.
    void clearLevelFields() {
        levelNumber = 0;
        levelValue = 0;
    }

    std::int32_t levelNumber = 0;
    std::int32_t levelValue = 0;

  protected:
    friend class singletons::Holder<Console>;
    Console() = default;
};
