// The two-word names of rare and crafted items.
#pragma once

constexpr int kRareNameWordCount = 181;
// Entry 44 + n is the n-th second word.
constexpr int kRareSecondWordBase = 44;

// Entry 0 "PREFIX" and 44 "SUFFIX" hold places; 1..43 are first words, 45..180 second words. An
// index outside the table reads "".
const char* rareNameWord(int index);
