// What a town person asks of the parts of the game it may not reach itself: the dialog of its
// kind. The roof installs the real one; until then a click opens nothing.
#pragma once
#include <cstdint>

class Towner;

class TownerServices {
  public:
    virtual ~TownerServices() = default;

    // The installed services, or the plain defaults.
    static TownerServices& current();
    // Null goes back to the defaults; the caller keeps ownership.
    static void install(TownerServices* services);

    // Closes every panel and opens the dialog of the kind with the person, which starts the
    // talk; false when the kind has no dialog.
    virtual bool openDialog(std::int32_t kind, Towner& towner) { return false; }
};
