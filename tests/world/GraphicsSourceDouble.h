// A stand-in for the archives, the image loader and the mixer under the entity graphics records:
// files come from memory, sheets have sizes but no textures, and every request is logged.
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "audio/SourcePool.h"
#include "common/LoaderError.h"
#include "encoders/CelEncoder.h"
#include "encoders/Cl2Encoder.h"
#include "gfx/AcelData.h"
#include "gfx/Cl2Data.h"
#include "gfx/ImageSheet.h"
#include "gfx/PictureFixtures.h"
#include "world/assets/EntityGraphicsSource.h"

namespace worldtest {

// A sheet whose deletion is noted, so tests see which caches let go of what, and when.
class NotedSheet : public ImageSheet {
  public:
    NotedSheet(std::unique_ptr<SheetBuild> build, std::vector<std::string>* deleted,
               std::string name)
        : ImageSheet(std::move(build)), deleted_(deleted), name_(std::move(name)) {}
    ~NotedSheet() override {
        if (deleted_) deleted_->push_back(name_);
    }

  private:
    std::vector<std::string>* deleted_;
    std::string name_;
};

class GraphicsSourceDouble : public EntityGraphicsSource {
  public:
    std::map<std::string, encoders::Bytes> files;
    std::vector<std::string> log;
    std::vector<std::string> deleted;  // names of the sheets deleted, in order
    Mixer* mixer = nullptr;            // sounds are made only with one

    std::unique_ptr<Cl2Data> cl2File(const std::string& path) override {
        log.push_back("cl2 " + path);
        auto data = std::make_unique<Cl2Data>();
        data->load(picturetest::fileOf(bytes(path)));
        return data;
    }
    std::unique_ptr<AcelData> celFile(const std::string& path) override {
        log.push_back("cel " + path);
        auto data = std::make_unique<AcelData>();
        data->load(picturetest::fileOf(bytes(path)));
        return data;
    }
    std::unique_ptr<ImageSheet> cl2Sheet(const std::string& path, bool compressed) override {
        log.push_back("cl2 sheet " + path + (compressed ? " c" : " u"));
        Cl2Data data;
        data.load(picturetest::fileOf(bytes(path)));
        return sheet(path, data.frameWidth(), data.frameHeight(), data.frameCount());
    }
    std::unique_ptr<ImageSheet> acelSheet(const std::string& path, bool compressed) override {
        log.push_back("acel sheet " + path + (compressed ? " c" : " u"));
        AcelData data;
        data.load(picturetest::fileOf(bytes(path)));
        return sheet(path, data.frameWidth(), data.frameHeight(), data.frameCount());
    }
    std::unique_ptr<ImageSheet> cl2SheetOfFrames(std::vector<int> frames, int width, int height,
                                                 const std::string& path) override {
        std::string line =
            "cl2 list " + path + " " + std::to_string(width) + "x" + std::to_string(height) + ":";
        for (int f : frames) line += " " + std::to_string(f);
        log.push_back(line);
        return sheet(path, width, height, static_cast<int>(frames.size()));
    }
    void setColourMix(const std::string& trnFile, bool translate) override {
        log.push_back("mix " + trnFile);
    }
    void dropColourMix() override { log.push_back("drop mix"); }
    std::unique_ptr<Sound> sound(const std::string& path) override {
        log.push_back("sound " + path);
        return mixer ? Sound::create(path, *mixer, MonsterGroup) : nullptr;
    }

    // Requests whose line starts with the prefix.
    int count(const std::string& prefix) const {
        int n = 0;
        for (const std::string& line : log)
            if (line.compare(0, prefix.size(), prefix) == 0) ++n;
        return n;
    }

  private:
    const encoders::Bytes& bytes(const std::string& path) {
        auto it = files.find(path);
        if (it == files.end()) raiseCannotRead("animation", path);
        return it->second;
    }
    std::unique_ptr<ImageSheet> sheet(const std::string& path, int w, int h, int frames) {
        if (w <= 0 || h <= 0) w = h = 1;
        auto build = std::make_unique<SheetBuild>(1);
        build->pageWidths[0] = 1024.0f;
        build->pageHeights[0] = 1024.0f;
        build->setSize(true, w, h);
        build->columnsPerPage = 1024 / w > 0 ? 1024 / w : 1;
        build->rowsPerPage = 1024 / h > 0 ? 1024 / h : 1;
        build->frameCount = frames;
        build->framesPerPage = frames;
        build->textureIds.clear();
        return std::make_unique<NotedSheet>(std::move(build), &deleted, path);
    }
};

// A figure of w x h with a solid body of colour index c, so every frame is told apart by size.
inline encoders::IndexedImage figure(int w, int h, std::uint16_t colour) {
    encoders::IndexedImage image(w, h);
    for (int y = h / 4; y < h; ++y)
        for (int x = w / 4; x < w - w / 4; ++x) image.set(x, y, colour);
    return image;
}

// A CL2 file in eight direction groups of perDirection frames of w x h.
inline encoders::Bytes groupedCl2(int perDirection, int w, int h) {
    std::vector<std::vector<encoders::IndexedImage>> groups(8);
    for (int d = 0; d < 8; ++d)
        for (int f = 0; f < perDirection; ++f)
            groups[d].push_back(figure(w, h, static_cast<std::uint16_t>(1 + d * 16 + f % 16)));
    return encoders::encodeGroupedCl2(groups);
}

// A headed CEL file, grouped in eight directions or plain.
inline encoders::Bytes groupedCel(int perDirection, int w, int h) {
    std::vector<std::vector<encoders::IndexedImage>> groups(8);
    for (int d = 0; d < 8; ++d)
        for (int f = 0; f < perDirection; ++f) groups[d].push_back(figure(w, h, 7));
    return encoders::encodeGroupedCel(groups);
}

inline encoders::Bytes plainCel(int frames, int w, int h) {
    std::vector<encoders::IndexedImage> all;
    for (int f = 0; f < frames; ++f) all.push_back(figure(w, h, 9));
    return encoders::encodeCel(all, encoders::CelFrameHeader::Rows);
}

}  // namespace worldtest
