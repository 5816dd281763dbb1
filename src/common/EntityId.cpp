// The process-wide entity-under-pointer record.
#include "common/EntityId.h"

#include "common/Singletons.h"

EntityId& EntityId::instance() {
    return singletons::Holder<EntityId>::instance();
}
