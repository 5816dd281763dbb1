// One kind of entity the world keeps: the owning list, the pending list of what is made while
// an update runs, and the visible list each update rebuilds from the sight map. Every kind
// joins, binds, merges and is deleted the same way; only how its pending entities join differs.
#pragma once
#include <cstdint>

#include "common/Random.h"
#include "world/PointerArray.h"

class Level;

// How the pending entities of a kind join its owning list.
enum class Joining {
    Bound,    // bound to the level as they join; an entity added to be bound is bound at once
    Flooded,  // as they were made, under the flood rule (missiles and effects)
};

// A list of this many entries is flooded: it takes no newcomer.
constexpr std::int32_t kFloodSize = 2500;

// The load of a list in percent of the flood size.
inline std::int32_t floodLoad(std::int32_t count) {
    return static_cast<std::int32_t>(static_cast<double>(count) / kFloodSize * 100.0);
}

// A newcomer to a list of that load survives with a chance falling from 100 % at half the
// flood size to 0 % at the flood size; one draw above half.
inline bool survivesFlood(std::int32_t load) {
    if (load >= 100) return false;
    if (load >= 50) {
        const std::int32_t r = crt::rand() % 100;
        if (r < 2 * load - 100) return false;
    }
    return true;
}

template <class T>
class EntityList {
  public:
    explicit EntityList(Joining joining) : joining_(joining) {}
    ~EntityList() { deleteAll(); }
    EntityList(const EntityList&) = delete;
    EntityList& operator=(const EntityList&) = delete;

    Joining joining() const { return joining_; }

    // The owning list.
    std::int32_t count() const { return owned_.count(); }
    bool empty() const { return owned_.empty(); }
    T* operator[](std::int32_t i) const { return owned_[i]; }
    T* const* begin() const { return owned_.begin(); }
    T* const* end() const { return owned_.end(); }
    const PointerArray<T>& pending() const { return pending_; }
    const PointerArray<T>& visible() const { return visible_; }

    // Into the pending list or the owning list; the count of the list it joined.
    std::int32_t add(T* entity, bool pending) {
        PointerArray<T>& list = pending ? pending_ : owned_;
        list.push(entity);
        return list.count();
    }

    // The pending entities join, the last made first.
    void mergePending(Level& level) {
        while (!pending_.empty()) {
            T* entity = pending_.pop();
            if (joining_ == Joining::Bound) {
                entity->bindLevel(level);
                owned_.push(entity);
            } else if (entity) {
                if (survivesFlood(floodLoad(owned_.count()))) {
                    owned_.push(entity);
                } else {
                    delete entity;
                }
            }
        }
    }

    // Binds every entity to the level; the pending ones join bound, the flood rule aside.
    void bindAll(Level& level) {
        for (T* entity : owned_) entity->bindLevel(level);
        while (!pending_.empty()) {
            T* entity = pending_.pop();
            entity->bindLevel(level);
            owned_.push(entity);
        }
    }

    // Drops the entry of the owning list (the last entry takes its slot); not deleted.
    void removeAt(std::int32_t i) { owned_.removeAt(i); }
    // Drops the entity from the owning and visible lists; not deleted.
    void forget(const T* entity) {
        owned_.remove(entity);
        visible_.remove(entity);
    }

    void clearVisible() { visible_.clear(); }
    void show(T* entity) { visible_.push(entity); }

    // Deletes what the list owns, then what waits to join.
    void deleteAll() {
        visible_.clear();
        while (!owned_.empty()) delete owned_.pop();
        while (!pending_.empty()) delete pending_.pop();
    }

  private:
    Joining joining_;
    PointerArray<T> owned_{128, Growth::OneAndHalf};
    PointerArray<T> pending_{32, Growth::Double};
    PointerArray<T> visible_{32, Growth::Double};
};
