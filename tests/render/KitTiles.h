// The data kit's palettes, level tiles and layouts in one archive, written once per test
// program, and a page sink that keeps every tileset page for reading texels back.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/ArchiveSet.h"
#include "gfx/ImageLoader.h"
#include "gfx/ImageSheet.h"
#include "mkdata/DataKit.h"
#include "mkdata/KitLevels.h"
#include "mkdata/KitPictures.h"
#include "render/base/TilePageSink.h"
#include "support/GlWindow.h"
#include "support/SizedPicture.h"
#include "support/TempDir.h"

namespace rendertest {

// The kit's first level pieces: a floor, and a wall standing on both columns.
inline constexpr int kFloorPiece = 0;
inline constexpr int kWallPiece = 1;

// The kit's palettes and level files as the archive set.
class KitLevelArchive {
  public:
    static const std::string& archiveFolder() {
        static testsupport::TempDir dir(false);
        static const std::string folder = [] {
            datakit::DataKit kit;
            datakit::addPalettes(kit);
            datakit::addLevelPalettes(kit);
            datakit::addLevelTiles(kit);
            datakit::addLevelLayouts(kit);
            EXPECT_TRUE(kit.write(dir.path()));
            return dir.path();
        }();
        return folder;
    }
    static bool open() {
        ArchiveSet::instance().closeAll();
        return ArchiveSet::instance().openAll(
            {archiveFolder() + "/Data/game_data/data.mpq", archiveFolder() + "/zarvdat.mpq"});
    }
    // The image loader read its palettes from these archives: it goes with them.
    static void close() {
        ImageLoader::destroyInstance();
        ArchiveSet::instance().closeAll();
    }

    // Entry i of a PAL file of the archive, alpha 255.
    static testsupport::Pixel paletteEntry(const std::string& file, int i) {
        FileData bytes = ArchiveSet::instance().readFile(file);
        if (bytes.empty() || bytes.size < 768) return {0, 0, 0, 0};
        return {bytes.data[3 * i], bytes.data[3 * i + 1], bytes.data[3 * i + 2], 255};
    }
};

struct KeptPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Keeps a copy of every page. Alone it names pages by their number from 1 and answers sized
// void-edge sheets without textures (or none when refused); over another sink (OpenGL) it
// hands everything on and keeps the copies under that sink's names.
class KeepingPageSink : public TilePageSink {
  public:
    explicit KeepingPageSink(TilePageSink* onward = nullptr) : onward_(onward) {}

    std::uint32_t upload(const std::uint8_t* rgba, int width, int height) override {
        KeptPage page;
        page.width = width;
        page.height = height;
        page.rgba.assign(rgba, rgba + static_cast<std::size_t>(width) * height * 4);
        const std::uint32_t id = onward_ ? onward_->upload(rgba, width, height)
                                         : static_cast<std::uint32_t>(pages.size() + 1);
        pages.push_back(std::move(page));
        ids_.push_back(id);
        return id;
    }
    std::unique_ptr<ImageSheet> acelSheet(int first, int last, const std::string& file) override {
        acelRequests.push_back(file);
        if (refuseAcel) return nullptr;
        if (onward_) return onward_->acelSheet(first, last, file);
        return testsupport::sizedSheet(64, 32, last - first);
    }

    // The texel (x, y) of a frame of a sheet this sink made the pages of.
    testsupport::Pixel texel(const ImageSheet& sheet, int frame, int x, int y) const {
        const int w = sheet.width(), h = sheet.height();
        const int perRow = 1024 / w, perPage = perRow * (1024 / h);
        const KeptPage& page = pageOf(sheet, frame / perPage);
        const int k = frame % perPage, columns = page.width / w;
        const std::size_t at =
            (static_cast<std::size_t>((k / columns) * h + y) * page.width + (k % columns) * w + x) *
            4;
        return {page.rgba[at], page.rgba[at + 1], page.rgba[at + 2], page.rgba[at + 3]};
    }
    const KeptPage& pageOf(const ImageSheet& sheet, int n) const {
        for (std::size_t i = ids_.size(); i-- > 0;)
            if (ids_[i] == sheet.textureId(n)) return pages[i];
        throw std::out_of_range("no page of that name");
    }

    std::vector<KeptPage> pages;
    std::vector<std::string> acelRequests;
    bool refuseAcel = false;

  private:
    TilePageSink* onward_;
    std::vector<std::uint32_t> ids_;
};

}  // namespace rendertest
