// The installed monster services and their plain defaults.
#include "actors/MonsterServices.h"

namespace {

MonsterServices* installedMonsterServices = nullptr;

}  // namespace

MonsterServices& MonsterServices::current() {
    static MonsterServices defaults;
    return installedMonsterServices ? *installedMonsterServices : defaults;
}

void MonsterServices::install(MonsterServices* services) {
    installedMonsterServices = services;
}
