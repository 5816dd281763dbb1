// The process-wide entity-under-pointer record.
#include "app/EntityId.h"

#include "app/Singletons.h"

EntityId& EntityId::instance() {
    return singletons::Holder<EntityId>::instance();
}
