/*
 * Keeps short texts in flight over the map: add places one above a point at a drawn angle, update
 * moves the texts by the tick's milliseconds and removes those that have ended, and draw puts the
 * visible ones on the canvas. The kind decides the flight and the colour code the look, each
 * through its own lookup. The rules of position and visibility sit in placements, and draw only
 * turns its result into drawing calls. Positions stay in map pixels and the camera is subtracted
 * anew for each frame.
 */
#include "render/FloatingTexts.h"

#include <cmath>
#include <cstdlib>

#include "common/CalculationModule.h"
#include "common/LogicTime.h"
#include "common/Random.h"
#include "gfx/DrawPrimitives.h"
#include "gfx/Font.h"
#include "gfx/FontTables.h"
#include "gfx/RenderContext.h"
#include "ports/GameOptions.h"
#include "render/base/Camera.h"
#include "render/base/ScreenOffsets.h"

namespace {

struct KindRow {
    std::int32_t startHeight;
    float speed;
    std::int32_t flight;
};

// A kind outside the table flies as kind 0: a text that never finished would hold a slot of
// the 51 for the rest of the run.
const KindRow& kindRow(std::int32_t kind) {
    // A flight ends once the distance, cut to a whole number, is above the third value. Kind 0
    // thus needs 21 pixels, which at 0.02 pixels per millisecond takes about 1050 ms.
    static const KindRow kRows[3] = {{15, 0.02f, 20}, {56, 0.06f, 70}, {56, 0.09f, 100}};
    return kRows[(kind >= 0 && kind <= 2) ? kind : 0];
}

// Texts below this screen row are not drawn (the bottom panel covers them anyway).
constexpr std::int32_t kLowestRow = 640;
// How far the shade reaches beyond a text's glyph cells.
constexpr std::int32_t kShadeMargin = 2;

// Here x is the centre of the text and y its top. A text 40 pixels wide at (100, 50) gets a shade
// from x 78, y 48, 44 pixels wide.
FloatingTextShade shadeUnder(const std::string& text, std::int32_t colour, std::int32_t x,
                             std::int32_t y) {
    const int font = floatingTextStyle(colour).mediumFont ? fonts::kMedium : fonts::kSmall;
    const std::int32_t width = Font::textWidth(text, font);
    return {x - width / 2 - kShadeMargin, y - kShadeMargin, width + 2 * kShadeMargin,
            fonts::fontSpec(font).cellHeight + 2 * kShadeMargin};
}

}  // namespace

FloatingTextStyle floatingTextStyle(std::int32_t colourCode) {
    switch (colourCode) {
        case 1:
            return {false, 3};
        case 2:
            return {false, 2};
        case 3:
            return {false, 6};
        case 4:
            return {false, 4};
        case 5:
            return {true, 0};
        default:
            return {false, 0};
    }
}

std::int32_t FloatingTextList::startHeight(std::int32_t kind) {
    return kindRow(kind).startHeight;
}
float FloatingTextList::speedOf(std::int32_t kind) {
    return kindRow(kind).speed;
}
std::int32_t FloatingTextList::flightOf(std::int32_t kind) {
    return kindRow(kind).flight;
}

void FloatingText::advance(std::int32_t milliseconds) {
    // The test comes before the move, so the step that crosses the length is still flown and the
    // text dies on the next call.
    if (static_cast<std::int32_t>(travelled) > FloatingTextList::flightOf(kind)) {
        dead = 1;
        return;
    }
    const double d = static_cast<double>(speed) * milliseconds;
    travelled += d;
    // Degrees are cut to whole numbers from 0 to 359. Canvas y grows downwards, hence the
    // subtraction: at 90 degrees a text goes straight up.
    const std::int32_t a = std::abs(static_cast<std::int32_t>(angle)) % 360;
    x += d * cosDeg(a);
    y -= d * sinDeg(a);
}

FloatingTextList& FloatingTextList::instance() {
    return singletons::Holder<FloatingTextList>::instance();
}

FloatingTextList* FloatingTextList::existing() {
    return singletons::Holder<FloatingTextList>::existing();
}

// The list obeys the hero's saved combat info option from the start.
FloatingTextList::FloatingTextList() : camera_(&Camera::instance()) {
    enabled = GameOptions::instance().combatInfoText;
}

FloatingTextList::~FloatingTextList() = default;

void FloatingTextList::add(const std::string& text, std::int32_t colour, std::int32_t kind,
                           std::int32_t x, std::int32_t y) {
    // The test precedes the new text, so the 51st still gets in. A refused text uses up neither a
    // random draw nor an id.
    if (texts_.size() > kMaxBeforeRefusal) return;
    auto t = std::make_unique<FloatingText>();
    t->colour = colour;
    t->kind = kind;
    t->x = x;
    t->y = y - startHeight(kind);
    const int draw = crt::rand();
    // A draw of 60 leaves 9 and gives 84 degrees, a little to the right of straight up.
    t->angle = draw % 51 + 75;
    t->speed = speedOf(kind);
    t->text = text;
    texts_[nextId_] = std::move(t);
    ++nextId_;
}

void FloatingTextList::update() {
    const std::int32_t ms = logictime::delta();
    // Ids are gathered first and erased after the loop, because erasing the current entry would
    // invalidate the iterator of the running loop.
    std::vector<std::int32_t> finished;
    for (auto& entry : texts_) {
        entry.second->advance(ms);
        if (entry.second->dead) finished.push_back(entry.first);
    }
    for (std::int32_t id : finished) texts_.erase(id);
}

std::vector<FloatingTextPlacement> FloatingTextList::placements(std::int32_t canvasWidth) const {
    std::vector<FloatingTextPlacement> out;
    if (!enabled) return out;
    for (const auto& entry : texts_) {
        const FloatingText& t = *entry.second;
        const std::int32_t sx = static_cast<std::int32_t>(t.x) - camera_->x;
        const std::int32_t sy = static_cast<std::int32_t>(t.y) - camera_->y;
        if (sx < 0 || sy < 0 || sx > canvasWidth || sy > kLowestRow) continue;
        // The placement points at the string inside the list, so it must be used before an update
        // or clear removes that text.
        out.push_back({sx, sy, t.colour, &t.text, shadeUnder(t.text, t.colour, sx, sy)});
    }
    return out;
}

void FloatingTextList::draw(RenderContext* context) {
    if (!context) return;
    for (const FloatingTextPlacement& p : placements(ScreenOffsets::canvasWidth)) {
        drawShade(float(p.shade.x), float(p.shade.y), float(p.shade.width), float(p.shade.height));
        const FloatingTextStyle style = floatingTextStyle(p.colour);
        if (style.mediumFont) {
            context->drawTextPlain(p.x, p.y, *p.text);
        } else {
            context->drawText(style.textColour, p.x, p.y, *p.text, true);
        }
    }
}

void FloatingTextList::clear() {
    texts_.clear();
}

const FloatingText* FloatingTextList::find(std::int32_t id) const {
    auto it = texts_.find(id);
    return it == texts_.end() ? nullptr : it->second.get();
}

InfoTextStore& InfoTextStore::instance() {
    return singletons::Holder<InfoTextStore>::instance();
}
