// The process-wide entity-under-pointer record.
#include "app/base/EntityId.h"

#include "app/base/Singletons.h"

EntityId& EntityId::instance() {
    return singletons::Holder<EntityId>::instance();
}
