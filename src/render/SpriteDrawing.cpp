// Sprites by kind: the hero with its timed-effect colours, fade and trail; monsters with their
// state tints; objects, items and town people with their outlines; missiles, effects and
// portals; the marker pictures.
#include "render/SpriteDrawing.h"

#include <algorithm>

#include "common/EntityId.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "render/MapLabels.h"
#include "world/Entity.h"

namespace {

// Turns each queued DrawItem into calls on the SpriteCanvas, as a sheet frame or as palette
// points, mostly by the entity's textureKind. beginFrame clears the counters and the notes on the
// pointer's cell, drawSprite sends each item to the drawing for its kind, and finishFrame adds the
// labels and developer overlays, which read the notes taken in between. Positions pass through
// clip, so the canvas gets only the part of a frame that lies on it. Split items first get their
// share of the columns from columnsOf.
const Rgba kWhiteTint{1, 1, 1, 1};
const Rgba kInfraRed{1, 0, 0, 1};
const Rgba kObjectOutline{0.7569f, 0.7020f, 0.5137f, 0.5098f};
const Rgba kItemOutline{0.4745f, 0.4980f, 0.6275f, 0.5882f};
const Rgba kTownerOutline{1.0f, 0.4706f, 0.4706f, 0.3922f};
// Past this a sheet draw adds the excess as colour sum.
constexpr float kBrightenFrom = 1.01f;
// The second image of a two-part object, drawn beside its first.
constexpr int kSecondImageFlag = 0x10;
constexpr int kSecondImageSheetFrame = 1;
// Objects, items and town people carry 2 on the part before the split and 4 on the part after it;
// drawMissile hands the two to columnsOf the other way round.
constexpr int kLeftPartFlag = 2;
constexpr int kRightPartFlag = 4;

// Alpha is left out, as it only carries the fade. A factor of 1.005 stays a plain multiply, while
// 1.2 in a single channel turns the added excess on.
bool brightens(const Rgba& f) {
    return f[0] > kBrightenFrom || f[1] > kBrightenFrom || f[2] > kBrightenFrom;
}

// The columns of a split sprite an item draws and where the frame's origin lies: the part
// after the split is queued at the origin plus the split.
struct Columns {
    int first = 0;
    int count = 0;
    // Canvas x of the frame's column 0, which is not the first drawn column when first is above 0.
    int originX = 0;
};

// Both halves end with the same origin. With a width of 96 and a split of 40, a leading part
// queued at x 100 gives columns 0 to 39 from origin 100, and the trailing part queued at 140 gives
// 56 columns from 40, again from origin 100. A split past the width leaves the trailing part a
// count of 0, which clip rejects. Without a split or a matching flag the whole frame is taken.
Columns columnsOf(const DrawItem& item, int width, int leadingFlag, int trailingFlag) {
    if (item.split > 0 && (item.flags & leadingFlag))
        return {0, std::min(item.split, width), item.screenX};
    if (item.split > 0 && (item.flags & trailingFlag))
        return {item.split, std::max(0, width - item.split), item.screenX - item.split};
    return {0, width, item.screenX};
}

// A negative frame is refused before the cast, which would turn it into a huge index. A frame
// without width or height counts as missing, so out may be used only after true.
bool frameOf(ImageData* image, int frame, FrameInfo& out) {
    if (!image || frame < 0) return false;
    return image->frameInfo(static_cast<std::uint32_t>(frame), out, false) && out.width > 0 &&
           out.height > 0;
}

}  // namespace

// Only references are kept, so the renderer, the scene and the canvas must outlive this object.
SpriteDrawing::SpriteDrawing(LevelRenderer& renderer, LevelScene& scene, SpriteCanvas& canvas)
    : renderer_(renderer), scene_(scene), canvas_(canvas) {}

// Setting the x fields to -1 is enough to drop last frame's findings: their partner fields keep
// old values, but are read only after the x has been tested.
void SpriteDrawing::beginFrame() {
    spritesDrawn_ = 0;
    pointSpritesDrawn_ = 0;
    pointerCellX_ = -1;
    previewTileX_ = -1;
    previewCornerX_ = -1;
}

// The result is in frame pixels, so callers that need the canvas position add part.x and part.y to
// the origin. A frame 64 wide at x -10 on a canvas of 640 keeps columns 10 to 63, a width of 54
// that begins at canvas x 0.
bool SpriteDrawing::clip(int x, int y, int w, int h, int firstColumn, int columns,
                         PixelRect& out) const {
    const int left = std::max(firstColumn, -x);
    const int right = std::min({firstColumn + columns, w, renderer_.canvasWidth() - x});
    const int top = std::max(0, -y);
    const int bottom = std::min(h, renderer_.canvasHeight() - y);
    if (right <= left || bottom <= top) return false;
    out = PixelRect{left, top, right - left, bottom - top};
    return true;
}

