// The HUD's drawing: backdrop, orbs, action buttons, level-up button, durability warnings,
// experience bar and pressed buttons; the belt over the docked panels; the alpha mask.
#include <cmath>
#include <cstdio>

#include "gfx/DrawPrimitives.h"
#include "gfx/Image.h"
#include "gfx/ImageSheet.h"
#include "gfx/NamedColors.h"
#include "gfx/RenderContext.h"
#include "gfx/WriteMask.h"
#include "ui/Console.h"
#include "ui/FrameTexturePieces.h"
#include "ui/HudLayout.h"
#include "ui/HudPanel.h"
#include "ui/PanelPopups.h"
#include "world/assets/InterfaceGraphics.h"
#include "world/assets/InterfacePictureTable.h"

namespace {

// Draws the HUD in three separate passes: render for the body, renderOverlay for the belt, and
// renderMask for the alpha channel alone. render fetches the pictures on first use, and the other
// two draw nothing until the frame texture is there. Positions come from the rectangles in
// HudLayout plus the panel's origin, and values are read afresh from world_ on each call. Draw
// colour, texture tint and write mask are shared state, so code that changes one puts it back
// before later drawing.
constexpr Color kBarGrey{0.612f, 0.612f, 0.612f, 1.0f};
constexpr Color kUsableTint{0.075f, 0.075f, 0.682f, 0.118f};
constexpr Color kUnusableTint{0.682f, 0.075f, 0.075f, 0.118f};
// Numbered button textures: frames 1 and 2 of the character panel's buttons, 41 x 22.
constexpr int kLevelUpButton = 26;
constexpr int kLevelUpHotButton = 27;
// Side of the tinted square and of the item popup's anchor, so both cover the same pixels.
constexpr int kPocketSquare = 29;
constexpr int kPocketNumberColour = 4;

// The main hand's warning frame by the item kind of the weapon.

}  // namespace

// Draws each orb from the bottom up. render passes lit as true, the alpha pass as false.
void HudPanel::drawOrbs(bool lit) {
    struct Orb {
        double value, maximum;
        Rect source;
        int screenX;
    };
    const Orb orbs[] = {
        {world_->life(), world_->maxLife(), frametexture::kLifeOrb, originX() - 78},
        {world_->mana(), world_->maxMana(), frametexture::kManaOrb, originX() + 573}};
    for (const Orb& orb : orbs) {
        const std::int32_t fill = hud::orbFill(orb.value, orb.maximum);
        // An empty orb has no rows to copy.
        if (fill < 1) continue;
        // Screen top and source top move down together as the orb empties, so the lower edge stays
        // at 451. A fill of 115 starts at 336 below the origin; a fill of 40 starts at 411 and
        // copies only the source's last 40 rows.
        frameTexture_->drawRegion(0, orb.screenX, originY() + 451 - fill, orb.source.x,
                                  orb.source.y + orb.source.height - fill, orb.source.width, fill,
                                  lit);
    }
}

void HudPanel::drawActionButton(RenderContext* context, int side) {
    const ActionButtonLook look = world_->actionButton(side);
    // An empty quick slot draws neither frame nor label.
    if (!look.present) return;
    const Rect& rect = hud::element(side == 0 ? hud::kPrimaryButton : hud::kSecondaryButton).rect;
    const std::int32_t x = originX() + rect.x;
    const std::int32_t y = originY() + rect.y;
    drawFramedIcon(context, hud::actionFrameKind(look), true, look.icon, look.iconColour, x, y);
    // Called even when no cooldown runs, because this call also carries the hotkey label; a
    // negative remainder is passed as 0.
    drawCooldown(context, hud::actionHotkey(look), 47, look.cooldownMs > 0 ? look.cooldownMs : 0,
                 x + 5, y + 4);
}

