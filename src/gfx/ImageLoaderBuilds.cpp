// The image loader's builds: frames decoded into RGBA pages and uploaded, PCX, PNG and font pages.
#include <GL/glew.h>

#include <algorithm>

#include "formats/Palette.h"
#include "gfx/AcelData.h"
#include "gfx/ArchiveReads.h"
#include "gfx/BoundTexture.h"
#include "gfx/Cl2Data.h"
#include "gfx/FontTextureBuild.h"
#include "gfx/FrameBands.h"
#include "gfx/FrameRuns.h"
#include "gfx/GlErrors.h"
#include "gfx/IcelData.h"
#include "gfx/ImageLoader.h"
#include "gfx/OpaqueBounds.h"
#include "gfx/PcxImage.h"
#include "gfx/PictureLoaders.h"
#include "gfx/PngPicture.h"
#include "gfx/PowerOfTwo.h"
#include "gfx/RgbaCellWriter.h"
#include "gfx/SheetPlan.h"
#include "gfx/TextureChanges.h"
#include "gfx/TextureUpload.h"

namespace {

// Drops the build state however a build ends.
template <class F>
struct OnExit {
    F f;
    // Runs on each way out of the scope, early returns and exceptions included.
    ~OnExit() { f(); }
};
template <class F>
OnExit<F> onExit(F f) {
    // Hold the result in a named variable: an unnamed one would die at the end of its statement
    // and run f before the build starts.
    return OnExit<F>{f};
}

// Null for a format that is not made of coded frames; openImageData turns that into a failed
// build.
std::unique_ptr<ImageData> imageDataOf(ImageFormat format) {
    switch (format) {
        case ImageFormat::Cl2:
            return std::make_unique<Cl2Data>();
        case ImageFormat::Icel:
            return std::make_unique<IcelData>();
        case ImageFormat::Acel:
            return std::make_unique<AcelData>();
        default:
            return nullptr;
    }
}

}  // namespace

// Returns the loader to its state between builds. The builds read compressed_ and alphaTable_ but
// never set them, so values set before a build hold for that build alone and must be set again for
// the next.
void ImageLoader::dropImageData() {
    if (imageData_) imageData_->unload();
    imageData_.reset();
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity of the
    // largest page.
    std::vector<std::uint8_t>().swap(pageBuffer_);
    pageWidth_ = pageHeight_ = 0.0f;
    cellX_ = cellY_ = 0;
    frameWidth_ = frameHeight_ = 0;
    wholeFile_ = false;
    compressed_ = false;
    alphaTable_.fill(255);
}

// Goes through two tables: index i is first mapped to j, then both colour and alpha are taken at
// j. If 10 maps to 42, colours_[10] gets entry 42 with alphaTable_[42], not alphaTable_[10]. Call
// it before decodeIntoPage, which hands colours_ to the writer.
void ImageLoader::refreshColours() {
    for (int i = 0; i < 256; ++i) {
        const std::uint8_t j = currentPalette_->mixedIndex(static_cast<std::uint8_t>(i));
        const Rgb c = currentPalette_->entry(j);
        colours_[i] = {c.r, c.g, c.b, alphaTable_[j]};
    }
}

// On failure imageData_ may stay set; the caller's exit guard drops it.
bool ImageLoader::openImageData(const std::string& file) {
    imageData_ = imageDataOf(format_);
    if (!imageData_) return false;
    return loadAnimation(file, *imageData_).loaded();
}

// The forced width alone decides: with a width of 0 the forced height is ignored and the file's
// size is used, while a forced width with a height of 0 fails the last test.
bool ImageLoader::frameSize(int forcedWidth, int forcedHeight, int& width, int& height) const {
    if (forcedWidth != 0) {
        width = forcedWidth;
        height = forcedHeight;
    } else {
        width = imageData_->frameWidth();
        height = imageData_->frameHeight();
    }
    // Sizes below one pixel have no texture; a damaged file can report them.
    return width >= 1 && height >= 1;
}

