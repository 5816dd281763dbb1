// The game's panels as the panel manager's maker hands them out.
#pragma once
#include <cstdint>
#include <memory>

class Panel;

// The panel of a table entry of the panel manager; null for an entry without one yet.
std::unique_ptr<Panel> makeGamePanel(std::int32_t slot);