void HudPanel::drawDurabilityWarnings() {
    // The sheet can be missing even when the frame texture has loaded.
    if (!durabilityIcons_) return;
    // Added to each place's x: an origin x of 80 shifts the icons by 160. The y values are screen
    // values and get no origin added.
    const std::int32_t right = 2 * originX();
    for (const hud::WarningPlace& w : hud::warningPlaces(world_->mainHandKind())) {
        const std::int32_t level = world_->durabilityWarning(w.piece);
        if (level == 0) continue;
        const int frame = hud::warningFrame(w, level);
        if (w.piece == HudWorld::kBeltPiece) {
            // The belt's icon is drawn from its sixth row, 26 rows high.
            durabilityIcons_->drawFramePart(frame, right + w.x, w.y, 0, 6, 32, 26, false);
        } else {
            durabilityIcons_->drawFrame(frame, right + w.x, w.y, false);
        }
    }
}

// Shared by render and renderMask, so the alpha pass covers exactly the backdrop's place.
void HudPanel::drawBackdrop() {
    namespace ft = frametexture;
    frameTexture_->drawRegion(0, originX() + ft::kHudBackdropScreenX,
                              originY() + ft::kHudBackdropScreenY, ft::kHudBackdrop.x,
                              ft::kHudBackdrop.y, ft::kHudBackdrop.width, ft::kHudBackdrop.height,
                              false);
}

void HudPanel::drawExperienceBar() {
    const Rect& bar = hud::element(hud::kExperienceBar).rect;
    const std::int32_t x = originX() + bar.x;
    const std::int32_t y = originY() + bar.y;
    const double fraction = hud::experienceFraction(world_->experience(), world_->level());
    // The whole track is painted black first, then the filled part in grey over it, and last the
    // frame piece on top of both.
    applyColor(colorBlack);
    drawFilledRect(x + 10, y + 2, hud::kExperienceBarWidth, 4);
    // Rounds down to whole pixels: a fraction of 0.5 gives 146.5 and draws 146, while 0.003 gives
    // 0.879 and draws nothing.
    const auto filled = static_cast<std::int32_t>(std::trunc(fraction * hud::kExperienceBarWidth));
    if (filled > 0) {
        applyColor(kBarGrey);
        drawFilledRect(x + 10, y + 2, filled, 4);
    }
    resetColor();
    frameTexture_->drawRegion(0, x, y, frametexture::kExperienceBarX, frametexture::kExperienceBarY,
                              bar.width, bar.height, false);
}

void HudPanel::render(RenderContext* context) {
    // Pictures are fetched at the first draw. If the frame texture is missing the method gives up
    // for this frame and tries again on the next.
    if (!frameTexture_) {
        InterfaceGraphics& set = loadGraphics();
        frameTexture_ = set.textureForSlot(kFramePicture);
        levelUpImage_ = set.button(kLevelUpButton);
        levelUpHotImage_ = set.button(kLevelUpHotButton);
        durabilityIcons_ = set.sheet(interfacepictures::kDurabilityIcons);
        if (!frameTexture_) return;
    }
    const std::int32_t ox = originX();
    const std::int32_t oy = originY();
    // Behind the chat lines; the console draws its lines over it.
    applyColor(colorBlack);
    drawFilledRect(ox + 168, oy + 390, 310, 80);
    resetColor();
    if (context) {
        // Sets the entry's place again before drawing it, so it follows the HUD's current origin.
        console_->setEntryOrigin(ox, oy);
        if (console_->entryActive()) console_->drawEntry(*context);
        console_->drawLines(*context);
    }

    // The backdrop comes after the chat lines and before the orbs and buttons, which must lie on
    // top of it.
    drawBackdrop();
    drawOrbs(true);
    drawActionButton(context, 0);
    drawActionButton(context, 1);
    // The same test decides presses and hovering, so the button reacts only while it is drawn.
    if (levelUpShown()) {
        Image* picture = hoveredElement == hud::kLevelUpButton ? levelUpHotImage_ : levelUpImage_;
        const Rect& r = hud::element(hud::kLevelUpButton).rect;
        if (picture) picture->draw(ox + r.x, oy + r.y, false);
    }
    infoText_->render(context);
    drawDurabilityWarnings();
    drawExperienceBar();
    if (hoveredElement >= hud::kCharacterButton && hoveredElement <= hud::kOptionsButton) {
        const Rect& r = hud::element(hoveredElement).rect;
        const std::int32_t x = ox + r.x;
        const std::int32_t y = oy + r.y;
        // Gives the pushed-in look: a black line on the top row, then the button's own piece of
        // backdrop, greyed and one pixel lower. It is one row shorter too, so a button 20 high
        // gets 19 rows and keeps its bottom edge.
        applyColor(colorBlack);
        drawFilledRect(x, y, r.width, 1);
        resetColor();
        frameTexture_->setTint(colorPressedGrey);
        const Rect source = frametexture::hudBackdropPart(r);
        frameTexture_->drawRegion(0, x, y + 1, source.x, source.y, source.width, source.height - 1,
                                  false);
        // The backdrop, orbs, bar and belt use this same texture and would be greyed too if the
        // tint stayed on.
        frameTexture_->clearColours();
        resetColor();
    }
}

