// The running program's answer to a click on a town person: the panel manager closes every
// panel and opens the dialog of the person's kind, which starts the talk.
#pragma once
#include "actors/TownerServices.h"

class GameTownerServices : public TownerServices {
  public:
    static GameTownerServices& instance();

    bool openDialog(std::int32_t kind, Towner& towner) override;
};
