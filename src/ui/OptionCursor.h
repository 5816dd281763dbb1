// A keyboard cursor over a list of options, stepping over the disabled ones and wrapping.
#pragma once
#include <cstdint>

class OptionCursor {
  public:
    // enabled: count bytes, non-zero for an enabled option; the owner keeps the array alive.
    OptionCursor(std::int32_t count, const std::uint8_t* enabled, std::int32_t index = 0)
        : count_(count), index_(index), enabled_(enabled) {}

    // To the next enabled option (after the last comes the first); 0 when none is enabled.
    void next();
    // To the previous enabled option (before the first comes the last); 0 when none is enabled.
    void previous();

    std::int32_t index() const { return index_; }
    void setIndex(std::int32_t index) { index_ = index; }
    std::int32_t count() const { return count_; }
    bool isEnabled(std::int32_t option) const;

  private:
    bool anyEnabled() const;
    void step(std::int32_t direction);

    std::int32_t count_;
    std::int32_t index_;
    const std::uint8_t* enabled_;
};
