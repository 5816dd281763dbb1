// The installed town-person services and their plain defaults.
#include "actors/TownerServices.h"

namespace {

TownerServices* installed = nullptr;

}  // namespace

TownerServices& TownerServices::current() {
    static TownerServices defaults;
    return installed ? *installed : defaults;
}

void TownerServices::install(TownerServices* services) {
    installed = services;
}
