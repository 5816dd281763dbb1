// The synthetic game data: placeholder files gathered per archive, then written with StormLib.
#pragma once
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace datakit {

enum class KitArchive { Base, Data, Music };

class DataKit {
public:
    // Names (any case) that must not be written, so tests can take one file away.
    void leaveOut(const std::string& name);
    bool leftOut(const std::string& name) const;

    void add(KitArchive archive, const std::string& name, std::vector<std::uint8_t> bytes);
    void add(KitArchive archive, const std::string& name, const std::string& bytes);
    std::size_t fileCount() const;

    // Writes "zarvdat.mpq", "Data/game_data/data.mpq" and, when it holds files,
    // "Data/game_data/music.mpq" under folder. False (with a message on standard error) on failure.
    bool write(const std::string& folder) const;

private:
    std::map<KitArchive, std::map<std::string, std::string>> files_;
    std::set<std::string> leftOut_;
};

}  // namespace datakit