// Decodes one frame into the cell at cellX_, cellY_ of pageBuffer_. The buffer, the cell position,
// the frame size and colours_ must all be set by then. A frame that can't be read is skipped
// without an error, and its cell stays transparent because the callers zero the page first.
void ImageLoader::decodeIntoPage(int frame, int pageWidth, int pageHeight) {
    FrameInfo info;
    if (!imageData_->frameInfo(static_cast<std::uint32_t>(frame), info, true)) return;
    // The coded bytes are the half-open range from start to end. An empty or reversed range, or
    // one running past the loaded data, is refused before any pointer is formed from it.
    if (!info.data || info.end <= info.start || info.end > imageData_->size()) return;
    // cellX_ counts bytes, four to a pixel, while cellY_ counts rows; hence only the first is
    // divided.
    RgbaCellWriter writer(pageBuffer_.data(), pageWidth, pageHeight, cellX_ / 4, cellY_,
                          frameWidth_, frameHeight_, colours_);
    // ICEL and ACEL frames share the Cel coding; only CL2 has runs of its own.
    const frameruns::Coding coding =
        format_ == ImageFormat::Cl2 ? frameruns::Coding::Cl2 : frameruns::Coding::Cel;
    frameruns::walk(coding, info.data + info.start, info.data + info.end,
                    static_cast<std::uint32_t>(frameWidth_) * frameHeight_, writer);
}

// Every check comes before newTextureName, so a refused file, size or frame number returns null
// without leaving a texture behind.
std::unique_ptr<TextureBuild> ImageLoader::buildImage(int frame, const std::string& file,
                                                      int forcedWidth, int forcedHeight) {
    // Declared first so that the failed returns below also reset the loader.
    auto drop = onExit([this] { dropImageData(); });
    clearGlErrors();
    if (!openImageData(file)) return nullptr;
    int w = 0, h = 0;
    if (!frameSize(forcedWidth, forcedHeight, w, h)) return nullptr;
    if (frame < 0 || frame >= imageData_->frameCount()) return nullptr;
    auto build = std::make_unique<TextureBuild>(1);
    build->textureIds[0] = newTextureName();
    cellX_ = cellY_ = 0;
    frameWidth_ = w;
    frameHeight_ = h;
    build->setSize(false, w, h);
    // The page size is read back from the build, so setSize has to come before this.
    pageWidth_ = build->pageWidths[0];
    pageHeight_ = build->pageHeights[0];
    const int pw = static_cast<int>(pageWidth_), ph = static_cast<int>(pageHeight_);
    // Zeroed bytes are transparent texels, which is what remains wherever the frame writes
    // nothing. The cast comes first so the product is not worked out in int.
    pageBuffer_.assign(static_cast<std::size_t>(pw) * ph * 4, 0);
    refreshColours();
    decodeIntoPage(frame, pw, ph);
    uploadPage(build->textureIds[0], pw, ph, pageBuffer_.data(), PixelLayout::Rgba, compressed_);
    checkGlError("Failed to create Image CEL/CL2 Texture");
    return build;
}

// Lays the frames out row by row, then uploads the page. With a page 256 wide and cells of 96 x 96
// there are 2 cells to a row, so k = 3 lands in column 1, row 1: cellX_ = 384 bytes, cellY_ = 96.
void ImageLoader::fillPage(SheetBuild& build, int page, const std::vector<int>& frames) {
    const int pw = static_cast<int>(build.pageWidths[page]);
    const int ph = static_cast<int>(build.pageHeights[page]);
    pageWidth_ = build.pageWidths[page];
    pageHeight_ = build.pageHeights[page];
    pageBuffer_.assign(static_cast<std::size_t>(pw) * ph * 4, 0);
    // A page must be at least one cell wide: a result of 0 would make the divisions below divide
    // by zero.
    const int cellsPerRow = pw / frameWidth_;
    for (std::size_t k = 0; k < frames.size(); ++k) {
        cellX_ = static_cast<int>(k % cellsPerRow) * frameWidth_ * 4;
        cellY_ = static_cast<int>(k / cellsPerRow) * frameHeight_;
        decodeIntoPage(frames[k], pw, ph);
        // Measured right after decoding, while the texels are still in memory. Entries are
        // appended for every frame, even one that failed to decode, so pages must be filled in
        // order for the lists to match the sheet's frame numbers.
        build.visible.push_back(opaqueBounds(pageBuffer_.data(), pw, ph, cellX_ / 4, cellY_,
                                             frameWidth_, frameHeight_));
        appendFrameBands(pageBuffer_.data(), pw, ph, cellX_ / 4, cellY_, frameWidth_, frameHeight_,
                         build.bands);
    }
    uploadPage(build.textureIds[page], pw, ph, pageBuffer_.data(), PixelLayout::Rgba, compressed_);
    // Freed before the next page is allocated, so only one page's texels are held at a time.
    std::vector<std::uint8_t>().swap(pageBuffer_);
}

