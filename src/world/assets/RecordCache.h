// An ordered map of graphics records by key that owns its records: built on first demand,
// shared by every user, destroyed together.
#pragma once
#include <map>
#include <memory>
#include <utility>

template <class Key, class Record>
class RecordCache {
  public:
    // Builds the record with make() when the key is absent; whether it inserted.
    template <class Make>
    bool load(const Key& key, Make&& make) {
        if (records_.count(key)) return false;
        std::unique_ptr<Record> record = make();
        if (!record) return false;
        records_.emplace(key, std::move(record));
        return true;
    }
    Record* get(const Key& key) const {
        auto it = records_.find(key);
        return it == records_.end() ? nullptr : it->second.get();
    }
    bool has(const Key& key) const { return records_.count(key) != 0; }
    void clear() { records_.clear(); }
    std::size_t size() const { return records_.size(); }

  private:
    std::map<Key, std::unique_ptr<Record>> records_;
};
