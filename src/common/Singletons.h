// The registry of process-wide managers: each is created on first use and deleted at exit,
// last registered first.
#pragma once

namespace singletons {

// Registers the deleter of a manager that was just created.
void add(void (*destroy)());
// Runs every deleter, last registered first, and empties the registry. A destructor that
// throws is logged and skipped: nothing leaves this call.
void destroyAll() noexcept;

// The usual holder: instance() creates T on first use and registers its deletion. A class
// with a protected constructor makes its Holder a friend.
template <class T>
class Holder {
  public:
    static T& instance() {
        if (!pointer_) install(new T());
        return *pointer_;
    }
    static T* existing() { return pointer_; }
    // Puts a ready-made instance (a subclass, a double) in the slot, deleting any earlier one.
    static void install(T* instance) {
        if (pointer_) {
            T* doomed = pointer_;
            pointer_ = instance;
            delete doomed;
            return;
        }
        pointer_ = instance;
        add(&Holder::destroy);
    }

  private:
    static void destroy() {
        T* doomed = pointer_;
        pointer_ = nullptr;
        delete doomed;
    }
    static inline T* pointer_ = nullptr;
};

}  // namespace singletons
