// The installed town-person services and their plain defaults.
#include "actors/TownerServices.h"

namespace {

TownerServices* installedTownerServices = nullptr;

}  // namespace

TownerServices& TownerServices::current() {
    static TownerServices defaults;
    return installedTownerServices ? *installedTownerServices : defaults;
}

void TownerServices::install(TownerServices* services) {
    installedTownerServices = services;
}
