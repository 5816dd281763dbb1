// The random spells of item generation: a spell of one of the six bands for the properties that
// name a spell, and the spell a new staff carries.
#pragma once

#include "combat/SpellInfo.h"

// Band b holds the spell ids 7b..7b + 6; bands 0..5 reach id 41.
constexpr int kSpellBandCount = 6;
constexpr int kSpellsPerBand = 7;

// A spell of the band whose book requirement stays above 0 after one level step, drawn with one
// rand() % count; 0 without a draw when none qualifies; -1 without a draw for a band outside 0..5.
// `spellRows` are the 64 spell rows to choose from (the game's own table by default).
int randomSpellInBand(int band);
int randomSpellInBand(int band, const SpellInfo* spellRows);

int randomSpellInBand0();
int randomSpellInBand1();
int randomSpellInBand2();
int randomSpellInBand3();
int randomSpellInBand4();
int randomSpellInBand5();

// Item generation keeps the pickers by band: property codes 110..115 of magic and rare items and
// 93..98 of unique items call picker code - 110 or code - 93.
using SpellBandPicker = int (*)();
extern const SpellBandPicker kSpellBandPickers[kSpellBandCount];

// A spell with a staff price above 0 and a staff level from 1 to the item level, drawn with one
// rand() % count; -1 without a draw when none qualifies.
int randomStaffSpell(int itemLevel);
