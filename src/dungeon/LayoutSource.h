// Where the fixed-level builders read their DUN layouts: the resource manager's layout cache
// in the game, layouts held in memory by tests and tools.
#pragma once
#include <string>

#include "world/DunBlock.h"

class LayoutSource {
  public:
    virtual ~LayoutSource() = default;
    // The layout at an archive path; a missing or damaged file raises the file error.
    virtual DunBlock layout(const std::string& path) = 0;
    // Lets go of every layout read so far.
    virtual void clear() = 0;
};

// The resource manager's DUN cache.
LayoutSource& resourceLayouts();
