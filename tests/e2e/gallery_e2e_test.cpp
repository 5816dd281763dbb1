// The real program on the data kit, every panel and dialog opened once and kept as a picture in
// the build's gallery folder for people to look at. A new warrior sees the crafting panel's
// message; saved with the anvil's quest done, two waypoints found and the map of the stars in
// his backpack, he opens the character sheet's four pages, the skill, ability, crafting, quest,
// option, pause, team, inventory and spell book panels, the star map, the game menu with its
// sound and video pages, both stashes, the waypoints, a town person's dialog and his shop.
// Each picture is checked where the kit's pieces show: the panel's title and pages at their
// places, and nothing of the HUD's own pictures inside the panel; the spell book shows each of
// its first page's spells in an icon of its own, the ability popups icons of several colours.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "CarryRun.h"
#include "Waits.h"
#include "combat/SpellTable.h"
#include "hero/ItemGrid.h"
#include "hero/WaypointList.h"
#include "items/QuestItem.h"
#include "mkdata/KitAbilityIcons.h"
#include "mkdata/KitBackdrops.h"
#include "mkdata/KitHudPicture.h"
#include "mkdata/KitPictures.h"
#include "mkdata/KitSpellBookTabs.h"
#include "panels/CraftingPanel.h"
#include "panels/GameOptionsPanel.h"
#include "panels/ShopPanel.h"
#include "panels/SpellBookPanel.h"
#include "panels/StashPanel.h"
#include "panels/WaypointPanel.h"
#include "support/KeptPicture.h"
#include "support/TextReading.h"
#include "ui/CharacterPanel.h"
#include "ui/FrameTexturePieces.h"
#include "ui/PanelDrawing.h"
#include "ui/PanelIds.h"

namespace {

using e2e::Cell;
using e2e::kDockY;
using e2e::kLeftDockX;
namespace ft = frametexture;

// The right dock's panels draw 320 pixels right of its origin.
constexpr int kRightPanelX = e2e::kDockX + 320;
constexpr int kFrameTopY = 37;
constexpr int kTitleY = 42;
// The town's stashes, where the town builder puts them.
constexpr Cell kTradeStash{107, 104};
constexpr Cell kPrivateStash{112, 100};
constexpr const char* kBlacksmith = "TOWNER: VADUDIRE THE BLACKSMITH stands";
// The waypoints of levels 2 and 3 in the list.
constexpr int kFoundWaypoints[] = {1, 2};
// A picture shows when this share of its points shows as the kit drew it.
constexpr double kShown = 0.9;
constexpr int kShowsMs = 10000;

std::string galleryFolder() {
    return std::string(KORVANTH_TOOLS_DIR) + "/gallery";
}

// The kit's frame texture and backdrops as the game shows them.
const datakit::FrameTexturePixels& frameTexture() {
    static const datakit::FrameTexturePixels texture = datakit::frameTexturePixels();
    return texture;
}

datakit::Rgba frameTexel(int x, int y) {
    const std::uint8_t* t =
        &frameTexture().rgba[(std::size_t(y) * datakit::kHudPictureWidth + std::size_t(x)) * 4];
    return {t[0], t[1], t[2], t[3]};
}

datakit::Rgb rgbOf(const datakit::Rgba& c) {
    return {c[0], c[1], c[2]};
}

bool inAny(const std::vector<Rect>& rects, int x, int y) {
    for (const Rect& r : rects)
        if (r.contains(x, y)) return true;
    return false;
}

class GalleryRunTest : public e2e::CarryRun {
  protected:
    // A capture of the window with its canvas points.
    struct Shot {
        std::unique_ptr<e2e::WindowCapture> capture;
        datakit::Rgb at(int x, int y) const { return capture->at(x, y); }
    };
    Shot shot() const { return {std::make_unique<e2e::WindowCapture>(display->get(), window)}; }

