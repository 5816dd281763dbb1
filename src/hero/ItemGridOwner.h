// What an item grid asks of the hero who owns it: the stats its requirement test reads and the
// scroll counts that follow the scrolls carried.
#pragma once

class ItemUser;

class ItemGridOwner {
  public:
    virtual ~ItemGridOwner() = default;
    // The hero whose stats the requirement test reads; null when there is none yet.
    virtual const ItemUser* wearer() const = 0;
    // A scroll of the spell came into (+1) or left (-1) the hero's keeping; on leaving, the quick
    // slots drop hotkeys that now point at an empty scroll entry.
    virtual void scrollCountChanged(int spellId, int delta) = 0;
};
