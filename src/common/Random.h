// The game's one random generator: the Windows C run-time's rand/srand, so one seed
// builds the same level on every host.
#pragma once
#include <cstdint>
#include <deque>

namespace crt {

constexpr int RAND_MAX_VALUE = 32767;

// state = state * 214013 + 2531011; result = (state >> 16) & 0x7FFF.
int rand();
void srand(std::uint32_t seed);

// The generator's state, so tests can check what a step consumed.
std::uint32_t randState();

// For tests: while alive, rand() answers the queued values first (each masked to
// 0..32767) and then goes back to the generator. Scripts nest; the innermost is used.
class ScriptedDraws {
  public:
    explicit ScriptedDraws(std::deque<int> values);
    ~ScriptedDraws();
    ScriptedDraws(const ScriptedDraws&) = delete;
    ScriptedDraws& operator=(const ScriptedDraws&) = delete;

    void push(int value) { values_.push_back(value); }
    std::size_t remaining() const { return values_.size(); }

  private:
    friend int rand();
    std::deque<int> values_;
    ScriptedDraws* outer_;
};

}  // namespace crt
