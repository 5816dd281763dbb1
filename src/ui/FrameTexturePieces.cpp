// The table of the frame texture's pieces, built from the constants the drawing code reads.
#include "ui/FrameTexturePieces.h"

#include "ui/HudLayout.h"
#include "ui/PanelDrawing.h"
#include "ui/PanelIds.h"

namespace frametexture {
namespace {

std::vector<Piece> buildPieces() {
    std::vector<Piece> list;
    // Gives back the new piece's index, which later pieces pass as partOf; a whole must therefore
    // be added before its parts.
    auto add = [&](Use use, std::int32_t number, const Rect& source, std::int32_t partOf = -1) {
        list.push_back({use, number, source, partOf});
        return std::int32_t(list.size()) - 1;
    };
    add(Use::LifeOrb, 0, kLifeOrb);
    add(Use::ManaOrb, 0, kManaOrb);
    // The bar's size comes from the HUD layout and only its corner from the texture constants, so
    // a resized HUD bar changes the piece too.
    const Rect& bar = hud::element(hud::kExperienceBar).rect;
    add(Use::ExperienceBar, 0, {kExperienceBarX, kExperienceBarY, bar.width, bar.height});
    const std::int32_t backdrop = add(Use::HudBackdrop, 0, kHudBackdrop);
    // A pressed HUD button is its own part of the backdrop one row shorter.
    for (int e = hud::kCharacterButton; e <= hud::kOptionsButton; ++e) {
        // An element at HUD point (100, 400) is cut from (292, 432) of the texture.
        Rect part = hudBackdropPart(hud::element(e).rect);
        part.height -= 1;
        add(Use::HudButton, e, part, backdrop);
    }
    add(Use::Belt, 0, kBelt, backdrop);
    add(Use::DockTop, 0, kDockTop);
    const std::int32_t bottom = add(Use::DockBottom, 0, kDockBottom);
    add(Use::CloseButton, 0, kCloseButton, bottom);
    for (std::int32_t id = 0; id < kNoPanel; ++id) {
        const Rect title = paneldrawing::panelTitle(id);
        // A panel with no title width gets no entry, so pieceIndex answers -1 for its title.
        if (title.width > 0) add(Use::Title, id, title);
    }
    for (std::int32_t page = 0; page < kCharacterPages; ++page) {
        add(Use::CharacterTab, page, characterTab(page));
        add(Use::CharacterPage, page, kCharacterPageSources[page]);
    }
    add(Use::StashTabRow, 0, kStashTabRow);
    add(Use::StashPressedButton, 0, kStashPressedButton);
    for (std::int32_t digit = 0; digit < 10; ++digit)
        add(Use::StashDigit, digit, stashDigit(digit));
    add(Use::ShopTab, 0, shopTab(false));
    add(Use::ShopTab, 1, shopTab(true));
    for (std::int32_t label = 0; label < kShopLabels; ++label) {
        add(Use::ShopLabel, label, shopLabel(label));
    }
    for (std::int32_t icon = 0; icon < 2 * kShopIcons; ++icon) {
        // The first four numbers are the plain icons and the next four the same icons pressed: 5
        // gives icon 1 pressed, cut at x = 33 * 5 = 165.
        add(Use::ShopIcon, icon, shopIcon(icon % kShopIcons, icon >= kShopIcons));
    }
    return list;
}

}  // namespace

// Built on the first call and never changed afterwards, so indices and references into the table
// stay good.
const std::vector<Piece>& pieces() {
    static const std::vector<Piece> list = buildPieces();
    return list;
}

// A linear search for the first match of both use and number; the default number 0 suits uses that
// have a single piece.
std::int32_t pieceIndex(Use use, std::int32_t number) {
    const std::vector<Piece>& list = pieces();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].use == use && list[i].number == number) return std::int32_t(i);
    }
    return -1;
}

}  // namespace frametexture