Rgba SpriteDrawing::lightFactors(const DrawItem& item) const {
    if (!renderer_.lighting()) return kWhiteTint;
    const Color c = scene_.light(item.mapX, item.mapY);
    return Rgba{c.red, c.green, c.blue, 1.0f};
}

// The item's frame field is compared with an entity id, so for the kinds that can be outlined it
// must carry the id; the picture number comes from the entity's currentFrame.
bool SpriteDrawing::hovered(const DrawItem& item) const {
    const EntityId& record = entityId_ ? *entityId_ : EntityId::instance();
    return item.frame == record.underPointer.id;
}

void SpriteDrawing::drawSprite(const DrawItem& item) {
    // Markers are handled before the null check because they may come without an entity;
    // everything below it dereferences item.object.
    if (item.kind == kDrawMarker) {
        drawMarker(item);
        return;
    }
    if (!item.object) return;
    // The hero leaves before the light is looked up, since its colour comes from heroFactors.
    if (item.kind == kDrawHero) {
        drawHero(item);
        return;
    }
    const Rgba light = lightFactors(item);
    switch (item.kind) {
        case kDrawObject:
        case kDrawGroundItem:
        case kDrawTowner:
            drawCelSprite(item, light, hovered(item));
            break;
        case kDrawMonster:
            drawActor(item, light, hovered(item));
            break;
        case kDrawMissile:
            drawMissile(item, light);
            break;
        default:
            break;
    }
}

// Here (x, y) is where the whole frame's corner would fall, even if only some columns are drawn.
// Point draws are counted here, but spritesDrawn_ is left to the caller, which knows whether
// several calls make one sprite.
bool SpriteDrawing::drawFrameColumns(Entity& entity, ImageData* image, int frame, int x, int y,
                                     int first, int count, const Rgba& factors, int mixA, int mixB,
                                     bool levelPalette) {
    const int kind = entity.textureKind();
    if (kind == kSheetFrame) {
        ImageSheet* sheet = entity.texture();
        if (!sheet || frame < 0 || frame >= sheet->frameCount()) return false;
        PixelRect part;
        if (!clip(x, y, sheet->width(), sheet->height(), first, count, part)) return false;
        // The sheet call wants the part's own corner on the canvas, whereas the point calls below
        // take the frame's origin and the clip separately.
        canvas_.drawSheetPart(*sheet, frame, x + part.x, y + part.y, part, factors,
                              brightens(factors));
        return true;
    }
    FrameInfo info;
    if (!frameOf(image, frame, info)) return false;
    PixelRect part;
    if (!clip(x, y, info.width, info.height, first, count, part)) return false;
    // Points lose the alpha of the factors here, which is why drawHero makes its own point call to
    // keep the fade.
    const Rgba opaque{factors[0], factors[1], factors[2], 1.0f};
    if (kind == kCl2Points)
        canvas_.drawCl2Points(info, x, y, part, opaque, mixA, mixB);
    else
        canvas_.drawCelPoints(info, x, y, part, opaque, mixA, levelPalette);
    ++pointSpritesDrawn_;
    return true;
}

