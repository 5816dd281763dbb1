// The sound system's files read from the game's archive set.
#include "audio/AudioFiles.h"
#include "common/ArchiveSet.h"

namespace {

class ArchiveAudioFiles final : public AudioFiles {
  public:
    FileData readFile(const std::string& name) override {
        return ArchiveSet::instance().readFile(name);
    }
    bool openStream(const std::string& name, std::int32_t& number) override {
        return ArchiveSet::instance().openStream(name, number);
    }
    bool closeStream(std::int32_t number) override {
        return ArchiveSet::instance().closeStream(number);
    }
    std::int32_t streamSize(std::int32_t number) override {
        return ArchiveSet::instance().streamSize(number);
    }
    std::int32_t readStream(std::int32_t number, std::int32_t offset, void* buffer,
                            std::int32_t size) override {
        return ArchiveSet::instance().readStream(number, offset, buffer, size);
    }
};

}  // namespace

AudioFiles& archiveAudioFiles() {
    // The archive set must outlive whatever streams music at exit, so it is made first.
    ArchiveSet::instance();
    static ArchiveAudioFiles files;
    return files;
}
