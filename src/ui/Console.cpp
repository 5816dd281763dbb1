// The process-wide console.
#include "ui/Console.h"

#include "app/Singletons.h"

Console& Console::instance() {
    return singletons::Holder<Console>::instance();
}