namespace {

// Copies the plan's figures into a build without touching GL. The cells in one column are the rows
// of a page, hence the crossed names.
std::unique_ptr<SheetBuild> planBuild(const SheetPlan& plan) {
    auto build = std::make_unique<SheetBuild>(plan.pageCount);
    build->rowsPerPage = plan.perColumn;
    build->columnsPerPage = plan.perRow;
    build->frameCount = plan.frameCount;
    build->framesPerPage = plan.perPage;
    for (int p = 0; p < plan.pageCount; ++p) {
        build->pageWidths[p] = static_cast<float>(plan.pageWidth(p));
        build->pageHeights[p] = static_cast<float>(plan.pageHeight(p));
    }
    build->setSize(true, plan.frameWidth, plan.frameHeight);
    return build;
}

}  // namespace

// Takes the frames from first up to but not including last: 5 and 8 give frames 5, 6 and 7. The
// pair 0, 0 stands for the whole file.
std::unique_ptr<SheetBuild> ImageLoader::buildSheet(int first, int last, int forcedWidth,
                                                    int forcedHeight, const std::string& file) {
    auto drop = onExit([this] { dropImageData(); });
    clearGlErrors();
    if (!openImageData(file)) return nullptr;
    int w = 0, h = 0;
    if (!frameSize(forcedWidth, forcedHeight, w, h)) return nullptr;
    const int frameCount = imageData_->frameCount();
    if (first < 0 || first > frameCount || last < 0 || last > frameCount) return nullptr;
    if (first == 0 && last == 0) wholeFile_ = true;
    int n = last - first;
    if (wholeFile_) {
        n = frameCount;
        first = 0;
    }
    // When last is below first, n is negative, as with 8 and 5 giving -3. Clamping to 0 keeps the
    // cast from turning it into a huge size; the list is then empty.
    std::vector<int> frames(static_cast<std::size_t>(std::max(n, 0)));
    for (int k = 0; k < n; ++k) frames[static_cast<std::size_t>(k)] = first + k;
    return buildSheetOfFrames(frames, w, h);
}

// Frames may come in any order and may repeat, but the list can't be longer than the file's frame
// count. One bad number refuses the whole list.
std::unique_ptr<SheetBuild> ImageLoader::buildSheetFromList(std::vector<int>& frames,
                                                            int forcedWidth, int forcedHeight,
                                                            const std::string& file) {
    auto drop = onExit([this] { dropImageData(); });
    clearGlErrors();
    if (!openImageData(file)) return nullptr;
    int w = 0, h = 0;
    if (!frameSize(forcedWidth, forcedHeight, w, h)) return nullptr;
    const int frameCount = imageData_->frameCount();
    const int n = static_cast<int>(frames.size());
    if (n < 1 || n > frameCount) return nullptr;
    for (int f : frames)
        if (f < 0 || f >= frameCount) return nullptr;
    std::unique_ptr<SheetBuild> build = buildSheetOfFrames(frames, w, h);
    // Emptied only on success, so after a failure the caller still has its list.
    if (build) frames.clear();
    return build;
}

// Packs the frames, in their order, into the pages of one sheet of w x h cells.
std::unique_ptr<SheetBuild> ImageLoader::buildSheetOfFrames(const std::vector<int>& frames, int w,
                                                            int h) {
    SheetPlan plan;
    // Planned before any texture name is made, so a refused plan leaves nothing in GL.
    if (!SheetPlan::make(static_cast<int>(frames.size()), w, h, plan)) return nullptr;
    // fillPage and decodeIntoPage take the cell size from these members, not from the plan.
    frameWidth_ = w;
    frameHeight_ = h;
    refreshColours();
    std::unique_ptr<SheetBuild> build = planBuild(plan);
    for (int p = 0; p < plan.pageCount; ++p) build->textureIds[p] = newTextureName();
    std::size_t next = 0;
    for (int p = 0; p < plan.pageCount; ++p) {
        const std::size_t take = static_cast<std::size_t>(plan.framesOnPage(p));
        // Each page gets its own slice, as fillPage counts cells from 0 on every page. Ten frames
        // at four to a page go as 4, 4 and 2. The counts must add up to no more than the list, for
        // the iterators are not checked.
        std::vector<int> page(frames.begin() + next, frames.begin() + next + take);
        next += take;
        fillPage(*build, p, page);
    }
    checkGlError("Failed to create ImageSheet CEL/CL2 Texture pack");
    return build;
}

