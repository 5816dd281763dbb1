// Waypoints in the character file: one byte each, 0 or 1.
#include "hero/WaypointList.h"

#include "app/base/ByteBuffer.h"
#include "app/base/SaveLayout.h"

void WaypointList::save(ByteBuffer& buffer) const {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kWaypointSection));
    for (const auto& difficulty : found) {
        for (bool f : difficulty) buffer.writeByte(f ? 1 : 0);
    }
}

void WaypointList::load(ByteBuffer& buffer) {
    buffer.setCursor(savelayout::sectionOffset(savelayout::kWaypointSection));
    for (auto& difficulty : found) {
        for (bool& f : difficulty) f = buffer.readByte() != 0;
    }
}