void HudPanel::renderOverlay(RenderContext* context) {
    if (!frameTexture_) return;
    const std::int32_t ox = originX();
    const std::int32_t oy = originY();
    // Read once, so the strips and the alpha rectangle below agree on the number of rows.
    const int rows = beltRows();
    for (int row = 0; row < rows; ++row) {
        // The strip lies under the row's pockets: their rectangle moved to the screen.
        const Rect first = hud::pocketRect(row, 0);
        const Rect& belt = frametexture::kBelt;
        frameTexture_->drawRegion(0, ox + first.x - 2, oy + first.y - 2, belt.x, belt.y, belt.width,
                                  belt.height, false);
        for (int pocket = 0; pocket < hud::kPocketsPerRow; ++pocket) {
            // The layout's numbering: row 1, pocket 2 is index 7.
            const int index = hud::kPocketsPerRow * row + pocket;
            const ITM_BASE* item = world_->beltItem(index);
            // An empty pocket shows only the strip, without tint, number or popup.
            if (!item) continue;
            const Rect r = hud::pocketRect(row, pocket);
            const std::int32_t x = ox + r.x;
            const std::int32_t y = oy + r.y;
            // The tint goes down before the icon, so it colours the pocket's ground and not the
            // item.
            applyColor(world_->meetsRequirements(*item) ? kUsableTint : kUnusableTint);
            drawFilledRect(x, y, kPocketSquare, kPocketSquare);
            resetColor();
            world_->drawItemIcon(context, *item, x, y, index == hoveredElement);
            // Only the bottom row has keys, so only its pockets are numbered, 1 to 5. The buffer
            // holds any 32-bit value with its sign and terminator.
            if (row == 0 && context) {
                char number[12];
                std::snprintf(number, sizeof number, "%i", pocket + 1);
                context->drawText(static_cast<TextColor>(kPocketNumberColour), x + 1, y + 1, number,
                                  false);
            }
            if (index == hoveredElement) {
                // Nothing is drawn here: the request is left in the shared state for the item
                // popup step that HudView runs later in the same frame.
                ItemPopupState& popup = ItemPopupState::current();
                popup.item = item;
                popup.anchor = Rect{x, y, kPocketSquare, kPocketSquare};
                popup.ownerPanelId = kHudPanel;
            }
        }
    }
    writemask::alphaOnly();
    const Rect top = hud::pocketRect(rows - 1, 0);
    const Rect bottom = hud::pocketRect(0, 0);
    // One rectangle covers all rows, from 2 pixels above the top row to 29 below the bottom row's
    // upper edge, the end of its squares. With a single row that is 31 high.
    drawAlphaRect(ox + top.x - 2, oy + top.y - 2, 148, bottom.y - top.y + 31);
    // Without this, everything drawn afterwards would reach the alpha channel only.
    writemask::all();
}

// Repeats the backdrop and the orbs at their current fill with colour writes off, so only alpha
// changes.
void HudPanel::renderMask(RenderContext*) {
    if (!frameTexture_) return;
    writemask::alphaOnly();
    drawBackdrop();
    drawOrbs(false);
    writemask::all();
}
