// Where the sound system reads its WAV files: whole sounds and numbered streams for music.
#pragma once
#include <cstdint>
#include <string>

#include "common/FileData.h"

class AudioFiles {
  public:
    virtual ~AudioFiles() = default;
    // Empty when no archive holds the file.
    virtual FileData readFile(const std::string& name) = 0;
    virtual bool openStream(const std::string& name, std::int32_t& number) = 0;
    virtual bool closeStream(std::int32_t number) = 0;
    virtual std::int32_t streamSize(std::int32_t number) = 0;
    // The count of bytes read from offset of the file's start.
    virtual std::int32_t readStream(std::int32_t number, std::int32_t offset, void* buffer,
                                    std::int32_t size) = 0;
};

// The game's archives (ArchiveSet::instance()).
AudioFiles& archiveAudioFiles();
