// Sound files held in memory for tests, with the archive set's stream numbering.
#pragma once
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "audio/AudioFiles.h"

namespace testsupport {

// Serves audio reads from the files map: a test fills it with names and bytes, then code under
// test reads a name whole or opens it as a numbered stream. An open stream is an entry in
// openStreams, and its size and bytes are looked up in files by name at each call. The caller
// passes the offset, so no read position is kept.
class MemoryAudioFiles : public AudioFiles {
  public:
    // Names are matched as given (tests use the game's own paths).
    std::map<std::string, std::string> files;
    std::map<std::int32_t, std::string> openStreams;  // number -> name
    std::vector<std::string> reads;                   // whole-file reads, in order

    FileData readFile(const std::string& name) override {
        // Noted before the lookup, so requests for missing names are logged too.
        reads.push_back(name);
        FileData data;
        auto it = files.find(name);
        if (it == files.end() || it->second.empty()) return data;
        data.size = static_cast<std::int32_t>(it->second.size());
        data.data.reset(new std::uint8_t[it->second.size()]);
        std::memcpy(data.data.get(), it->second.data(), it->second.size());
        return data;
    }
    bool openStream(const std::string& name, std::int32_t& number) override {
        if (files.count(name) == 0) return false;
        // Numbers start at 0 and are not reused after a close; opening one name twice gives two
        // streams.
        number = next_++;
        openStreams[number] = name;
        return true;
    }
    bool closeStream(std::int32_t number) override { return openStreams.erase(number) == 1; }
    std::int32_t streamSize(std::int32_t number) override {
        auto it = openStreams.find(number);
        return it == openStreams.end() ? 0 : static_cast<std::int32_t>(files[it->second].size());
    }
    std::int32_t readStream(std::int32_t number, std::int32_t offset, void* buffer,
                            std::int32_t size) override {
        auto it = openStreams.find(number);
        if (it == openStreams.end() || offset < 0 || size <= 0) return 0;
        const std::string& bytes = files[it->second];
        if (static_cast<std::size_t>(offset) >= bytes.size()) return 0;
        // Cut at the file's end: 10 bytes asked for at offset 6 of an 8-byte file copy 2.
        std::size_t count = std::min<std::size_t>(size, bytes.size() - offset);
        std::memcpy(buffer, bytes.data() + offset, count);
        return static_cast<std::int32_t>(count);
    }

  private:
    std::int32_t next_ = 0;
};

}  // namespace testsupport
