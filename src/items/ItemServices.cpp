// The installed item services.
#include "items/ItemServices.h"

namespace {

ItemServices* installedServices = nullptr;

}  // namespace

ItemServices& ItemServices::installed() {
    // Built on the first call that reaches it.
    static ItemServices silent;
    return installedServices ? *installedServices : silent;
}

// The pointer is not owned: services must outlive its installation.
void ItemServices::install(ItemServices* services) {
    installedServices = services;
}
