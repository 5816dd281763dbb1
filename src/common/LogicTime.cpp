// The process-wide logic delta.
#include "common/LogicTime.h"

namespace logictime {
namespace {
std::int32_t current = 0;
}

std::int32_t delta() {
    return current;
}

TickScope::TickScope(std::int32_t milliseconds) {
    current = milliseconds;
}
TickScope::~TickScope() {
    current = 0;
}

}  // namespace logictime
