// The frame texture drawn piece by piece from the interface's own table of source rectangles:
// the HUD backdrop with its buttons, belt and sockets, the orb fills, the experience bar's
// frame, the docked panels' frame pieces and titles, the character sheet, the stash's tab row
// and digits and the shop's tabs, labels and icons.
#include "KitHudPicture.h"

#include <cstddef>
#include <string>

#include "KitCanvas.h"
#include "KitCharacterSheet.h"
#include "encoders/PngEncoder.h"
#include "panels/StashPanel.h"
#include "ui/FrameTexturePieces.h"
#include "ui/HudLayout.h"
#include "ui/PanelIds.h"

namespace datakit {
namespace {

namespace ft = frametexture;
using ft::Use;

Rect moved(const Rect& r, int dx, int dy) {
    return {r.x + dx, r.y + dy, r.width, r.height};
}

// The HUD backdrop's point of a HUD rectangle.
Rect onBackdrop(const Rect& hud) {
    return ft::hudBackdropPart(hud);
}

void drawBackdrop(KitCanvas& c, const Rect& r) {
    c.frame(r, kHudBackdropColour, 3);
    // The orb sockets, dark where an orb is empty, under the centres the fills are drawn at.
    c.disc(r.x + 82, r.y + 61, 56, kSocket);
    c.disc(r.x + 733, r.y + 61, 56, kSocket);
    // The chat lines and the info text show through their box.
    c.fill(onBackdrop({168, 390, 310, 80}), kClear);
    // The action button sockets.
    c.frame(onBackdrop(hud::element(hud::kPrimaryButton).rect), kSocket);
    c.frame(onBackdrop(hud::element(hud::kSecondaryButton).rect), kSocket);
}

const char* hudButtonText(int element) {
    switch (element) {
        case hud::kCharacterButton:
            return "CHAR";
        case hud::kSkillsButton:
            return "SKILLS";
        case hud::kInventoryButton:
            return "INV";
        case hud::kSpellBookButton:
            return "SPELLS";
        case hud::kAutomapButton:
            return "M";
        case hud::kQuestLogButton:
            return "Q";
        case hud::kCraftingButton:
            return "K";
        case hud::kMessageButton:
            return "E";
        case hud::kTeamButton:
            return "T";
        case hud::kMenuButton:
            return "ESC";
        default:
            return "G";
    }
}

Rgba hudButtonColour(int element) {
    static const Rgba kColours[] = {{120, 60, 40, 255}, {60, 100, 50, 255},  {110, 90, 30, 255},
                                    {50, 60, 120, 255}, {40, 100, 100, 255}, {100, 40, 100, 255},
                                    {90, 70, 40, 255},  {40, 80, 40, 255},   {80, 40, 40, 255},
                                    {70, 70, 70, 255},  {70, 70, 90, 255}};
    return kColours[(element - hud::kCharacterButton) % 11];
}

void drawHudButton(KitCanvas& c, int element) {
    // The whole button; the pressed look leaves out its last row.
    const Rect r = onBackdrop(hud::element(element).rect);
    c.frame(r, hudButtonColour(element));
    c.label(hudButtonText(element), r, r.height >= 20 ? 8 : 7);
}

void drawBelt(KitCanvas& c, const Rect& r) {
    c.frame(r, kStone);
    for (int p = 0; p < hud::kPocketsPerRow; ++p) {
        c.frame({r.x + 2 + 29 * p, r.y + 2, 29, 29}, kSocket, 1);
    }
}

void drawOrb(KitCanvas& c, const Rect& r, const Rgba& colour) {
    // Cut out bottom-up by the fill height: a disc in its rectangle.
    c.fill(r, kClear);
    c.disc(r.x + r.width / 2, r.y + 57, 56, colour);
}

void drawExperienceBar(KitCanvas& c, const Rect& r) {
    // The bar shows through the frame's middle.
    c.frame(r, kRim, 1);
    c.fill({r.x + 10, r.y + 2, r.width - 20, 4}, kClear);
}

void drawTitle(KitCanvas& c, int panelId, const Rect& r) {
    c.fill(r, kStone);
    c.label(panelTitleText(panelId), r, 9);
}

// The stash's tab row as the panel draws it at (5, 15): its buttons where the panel's
// rectangles are, the page arrows labelled; the numbers come from the digits.
void drawStashTabRow(KitCanvas& c, const Rect& r) {
    c.frame(r, kStone, 1);
    for (int b = StashPanel::kPreviousButton; b <= StashPanel::kNextButton; ++b) {
        const Rect button = moved(StashPanel::tabButtonRect(b), r.x - 5, r.y - 15);
        c.frame(button, {72, 62, 50, 255}, 2);
        if (b == StashPanel::kPreviousButton) c.label("<", button, 9);
        if (b == StashPanel::kNextButton) c.label(">", button, 9);
    }
}

void drawDigit(KitCanvas& c, int digit, const Rect& r) {
    c.fill(r, kClear);
    c.label(std::string(1, char('0' + digit)), r, 8);
}

void drawShopLabel(KitCanvas& c, int label, const Rect& r) {
    static const char* const kLabels[ft::kShopLabels] = {"ARMOUR", "WEAPONS", "OFFER", "OTHER"};
    c.fill(r, kClear);
    c.label(kLabels[label], r, 7);
}

void drawShopIcon(KitCanvas& c, int icon, const Rect& r) {
    static const char* const kIcons[ft::kShopIcons] = {"FIX", "CHG", "BUY", "SELL"};
    const bool pressed = icon >= ft::kShopIcons;
    c.frame(r, pressed ? Rgba{40, 50, 40, 255} : Rgba{60, 90, 60, 255}, 2, pressed);
    c.label(kIcons[icon % ft::kShopIcons], moved(r, pressed ? 1 : 0, pressed ? 1 : 0), 7);
}

void drawPiece(KitCanvas& c, const ft::Piece& p) {
    const Rect& r = p.source;
    switch (p.use) {
        case Use::LifeOrb:
            return drawOrb(c, r, kLifeOrbColour);
        case Use::ManaOrb:
            return drawOrb(c, r, kManaOrbColour);
        case Use::ExperienceBar:
            return drawExperienceBar(c, r);
        case Use::HudBackdrop:
            return drawBackdrop(c, r);
        case Use::HudButton:
            return drawHudButton(c, p.number);
        case Use::Belt:
            return drawBelt(c, r);
        case Use::DockTop:
            return c.frame(r, kStone, 3);
        case Use::DockBottom:
            return c.frame(r, kStone, 3);
        case Use::CloseButton:
            c.frame(r, {110, 40, 40, 255});
            return c.label("CLOSE", r, 9);
        case Use::Title:
            return drawTitle(c, p.number, r);
        case Use::CharacterTab:
            return drawCharacterTab(c, p.number, r);
        case Use::CharacterPage:
            return drawCharacterPage(c, p.number, r);
        case Use::StashTabRow:
            return drawStashTabRow(c, r);
        case Use::StashPressedButton:
            return c.frame(r, {50, 42, 34, 255}, 2, true);
        case Use::StashDigit:
            return drawDigit(c, p.number, r);
        case Use::ShopTab:
            return c.frame(r, p.number ? Rgba{150, 120, 70, 255} : Rgba{90, 76, 56, 255}, 2);
        case Use::ShopLabel:
            return drawShopLabel(c, p.number, r);
        case Use::ShopIcon:
            return drawShopIcon(c, p.number, r);
    }
}

}  // namespace

const char* panelTitleText(int panelId) {
    switch (panelId) {
        case kQuestLogPanel:
            return "QUESTS";
        case kCharacterPanel:
            return "CHARACTER";
        case kInventoryPanel:
            return "INVENTORY";
        case kSpellBookPanel:
            return "SPELLS";
        case kSkillPanel:
            return "SKILLS";
        case kCraftingPanel:
            return "CRAFTING";
        case kTeamPanel:
            return "TEAM";
        case kTradeStashPanel:
            return "TRADE STASH";
        case kPrivateStashPanel:
            return "PRIVATE STASH";
        case kShopPanel:
            return "SHOP";
        case kWaypointPanel:
            return "WAYPOINTS";
        case kGameOptionsPanel:
            return "OPTIONS";
        default:
            return "";
    }
}

FrameTexturePixels frameTexturePixels() {
    KitCanvas canvas(kHudPictureWidth, kHudPictureHeight);
    const std::vector<ft::Piece>& pieces = ft::pieces();
    // A piece is drawn before the parts of it, which then show over it.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].partOf >= 0) continue;
        canvas.setPiece(std::int16_t(i));
        drawPiece(canvas, pieces[i]);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].partOf < 0) continue;
        canvas.setPiece(std::int16_t(i));
        drawPiece(canvas, pieces[i]);
    }
    return {canvas.takePixels(), canvas.takeOwners()};
}

std::vector<std::uint8_t> hudFramePixels() {
    return frameTexturePixels().rgba;
}

std::vector<std::uint8_t> hudFramePicture() {
    return encoders::encodePng(kHudPictureWidth, kHudPictureHeight, encoders::PngColour::Rgba,
                               hudFramePixels());
}

}  // namespace datakit
