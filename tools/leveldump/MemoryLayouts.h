// Layout files held in memory by name, for building fixed levels without archives: the data
// kit's layouts, or small layouts a test makes. Counts what the builders ask of it.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/LoaderError.h"
#include "common/ResourceLoaders.h"
#include "dungeon/LayoutSource.h"

namespace leveldump {

class MemoryLayouts : public LayoutSource {
  public:
    void add(const std::string& name, std::vector<std::uint8_t> bytes) {
        files_[name] = std::move(bytes);
    }
    DunBlock layout(const std::string& path) override {
        ++reads;
        auto found = files_.find(path);
        if (found == files_.end()) raiseCannotRead(resourceKindWord(ResourceKind::LevelDun), path);
        return DunBlock::parse(found->second.data(), found->second.size(), path);
    }
    void clear() override { ++clears; }

    int reads = 0;
    int clears = 0;

  private:
    std::map<std::string, std::vector<std::uint8_t>> files_;
};

// The data kit's layout files.
MemoryLayouts kitLayouts();

}  // namespace leveldump
