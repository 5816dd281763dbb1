// The hero: the one process-wide player character.
#pragma once
#include <cstdint>
#include <string>

class Player {
public:
    // Created on first use.
    static Player& instance();
    virtual ~Player() = default;

    // 0 loaded, 1..6 a new hero of class code - 1, 7..12 a saved hero of class code - 7.
    std::int32_t heroCode = 0;
    std::int32_t slot = -1;
    std::int32_t heroClass = 0;  // 0..5
    std::string name;

protected:
    Player() = default;
};
