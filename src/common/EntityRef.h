// How picks and interactions name an entity: its kind, its id and a flag.
#pragma once
#include <cstdint>

struct EntityRef {
    std::int32_t kind = 0;
    std::int32_t id = -1;
    bool flag = false;

    bool operator==(const EntityRef& o) const {
        return kind == o.kind && id == o.id && flag == o.flag;
    }
};