void SpriteDrawing::drawActor(const DrawItem& item, const Rgba& light, bool isHovered) {
    Entity& e = *item.object;
    const int frame = e.currentFrame();
    ImageData* image = e.frameImage();
    ImageSheet* sheet = e.texture();
    const ActorTint tint = actorTint(static_cast<std::uint32_t>(item.flags), light, e.colourMixId(),
                                     e.colourVariantId());
    bool points = e.textureKind() != kSheetFrame;
    // The number of point sprites drawn so far this frame goes into the choice, so the point paths
    // must keep counting themselves. A missing sheet is passed as 0 frames.
    if (points && e.textureKind() == kCl2Points &&
        drawActorFromSheet(pointSpritesDrawn_, sheet != nullptr, sheet ? sheet->frameCount() : 0,
                           e.colourVariantId()))
        points = false;
    // Stone is a colour table: it needs the frame's palette indexes.
    FrameInfo info;
    // Looked up for sheet draws too, because both the stone look and the hover outline need the
    // point frame.
    const bool hasPoints = frameOf(image, frame, info);
    // Stone overrides the choice of a sheet, but if the point frame can't be read the sheet stays
    // in use.
    if (tint.stone && hasPoints) points = true;

    if (points) {
        if (!hasPoints) return;
        PixelRect part;
        if (!clip(item.screenX, item.screenY, info.width, info.height, 0, info.width, part)) return;
        if (isHovered)
            canvas_.drawCl2Outline(info, item.screenX, item.screenY, part, tint.colourMix);
        const Rgba f{tint.factors[0], tint.factors[1], tint.factors[2], 1.0f};
        // A sheet entity turned to points by stone takes the CL2 branch. The CEL call has room for
        // one table only, so the colour variant is not applied there.
        if (e.textureKind() == kCelPoints)
            canvas_.drawCelPoints(info, item.screenX, item.screenY, part, f, tint.colourMix, false);
        else
            canvas_.drawCl2Points(info, item.screenX, item.screenY, part, f, tint.colourMix,
                                  tint.colourVariant);
        ++pointSpritesDrawn_;
        ++spritesDrawn_;
        return;
    }
    if (!sheet || frame < 0 || frame >= sheet->frameCount()) return;
    PixelRect part;
    if (!clip(item.screenX, item.screenY, sheet->width(), sheet->height(), 0, sheet->width(), part))
        return;
    // The outline is clipped by the point frame's own size, which need not match the sheet's. If
    // nothing of it is left, the body is still drawn.
    if (isHovered && hasPoints) {
        PixelRect outline;
        if (clip(item.screenX, item.screenY, info.width, info.height, 0, info.width, outline))
            canvas_.drawCl2Outline(info, item.screenX, item.screenY, outline, tint.colourMix);
    }
    // Infra-red replaces the whole tint on this path, light included. Its red is exactly 1, so it
    // adds no brightening.
    const Rgba f = tint.infraRed ? kInfraRed : tint.factors;
    canvas_.drawSheetPart(*sheet, frame, item.screenX + part.x, item.screenY + part.y, part, f,
                          brightens(f));
    ++spritesDrawn_;
}

void SpriteDrawing::drawCelSprite(const DrawItem& item, const Rgba& light, bool isHovered) {
    Entity& e = *item.object;
    const bool second = (item.flags & kSecondImageFlag) != 0;
    ImageData* image = second ? e.partImage(1) : e.frameImage();
    // A sheet holds one picture per frame: a two-part object's second image is its frame 1.
    const int frame =
        second && e.textureKind() == kSheetFrame ? kSecondImageSheetFrame : e.currentFrame();
    int width = 0;
    FrameInfo info;
    // Read for sheet entities as well, since the outline is traced from the CEL frame however the
    // body is drawn; without that frame the body appears with no outline.
    const bool hasPoints = frameOf(image, e.currentFrame(), info);
    if (e.textureKind() == kSheetFrame) {
        if (!e.texture()) return;
        width = e.texture()->width();
    } else {
        if (!hasPoints) return;
        width = info.width;
    }
    const Columns c = columnsOf(item, width, kLeftPartFlag, kRightPartFlag);
    if (isHovered && hasPoints) {
        const Rgba& colour = item.kind == kDrawObject       ? kObjectOutline
                             : item.kind == kDrawGroundItem ? kItemOutline
                                                            : kTownerOutline;
        PixelRect outline;
        if (clip(c.originX, item.screenY, info.width, info.height, c.first, c.count, outline)) {
            // The halves of a split sprite leave out their seam's column, so no line runs
            // down the middle of the outlined whole.
            const bool leftPart = item.split > 0 && (item.flags & kLeftPartFlag);
            const bool rightPart = item.split > 0 && (item.flags & kRightPartFlag);
            // The right part's seam is its first column and the left part's its last, hence the
            // order. Split at 40, the left part ends with column 39 and skips it, and the right
            // part starts with column 40 and skips that.
            canvas_.drawCelOutline(info, c.originX, item.screenY, outline, colour, e.colourMixId(),
                                   rightPart, leftPart);
        }
    }
    // Items are drawn in the general palette, the level's things in the level palette.
    const bool levelPalette = item.kind != kDrawGroundItem;
    if (drawFrameColumns(e, image, frame, c.originX, item.screenY, c.first, c.count, light,
                         e.colourMixId(), kPlainColourMix, levelPalette))
        ++spritesDrawn_;
}

void SpriteDrawing::drawMissile(const DrawItem& item, const Rgba& light) {
    Entity& e = *item.object;
    ImageData* image = e.frameImage();
    int width = 0;
    if (e.textureKind() == kSheetFrame) {
        if (!e.texture()) return;
        width = e.texture()->width();
    } else {
        FrameInfo info;
        if (!frameOf(image, e.currentFrame(), info)) return;
        width = info.width;
    }
    // A missile's first part carries flag 4, the rest flag 2.
    const Columns c = columnsOf(item, width, kRightPartFlag, kLeftPartFlag);
    // The plain second table matters only to the CL2 call and the level palette only to the CEL
    // call; a sheet frame uses neither.
    if (drawFrameColumns(e, image, e.currentFrame(), c.originX, item.screenY, c.first, c.count,
                         light, e.colourMixId(), kPlainColourMix, true))
        ++spritesDrawn_;
}

