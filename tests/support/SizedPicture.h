// Pictures and sheets of a given size with no texture behind them, for code that only measures
// or hands pictures out.
#pragma once
#include <memory>

#include "gfx/Image.h"
#include "gfx/ImageSheet.h"

namespace testsupport {

inline std::unique_ptr<Image> sizedPicture(int width, int height) {
    auto build = std::make_unique<TextureBuild>(1);
    build->setSize(false, width, height);
    build->textureIds.clear();  // nothing to delete: no GL context is needed
    return std::make_unique<Image>(std::move(build));
}

// frames cells of width x height on one 1024 x 1024 page.
inline std::unique_ptr<ImageSheet> sizedSheet(int width, int height, int frames) {
    auto build = std::make_unique<SheetBuild>(1);
    build->pageWidths[0] = 1024.0f;
    build->pageHeights[0] = 1024.0f;
    build->setSize(true, width, height);
    build->columnsPerPage = 1024 / width;
    build->rowsPerPage = 1024 / height;
    build->frameCount = frames;
    build->framesPerPage = frames;
    build->textureIds.clear();
    return std::make_unique<ImageSheet>(std::move(build));
}

}  // namespace testsupport