    // The share of a frame-texture piece's opaque texels (its label ink alone, with
    // inkOnly) that the window shows at canvas point (x, y); the points in skip (piece
    // coordinates) are left out.
    static double pieceShown(const Shot& s, const Rect& source, int x, int y,
                             const std::vector<Rect>& skip = {}, bool inkOnly = false) {
        int all = 0, shown = 0;
        for (int j = 0; j < source.height; ++j) {
            for (int i = 0; i < source.width; ++i) {
                const datakit::Rgba texel = frameTexel(source.x + i, source.y + j);
                if (texel[3] != 255 || inAny(skip, i, j)) continue;
                if (inkOnly && texel != datakit::kLabel) continue;
                ++all;
                shown += e2e::nearColour(s.at(x + i, y + j), rgbOf(texel));
            }
        }
        return all == 0 ? 0.0 : double(shown) / all;
    }
    // The same for a designed backdrop drawn at (x, y), over the rectangle `part` of it.
    static double backdropShown(const Shot& s, int picture, const Rect& part, int x, int y,
                                const std::vector<Rect>& skip = {}) {
        static std::map<int, encoders::IndexedImage> designs;
        auto found = designs.find(picture);
        if (found == designs.end()) {
            found = designs.emplace(picture, datakit::designedBackdrop(picture, 320, 352)).first;
        }
        const encoders::IndexedImage& image = found->second;
        int all = 0, shown = 0;
        for (int j = part.y; j < part.y + part.height; ++j) {
            for (int i = part.x; i < part.x + part.width; ++i) {
                const std::uint16_t index = image.at(i, j);
                if (index == encoders::kTransparentPixel || inAny(skip, i, j)) continue;
                ++all;
                shown += e2e::nearColour(s.at(x + i, y + j), datakit::generalPaletteColour(index));
            }
        }
        return all == 0 ? 0.0 : double(shown) / all;
    }
    // The same for an indexed picture drawn at (x, y), from its column `fromX` on.
    static double indexedShown(const Shot& s, const encoders::IndexedImage& image, int x, int y,
                               int fromX = 0) {
        int all = 0, shown = 0;
        for (int j = 0; j < image.height; ++j) {
            for (int i = fromX; i < image.width; ++i) {
                const std::uint16_t index = image.at(i, j);
                if (index == encoders::kTransparentPixel) continue;
                ++all;
                shown += e2e::nearColour(s.at(x + i, y + j), datakit::generalPaletteColour(index));
            }
        }
        return all == 0 ? 0.0 : double(shown) / all;
    }
    // The share of a spell's icon of the small atlas (its opaque texels) that the window shows
    // at canvas point (x, y); the spells' tint leaves the icons' colours as they are.
    static double spellIconShown(const Shot& s, int spellId, int x, int y) {
        static const datakit::AtlasPixels atlas = datakit::abilityIconAtlas(false);
        const Rect r = paneldrawing::iconRect(false, spellInfo(spellId)->icon);
        int all = 0, shown = 0;
        for (int j = 0; j < r.height; ++j) {
            for (int i = 0; i < r.width; ++i) {
                const std::uint8_t* t =
                    &atlas.rgba[(std::size_t(r.y + j) * std::size_t(atlas.width) +
                                 std::size_t(r.x + i)) *
                                4];
                if (t[3] != 255) continue;
                ++all;
                shown += e2e::nearColour(s.at(x + i, y + j), {t[0], t[1], t[2]});
            }
        }
        return all == 0 ? 0.0 : double(shown) / all;
    }
    // How many of the spell elements' and skill kinds' icon colours cover a spot of a rectangle
    // of the canvas.
    static int iconGroundsIn(const Shot& s, const Rect& r) {
        std::vector<datakit::Rgba> grounds;
        for (auto e : {datakit::SpellElement::Fire, datakit::SpellElement::Lightning,
                       datakit::SpellElement::Cold, datakit::SpellElement::Arcane,
                       datakit::SpellElement::Healing, datakit::SpellElement::Blood})
            grounds.push_back(datakit::elementColour(e));
        for (auto k : {datakit::SkillKind::Combat, datakit::SkillKind::TimedBenefit,
                       datakit::SkillKind::Utility})
            grounds.push_back(datakit::skillKindColour(k));
        int shown = 0;
        for (const datakit::Rgba& ground : grounds) {
            int points = 0;
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x) points += s.at(x, y) == rgbOf(ground);
            shown += points >= 200;
        }
        return shown;
    }
    // The points of the HUD's orbs and backdrop colours inside a rectangle of the canvas: the
    // pictures the kit draws nowhere but on the HUD.
    static int hudColoursIn(const Shot& s, const Rect& r) {
        int n = 0;
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                const datakit::Rgb c = s.at(x, y);
                for (const datakit::Rgba& hud : {datakit::kLifeOrbColour, datakit::kManaOrbColour,
                                                 datakit::kHudBackdropColour}) {
                    n += c == rgbOf(hud);
                }
            }
        }
        return n;
    }
    // The share of a docked panel's title piece shown where its frame puts it, in either dock.
    static double titleShown(const Shot& s, int panelId) {
        const Rect title = paneldrawing::panelTitle(panelId);
        double best = 0;
        for (int frameX : {kLeftDockX, kRightPanelX}) {
            const int x = frameX + Panel::kDockWidth / 2 - 2 - title.width / 2;
            best = std::max(best, pieceShown(s, title, x, kTitleY));
        }
        return best;
    }
    static bool dockTopShown(const Shot& s) {
        return pieceShown(s, ft::kDockTop, kLeftDockX, kFrameTopY) >= kShown ||
               pieceShown(s, ft::kDockTop, kRightPanelX, kFrameTopY) >= kShown;
    }

    // Waits until the window passes the check, then keeps it as name.png in the gallery; a
    // failure (with what the check saw last) when it does not in time.
    void picture(const std::string& name, const std::function<std::string(const Shot&)>& check) {
        std::string failure = "no capture";
        e2e::waitUntil(
            [&] {
                const Shot s = shot();
                if (!s.capture->valid()) return false;
                failure = check(s);
                return failure.empty();
            },
            kShowsMs, name + " to pass its check", [&] { return failure; });
        save(name);
        EXPECT_EQ(failure, "") << name;
    }
    void save(const std::string& name) const {
        const Shot s = shot();
        ASSERT_TRUE(testsupport::keepPng(galleryFolder(), name, s.capture->width(),
                                         s.capture->height(), s.capture->rgba()))
            << galleryFolder();
    }

    // A check that the panel's title and the frame's top show, and nothing of the HUD's
    // pictures inside the panel's rectangle (at x, the dock's y).
    static std::function<std::string(const Shot&)> dockedPanel(int panelId, int x) {
        return [panelId, x](const Shot& s) -> std::string {
            if (!dockTopShown(s)) return "no docked frame";
            const double title = titleShown(s, panelId);
            if (title < kShown) return "title shown " + std::to_string(title);
            const int hud = hudColoursIn(s, {x, kDockY, Panel::kDockWidth, Panel::kDockHeight});
            if (hud > 0) return std::to_string(hud) + " points of the HUD's pictures in the panel";
            return "";
        };
    }
    // A check that the window differs from `before` in a rectangle and shows nothing of the
    // HUD's pictures there.
    std::function<std::string(const Shot&)> changedIn(const Rect& r,
                                                      std::vector<datakit::Rgb> before) const {
        return [r, before](const Shot& s) -> std::string {
            int changed = 0, all = 0;
            for (int y = r.y; y < r.y + r.height; y += 4) {
                for (int x = r.x; x < r.x + r.width; x += 4, ++all) {
                    changed += !e2e::nearColour(s.at(x, y), before[std::size_t(all)]);
                }
            }
            if (changed < all / 50) return "nothing new in the rectangle";
            const int hud = hudColoursIn(s, r);
            if (hud > 0) return std::to_string(hud) + " points of the HUD's pictures";
            return "";
        };
    }
    std::vector<datakit::Rgb> colours(const Rect& r) const {
        const Shot s = shot();
        std::vector<datakit::Rgb> list;
        for (int y = r.y; y < r.y + r.height; y += 4)
            for (int x = r.x; x < r.x + r.width; x += 4) list.push_back(s.at(x, y));
        return list;
    }

    // A key that opens something, its picture, and the key again to close it.
    void toggled(const std::string& keyName, const std::string& name,
                 const std::function<std::string(const Shot&)>& check) {
        key(keyName);
        picture(name, check);
        ASSERT_TRUE(pressFor(keyName, " closes.")) << log();
    }

    // The character sheet's page: its backdrop outside the value cells, its tab and title.
    static std::function<std::string(const Shot&)> characterPage(int page) {
        return [page](const Shot& s) -> std::string {
            std::vector<Rect> cells;
            for (int n = CharacterPanel::kNameCell; n < CharacterPanel::kCellCount; ++n) {
                const CharacterPanel::Cell& c = CharacterPanel::cell(n);
                cells.push_back({c.x - 1, c.y - 1, c.width + 2, c.height + 2});
            }
            const double backdrop =
                pieceShown(s, ft::kCharacterPageSources[page], kLeftDockX, kDockY, cells);
            if (backdrop < kShown) return "page shown " + std::to_string(backdrop);
            const double ink =
                pieceShown(s, ft::kCharacterPageSources[page], kLeftDockX, kDockY, cells, true);
            if (ink < kShown) return "page's names shown " + std::to_string(ink);
            const CharacterPanel::Cell& tab =
                CharacterPanel::cell(CharacterPanel::kFirstTabCell + page);
            const double tabShown =
                pieceShown(s, ft::characterTab(page), kLeftDockX + tab.x - 1, kDockY + tab.y - 1);
            if (tabShown < kShown) return "tab shown " + std::to_string(tabShown);
            return dockedPanel(kCharacterPanel, kLeftDockX)(s);
        };
    }

    // The warrior's save made ready: the anvil's quest done (crafting opens), two waypoints found,
    // the spells of the book's first page known and the map of the stars in his backpack.
    bool prepare(ByteBuffer& file) {
        for (int spell = 0; spell < SpellBookPanel::kSlotsPerPage; ++spell) {
            file.setCursor(savelayout::sectionOffset(savelayout::kSpellLevelSection) +
                           4 * std::uint32_t(spell));
            file.writeInt32(1);
        }
        QuestLog quests;
        quests.load(file);
        quests.quests[0][CraftingPanel::kAnvilQuest].state = QuestLog::kDone;
        quests.save(file);
        WaypointList waypoints;
        waypoints.load(file);
        for (int w : kFoundWaypoints) waypoints.found[0][std::size_t(w)] = true;
        waypoints.save(file);
        const std::uint32_t at = savelayout::sectionOffset(savelayout::kBackpackSection);
        ItemGrid backpack(4, 10);
        ItemGrid::loadFromBuffer(backpack, file, at);
        std::unique_ptr<ITM_BASE> map =
            std::make_unique<QuestItem>(QuestItem::kMapOfTheStars, ITM_BASE::kPlacedCarried);
        if (!backpack.findFreeSpot(*map, starMapCell_) || !backpack.placeItem(map, starMapCell_))
            return false;
        ItemGrid::saveToBuffer(backpack, file, at);
        return true;
    }

    // From beside a thing of the town a click on it; false when the log does not say so.
    bool clickThing(Cell at, Cell thing, const std::string& says) {
        const int before = e2e::countOf(log(), says);
        clickCell(at, thing, 16);
        return waitForLog(says, before + 1, 10000);
    }

    // The CLOSE buttons of both docks: the world takes no click while a stash is open.
    void closeDocks() {
        for (int frameX : {kLeftDockX, kRightPanelX}) {
            clickAt(frameX + 125 + 36, 416 + 10);
        }
        moveTo(790, 590);
    }

    GridCell starMapCell_{};
};