// Uploads with direct GL calls instead of uploadPage, so it has to do the bookkeeping for
// boundtexture and texturechanges itself.
std::unique_ptr<TextureBuild> ImageLoader::buildPcxImage(bool keyed, const std::string& file) {
    auto drop = onExit([this] { dropImageData(); });
    clearGlErrors();
    PcxImage pcx;
    if (!loadPcxImage(file, pcx, keyed).loaded) return nullptr;
    auto build = std::make_unique<TextureBuild>(1);
    // The build gets the picture's own size; the upload below uses textureWidth and textureHeight,
    // the size of the pixel buffer.
    build->setSize(false, pcx.width, pcx.height);
    GLuint id = 0;
    glGenTextures(1, &id);
    build->textureIds[0] = id;
    checkGlError("Failed to create Image Pcx Texture - gen textures");
    glEnable(GL_TEXTURE_2D);
    checkGlError("Failed to create Image Pcx Texture - enable texture");
    glBindTexture(GL_TEXTURE_2D, id);
    boundtexture::forget();
    checkGlError("Failed to create Image Pcx Texture - bind texture");
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    checkGlError("Failed to create Image Pcx Texture - mag filter");
    // GL's default minifying filter expects mipmaps. Only level 0 is uploaded, so without this the
    // texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    checkGlError("Failed to create Image Pcx Texture - min filter");
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    boundtexture::filtersReset(id);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat(PixelLayout::Rgba, true), pcx.textureWidth,
                 pcx.textureHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pcx.pixels.data());
    checkGlError("Failed to create Image Pcx Texture - create texture");
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    checkGlError("Failed to create Image Pcx Texture - disable texture");
    // glTexImage2D has copied the texels by the time it returns, so the pixels can go.
    pcx.freePixels();
    // Marks the texels as changed, which updateKeptInterface looks up to decide whether areas
    // drawn from a texture must be drawn again.
    texturechanges::note(id);
    checkGlError("Failed to create Image Pcx Texture - exit");
    return build;
}

std::unique_ptr<TextureBuild> ImageLoader::buildPngImage(const std::string& file) {
    auto drop = onExit([this] { dropImageData(); });
    clearGlErrors();
    FileData bytes = gfxfiles::read(file);
    PngPicture picture;
    // The empty test comes first, so decode is never given a file without bytes.
    if (bytes.empty() ||
        !PngPicture::decode(bytes.data.get(), static_cast<std::size_t>(bytes.size), picture)) {
        return nullptr;
    }
    auto build = std::make_unique<TextureBuild>(1);
    build->setSize(false, picture.width, picture.height);
    build->textureIds[0] = newTextureName();
    // The page's size and layout come from the decoded picture, unlike the frame builds, which
    // always upload RGBA.
    uploadPage(build->textureIds[0], picture.pageWidth, picture.pageHeight, picture.page.data(),
               picture.layout, compressed_);
    checkGlError("Failed to create Image Png Texture");
    return build;
}

FontColours fontColoursOf(const Palette& palette) {
    FontColours colours;
    for (std::uint32_t i = 0; i < Palette::kEntries; ++i)
        colours[i] = palette.colour(static_cast<std::uint8_t>(i));
    return colours;
}

// Needs no loader: the colours come in as a table. Sides grow to powers of two, so a 300 x 200
// page goes into a 512 x 256 texture at its first row and column, with the rest transparent. The
// returned width and height are the texture's, not the page's.
FontTexture buildFontTextureFrom(const DecodeBuffer& page, const FontColours& colours) {
    clearGlErrors();
    FontTexture texture;
    const int tw = nextPowerOfTwo(page.width());
    const int th = nextPowerOfTwo(page.height());
    std::vector<std::uint8_t> texels(static_cast<std::size_t>(tw) * th * 4, 0);
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const std::int16_t cell = page.cell(x, y);
            // The same test keeps the index below inside the colour table. Skipped cells stay at
            // the zeros the buffer began with.
            if (cell < 0 || cell > 255) continue;  // 256: transparent
            const Rgb c = colours[static_cast<std::size_t>(cell)];
            // Rows are tw texels apart, not page.width(): with tw = 512, cell (3, 2) starts at
            // byte (2 * 512 + 3) * 4 = 4108.
            std::uint8_t* t = &texels[(static_cast<std::size_t>(y) * tw + x) * 4];
            t[0] = c.r;
            t[1] = c.g;
            t[2] = c.b;
            t[3] = 255;
        }
    }
    texture.id = newTextureName();
    texture.width = static_cast<float>(tw);
    texture.height = static_cast<float>(th);
    uploadPage(texture.id, tw, th, texels.data(), PixelLayout::Rgba, false);
    checkGlError("Failed to create font texture");
    return texture;
}

// Uses the palette current at the call; a later palette change does not reach a texture already
// built.
FontTexture ImageLoader::buildFontTexture(const DecodeBuffer& page) {
    return buildFontTextureFrom(page, fontColoursOf(*currentPalette_));
}
