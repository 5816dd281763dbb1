// A menu switcher for screens tested on their own: it records the screens asked for.
#pragma once
#include <cstdint>
#include <vector>

#include "ports/MenuSwitcher.h"

struct SwitcherDouble : MenuSwitcher {
    void showScreen(std::int32_t number) override { asked.push_back(number); }
    bool switchPending() const override { return false; }
    std::vector<std::int32_t> asked;
};
