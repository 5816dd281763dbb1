// Exit-time teardown of the process-wide managers.
#include "common/Singletons.h"

#include <exception>
#include <vector>

#include "common/Log.h"

namespace singletons {
namespace {

// Keeps a process-wide list of deleters and runs it from the back at teardown. The function-local
// static exists from the first add, even one made during static initialisation.
std::vector<void (*)()>& registry() {
    static std::vector<void (*)()> deleters;
    return deleters;
}

}  // namespace

void add(void (*destroy)()) {
    registry().push_back(destroy);
}

void destroyAll() noexcept {
    std::vector<void (*)()>& deleters = registry();
    while (!deleters.empty()) {
        void (*destroy)() = deleters.back();
        // Popped before the call, so a deleter that throws is not run again.
        deleters.pop_back();
        try {
            destroy();
        } catch (const std::exception& e) {
            Log::writeLine(std::string("APP: Error while deleting a manager at exit: ") + e.what());
        } catch (...) {
            Log::writeLine("APP: Unknown error while deleting a manager at exit.");
        }
    }
}

}  // namespace singletons
