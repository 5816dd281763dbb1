// The four out-of-game screens: title (1), main menu (2), credits (3), hero selection (4).
#pragma once
#include "ui/CreditsScreen.h"
#include "ui/HeroSelectScreen.h"
#include "ui/MainMenuScreen.h"
#include "ui/TitleScreen.h"