void SpriteDrawing::drawMarker(const DrawItem& item) {
    // The image is a strip of eight pictures side by side, and under 8 pixels of width a single
    // picture would be 0 wide.
    if (!markerImage_ || markerImage_->width() < 8) return;
    const int w = markerImage_->width(), h = markerImage_->height();
    int frameHeight = 0;
    if (item.object) {
        if (ImageSheet* sheet = item.object->texture())
            frameHeight = sheet->height();
        else if (ImageData* image = item.object->frameImage())
            frameHeight = image->frameHeight();
    }
    const int picture = markerPicture(renderer_.animFrame());
    const int x = item.screenX - w / 16;
    // The marker is centred nine tenths of the sprite's height above the item's position. With a
    // frame 100 high and a strip 40 high, its top is 90 + 20 = 110 pixels above screenY. With no
    // height known it is centred on screenY itself.
    const int y = item.screenY - static_cast<int>(0.9 * frameHeight) - h / 2;
    const int pictureWidth = w / 8;
    PixelRect part;
    if (!clip(x, y, pictureWidth, h, 0, pictureWidth, part)) return;
    const int destX = x + part.x, destY = y + part.y;
    // The strip offset is added only after clipping and after the canvas position is taken, or it
    // would move the marker on the screen. Picture 3 of a strip 256 wide starts at column 96.
    part.x += picture * pictureWidth;
    canvas_.drawImagePart(*markerImage_, destX, destY, part, kWhiteTint);
}

void SpriteDrawing::drawHero(const DrawItem& item) {
    Entity& e = *item.object;
    const HeroDrawState state = heroSource_ ? heroSource_() : HeroDrawState{};
    const Rgba f = heroFactors(state.look);
    // Outside the fast movement the loop runs once on the first value-initialised copy, so its
    // shift and alpha scale are TrailCopy's defaults.
    std::array<TrailCopy, 3> copies{};
    int count = 1;
    if (state.movementMode == kHeroFastMovement) {
        copies = heroTrail(state.direction);
        count = 3;
    }
    bool drawn = false;
    for (int i = 0; i < count; ++i) {
        const Rgba factors{f[0], f[1], f[2], f[3] * copies[i].alphaScale};
        const int x = item.screenX + copies[i].dx;
        const int y = item.screenY + copies[i].dy;
        if (e.textureKind() == kSheetFrame) {
            // The count of 1 << 20 stands for all columns, as clip cuts it to the sheet's width.
            // The |= still makes the call when an earlier copy was drawn, so no copy is skipped.
            drawn |= drawFrameColumns(e, nullptr, e.currentFrame(), x, y, 0, 1 << 20, factors,
                                      e.colourMixId(), kPlainColourMix, false);
            continue;
        }
        // Points keep the fade: the hero's alpha is its own, not the frame's.
        FrameInfo info;
        if (!frameOf(e.frameImage(), e.currentFrame(), info)) continue;
        PixelRect part;
        if (!clip(x, y, info.width, info.height, 0, info.width, part)) continue;
        canvas_.drawCl2Points(info, x, y, part, factors, e.colourMixId(), kPlainColourMix);
        drawn = true;
    }
    // The trail and the hero count as one sprite, and only if at least one copy reached the
    // canvas.
    if (drawn) {
        ++spritesDrawn_;
        ++pointSpritesDrawn_;
    }
    // The three conditions pair by index with state.overlays, so both must keep the same order.
    const bool shown[3] = {state.stat147 >= 100, state.stat151 > 0, state.look.stat149 > 0};
    for (int i = 0; i < 3; ++i) {
        const HeroDrawState::Overlay& o = state.overlays[static_cast<std::size_t>(i)];
        if (!shown[i] || !o.sheet || o.sheet->frameCount() == 0) continue;
        // Overlays are placed from the hero's map pixels and the camera, not from the queued
        // position: pixel 1000, offset 20 and camera 700 give x 280. They ignore the hero's tint,
        // fade and trail.
        const int x = state.pixelX - o.offsetX - scene_.cameraX();
        const int y = state.pixelY - o.offsetY - scene_.cameraY();
        PixelRect part;
        if (!clip(x, y, o.sheet->width(), o.sheet->height(), 0, o.sheet->width(), part)) continue;
        canvas_.drawSheetPart(*o.sheet, 0, x + part.x, y + part.y, part, kWhiteTint, false);
    }
}

// The debug text comes last so that the labels and the tile outline can't cover it.
void SpriteDrawing::finishFrame() {
    drawLabels();
    if (renderer_.devView()) drawTilePreview();
    if (renderer_.debugView()) drawDebugText();
}
