// The installed monster services and their plain defaults.
#include "actors/MonsterServices.h"

namespace {

MonsterServices* installed = nullptr;

}  // namespace

MonsterServices& MonsterServices::current() {
    static MonsterServices defaults;
    return installed ? *installed : defaults;
}

void MonsterServices::install(MonsterServices* services) {
    installed = services;
}
