// The speech text tables' sizes, which table each town person kind reads, and its speech sound
// numbers.
#pragma once
#include <cstdint>

constexpr int kSpeechFileCount = 13;
constexpr int kTownPersonKinds = 11;
constexpr int kMonsterTextTable = 10;
constexpr int kNarratorTextTable = 11;
constexpr int kPlayerTextTable = 12;

// Entries of text table i (0..12).
int speechTableSize(int table);
// The text table of town person kind 0..10; -1 for kinds without one (2 and others).
int speechTableOfKind(int kind);
// The speech sound of line of a kind; -1 outside the kind's table or for a kind without one.
// Kind 3 has one line, voiced by sound 1 whatever the line number.
int speechSoundOf(int line, int kind);
