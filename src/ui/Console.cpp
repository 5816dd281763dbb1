// The process-wide console.
#include "ui/Console.h"

#include "app/base/Singletons.h"

Console& Console::instance() {
    return singletons::Holder<Console>::instance();
}