TEST_F(GalleryRunTest, EveryPanelAndDialogShowsItsPieces) {
    // Last run's pictures go; the folders of other runs' pictures stay.
    std::error_code ignored;
    for (const auto& old : std::filesystem::directory_iterator(galleryFolder(), ignored))
        if (old.is_regular_file()) std::filesystem::remove(old.path(), ignored);
    const Rect canvas{0, 0, 800, 600};

    // A new warrior: crafting is not yet open to him, K says so.
    savedHeroChanged(
        0, [&](ByteBuffer& file) { return prepare(file); }, 0,
        [&] {
            endGreetingHelp();
            ASSERT_FALSE(HasFatalFailure());
            const Rect box{200, 150, 400, 250};
            const std::vector<datakit::Rgb> before = colours(box);
            key("k");
            picture("crafting-not-yet", changedIn(box, before));
        });
    if (HasFatalFailure()) return;

    // The character sheet's four pages through its tabs.
    key("c");
    picture("character-general", characterPage(0));
    for (int page = 1; page < CharacterPanel::kPageCount; ++page) {
        const CharacterPanel::Cell& tab =
            CharacterPanel::cell(CharacterPanel::kFirstTabCell + page);
        clickAt(kLeftDockX + tab.x + tab.width / 2, kDockY + tab.y + tab.height / 2);
        static const char* const kNames[] = {"", "character-offence", "character-defence",
                                             "character-magic"};
        picture(kNames[page], characterPage(page));
    }
    moveTo(790, 590);
    ASSERT_TRUE(pressFor("c", panelLine(kCharacterPanel, false))) << log();

    toggled("f", "skills", dockedPanel(kSkillPanel, kLeftDockX));
    toggled("k", "crafting", dockedPanel(kCraftingPanel, kLeftDockX));
    toggled("q", "quests", dockedPanel(kQuestLogPanel, kLeftDockX));
    // Every option's line reads on the panel, those that are off (light red) as well.
    toggled("g", "game-options", [](const Shot& s) -> std::string {
        const std::string docked = dockedPanel(kGameOptionsPanel, kLeftDockX)(s);
        if (!docked.empty()) return docked;
        const auto at = [&s](int px, int py) { return s.at(px, py); };
        for (int entry = 0; entry < 5; ++entry) {
            const Rect r = GameOptionsPanel::entryRect(entry);
            const std::string fault =
                testsupport::readText(at, {kRightPanelX + r.x, kDockY + r.y, r.width, 14})
                    .fault("option " + std::to_string(entry));
            if (!fault.empty()) return fault;
        }
        return "";
    });
    toggled("t", "team", dockedPanel(kTeamPanel, kLeftDockX));
    // The first page's seven spells, each in its own icon.
    toggled("b", "spell-book", [](const Shot& s) -> std::string {
        const std::string docked = dockedPanel(kSpellBookPanel, kRightPanelX)(s);
        if (!docked.empty()) return docked;
        for (int spell = 0; spell < SpellBookPanel::kSlotsPerPage; ++spell) {
            const Rect slot = SpellBookPanel::slotRect(spell);
            const int x = kRightPanelX - Panel::kDockWidth + slot.x + 1, y = kDockY + slot.y + 1;
            const double own = spellIconShown(s, spell, x, y);
            if (own < kShown)
                return "spell " + std::to_string(spell) + " shown " + std::to_string(own);
            for (int other = 0; other < SpellBookPanel::kSlotsPerPage; ++other) {
                // Spells of one element share the disc's colour: another's icon may match
                // at most points, but never at as many as the spell's own.
                if (other != spell && spellIconShown(s, other, x, y) >= own)
                    return "spell " + std::to_string(spell) + " shows spell " +
                           std::to_string(other) + "'s icon";
            }
        }
        return "";
    });
    // The book's tab strip inside its frame, the first page's tab selected over it.
    key("b");
    picture("spell-book-tabs", [](const Shot& s) -> std::string {
        const std::string docked = dockedPanel(kSpellBookPanel, kRightPanelX)(s);
        if (!docked.empty()) return docked;
        const Rect first = SpellBookPanel::tabRect(0);
        const int x = kRightPanelX - Panel::kDockWidth + first.x, y = kDockY + first.y;
        const double strip = indexedShown(s, datakit::spellBookTabStrip(), x, y, first.width);
        if (strip < kShown) return "tab strip shown " + std::to_string(strip);
        const double selected = indexedShown(s, datakit::spellBookSelectedTabs()[0], x, y);
        return selected >= kShown ? "" : "selected tab shown " + std::to_string(selected);
    });
    ASSERT_TRUE(pressFor("b", panelLine(kSpellBookPanel, false))) << log();
    // The ability popups rise beside their action buttons; the pause's words stand in the
    // middle.
    struct Popup {
        const char* key;
        const char* name;
        Rect area;
    };
    const Popup popups[] = {{"a", "ability-primary", {0, 250, 320, 200}},
                            {"s", "ability-secondary", {480, 250, 320, 200}},
                            {"p", "pause", {200, 180, 400, 100}}};
    for (const Popup& p : popups) {
        const auto changed = changedIn(p.area, colours(p.area));
        const bool ability = std::string(p.name) != "pause";
        toggled(p.key, p.name, [changed, ability, area = p.area](const Shot& s) -> std::string {
            const std::string failure = changed(s);
            if (!failure.empty() || !ability) return failure;
            // Skills and spells of three kinds or elements at least, each icon its own.
            const int grounds = iconGroundsIn(s, area);
            return grounds >= 3 ? "" : std::to_string(grounds) + " icon grounds shown";
        });
    }

    // The inventory; a right click on the map of the stars opens the star map.
    key("i");
    picture("inventory", [](const Shot& s) -> std::string {
        const std::string docked = dockedPanel(kInventoryPanel, kRightPanelX)(s);
        if (!docked.empty()) return docked;
        // The backpack's grid lines and the places' rims where no item covers them.
        const double shown = backdropShown(s, 9, {0, 0, 320, 352}, kRightPanelX, kDockY);
        return shown >= 0.6 ? "" : "backdrop shown " + std::to_string(shown);
    });
    // The places' names show whole below the places, the warrior's own kit worn in them.
    {
        const Shot s = shot();
        for (int place = 0; place < InventoryPanel::kPlaceCount; ++place) {
            const double name =
                backdropShown(s, 9, datakit::placeNameStrip(place), kRightPanelX, kDockY);
            EXPECT_GE(name, kShown) << "the name of place " << place;
        }
    }
    {
        const std::vector<datakit::Rgb> before = colours(canvas);
        const Rect cell = InventoryPanel::cellRect(starMapCell_.row, starMapCell_.column);
        moveTo(e2e::kDockX + cell.x + cell.width / 2, kDockY + cell.y + cell.height / 2);
        run("xdotool click 3");
        picture("star-map", changedIn({0, 0, 800, 352}, before));
        ASSERT_TRUE(pressFor("Escape", " closes.")) << log();
        moveTo(790, 590);
    }

    // The game menu with its sound and video pages.
    {
        const std::vector<datakit::Rgb> town = colours(canvas);
        key("Escape");
        picture("game-menu", changedIn(canvas, town));
        const std::vector<datakit::Rgb> menu = colours(canvas);
        key("Down");
        key("Return");
        picture("game-menu-sound", changedIn(canvas, menu));
        // The menu takes its keys in order: ESC shows the main page again, whose next entry
        // is the video page. Its picture is kept once the sound page has gone.
        const std::vector<datakit::Rgb> sound = colours(canvas);
        run(e2e::keysInOrder({"Escape", "Down", "Return"}));
        EXPECT_TRUE(e2e::waitUntil([&] { return changedIn(canvas, sound)(shot()).empty(); },
                                   kShowsMs, "the sound page to go"));
        picture("game-menu-video", changedIn(canvas, menu));
        run(e2e::keysInOrder({"Escape", "Escape"}));  // the main page, and the menu closes
        ASSERT_TRUE(waitForMenuShown(false, kShowsMs));
    }

    // The stashes, the waypoints, a town person and his shop.
    Cell at = lastCell("HERO: Player: enters level 0");
    at = walkBeside(at, kTradeStash, true);
    ASSERT_GE(at.x, 0);
    ASSERT_TRUE(
        clickThing(at, kTradeStash, "OBJECTS: The stash at 107,104 opens the trade stash."));
    auto stash = [](int panelId) {
        return [panelId](const Shot& s) -> std::string {
            const std::string docked = dockedPanel(panelId, kLeftDockX)(s);
            if (!docked.empty()) return docked;
            const Rect row = ft::kStashTabRow;
            const double arrows = pieceShown(s, row, kLeftDockX + 5, kDockY + 15, {}, true);
            if (arrows < kShown) return "tab row's arrows shown " + std::to_string(arrows);
            const double grid = backdropShown(s, StashPanel::kBackgroundPicture, {0, 47, 320, 300},
                                              kLeftDockX, kDockY);
            return grid >= kShown ? "" : "stash grid shown " + std::to_string(grid);
        };
    };
    picture("trade-stash", stash(kTradeStashPanel));
    closeDocks();
    at = walkBeside(at, kPrivateStash, true);
    ASSERT_GE(at.x, 0);
    ASSERT_TRUE(
        clickThing(at, kPrivateStash, "OBJECTS: The stash at 112,100 opens the private stash."));
    picture("private-stash", stash(kPrivateStashPanel));
    closeDocks();

    at = walkBeside(at, e2e::kTownWaypoint, true);
    ASSERT_GE(at.x, 0);
    ASSERT_TRUE(stepOntoTheCircle(at));
    picture("waypoints", [](const Shot& s) -> std::string {
        const std::string docked = dockedPanel(kWaypointPanel, kLeftDockX)(s);
        if (!docked.empty()) return docked;
        // The rows below the found ones stand empty, as drawn.
        const Rect lower = WaypointPanel::slotRect(std::size(kFoundWaypoints) + 1);
        const double rows = backdropShown(s, WaypointPanel::kBackgroundPicture,
                                          {0, lower.y, 320, 352 - lower.y}, kLeftDockX, kDockY);
        return rows >= kShown ? "" : "empty rows shown " + std::to_string(rows);
    });
    closeDocks();

    const Cell smith = lastCell(kBlacksmith);
    ASSERT_GE(smith.x, 0) << log();
    at = walkTowards(Cell{e2e::kTownWaypoint.x, e2e::kTownWaypoint.y}, smith);
    ASSERT_GE(at.x, 0);
    {
        // The view above the HUD, where the dialog stands.
        const Rect world{0, 0, 800, 450};
        const std::vector<datakit::Rgb> before = colours(world);
        const std::string talks = "DIALOG: town person 1 talks.";
        clickCell(at, smith, 24);
        ASSERT_TRUE(waitForLog(talks, 1, 15000)) << log();
        pressWindow(790, 590, 0);
        picture("town-dialog", changedIn(world, before));
        key("Down");
        key("Return");
        ASSERT_TRUE(waitForLog("DIALOG: town person 1 opens the shop.", 1, 5000)) << log();
    }
    picture("shop", [](const Shot& s) -> std::string {
        const std::string docked = dockedPanel(kShopPanel, kLeftDockX)(s);
        if (!docked.empty()) return docked;
        // BUY and SELL stand on two of its action buttons at least.
        int icons = 0;
        for (int b = 4; b < 8; ++b) {
            const Rect r = ShopPanel::buttonRect(b);
            for (int icon = 0; icon < 2 * ft::kShopIcons; ++icon) {
                const Rect piece = ft::shopIcon(icon % ft::kShopIcons, icon >= ft::kShopIcons);
                if (pieceShown(s, piece, kLeftDockX + r.x, kDockY + r.y) >= kShown) {
                    ++icons;
                    break;
                }
            }
        }
        return icons >= 2 ? "" : std::to_string(icons) + " action icons shown";
    });
    // The blacksmith's buttons buy, sell, repair and repair all, repair all with repair's icon,
    // and nothing of the words of the crafting page under them showing between them.
    {
        const Shot s = shot();
        const int icons[] = {2, 3, 0, 0};
        std::vector<Rect> buttons;
        for (int b = 0; b < 4; ++b) {
            const Rect r = ShopPanel::buttonRect(ShopPanel::kFirstActionButton + b);
            buttons.push_back(r);
            EXPECT_GE(pieceShown(s, ft::shopIcon(icons[b], false), kLeftDockX + r.x, kDockY + r.y),
                      kShown)
                << "action button " << b;
        }
        const Rect row = buttons[0];
        int words = 0;
        for (int y = row.y; y < row.y + row.height; ++y) {
            for (int x = 0; x < Panel::kDockWidth; ++x) {
                if (inAny(buttons, x, y) || ShopPanel::goldRect().contains(x, y)) continue;
                words += s.at(kLeftDockX + x, kDockY + y) == rgbOf(datakit::kLabel);
            }
        }
        EXPECT_EQ(words, 0) << "points of words between the shop's buttons";
    }
    // The gold line reads inside its box, and nothing of it lies beside the box.
    {
        const Shot s = shot();
        const auto at = [&s](int px, int py) { return s.at(px, py); };
        const Rect gold = ShopPanel::goldRect();
        EXPECT_EQ(testsupport::readText(at, {kLeftDockX + gold.x, kDockY + gold.y, gold.width,
                                             gold.height})
                      .fault("gold line"),
                  "");
        const Rect last = ShopPanel::buttonRect(ShopPanel::kFirstActionButton + 3);
        int outside = 0;
        for (int y = gold.y; y < gold.y + gold.height; ++y)
            for (int x = last.x + last.width; x < Panel::kDockWidth; ++x) {
                if (gold.contains(x, y)) continue;
                const datakit::Rgb c = s.at(kLeftDockX + x, kDockY + y);
                outside += c[0] > 200 && c[1] > 200 && c[2] > 200;
            }
        EXPECT_EQ(outside, 0) << "points of the gold line beside its box";
    }
    // Repair all's tooltip below its button shows whole: the lower half of its line lies over
    // the dock's bottom strip, which the panel's alpha pass must not draw again over it.
    {
        const Rect r = ShopPanel::buttonRect(ShopPanel::kFirstActionButton + 3);
        const int x = kLeftDockX + r.x + r.width / 2, below = kDockY + r.y + r.height + 2;
        moveTo(x, kDockY + r.y + r.height / 2);
        picture("shop-tooltip", [=](const Shot& s) -> std::string {
            const auto at = [&s](int px, int py) { return s.at(px, py); };
            const std::string upper =
                testsupport::readText(at, {x - 60, below + 2, 120, 8}).fault("tooltip's top");
            if (!upper.empty()) return upper;
            const int strip = kDockY + Panel::kDockHeight - 1;
            return testsupport::readText(at, {x - 60, strip, 120, below + 19 - strip})
                .fault("tooltip over the bottom strip");
        });
        moveTo(kLeftDockX + 160, kDockY + 150);
    }
}

}  // namespace
