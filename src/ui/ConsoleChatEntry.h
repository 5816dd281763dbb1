// The game's console as the panel manager's chat entry: the line the player types, and the
// hero's shouts of the keys F9 to F12 said through the console.
#pragma once
#include "ui/PanelManager.h"

class ConsoleChatEntry : public ChatEntry {
  public:
    // The one entry; it asks for the console each time, since the console may be remade.
    static ConsoleChatEntry& forTheGame();

    bool typing() const override;
    void type(const KeyEvent& event) override;
    void say(const std::string& line) override;
};
