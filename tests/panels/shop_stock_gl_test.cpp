// A merchant's stock drawn as the backpack draws its items: an item the hero cannot use tinted
// red through the unusable colour mix, one he can plain in its own colours.
#include <gtest/gtest.h>

#include "../hero/CarryingHost.h"

#include <memory>
#include <vector>

#include "../hero/shop/ShopDoubles.h"
#include "gfx/RenderContext.h"
#include "hero/Player.h"
#include "hero/shop/ShopManager.h"
#include "panels/ShopPanel.h"
#include "ports/ManagerPorts.h"
#include "render/base/ScreenOffsets.h"
#include "support/GfxArchive.h"
#include "support/GlWindow.h"
#include "ui/CarriedItemIcon.h"
#include "ui/HostDouble.h"
#include "ui/RecordingFont.h"

namespace {

// Renders a ShopPanel in a real window and checks what it asks for instead of the pixels. In the
// first test the host hands the panel this recording cursor, and the icons noted by number show
// whether an item was drawn tinted or plain. In the second a recording font, owned by the render
// context, keeps the text calls, from which the gold line is picked. Both set the screen offsets
// before the panel is built and release them at the end.
struct StockIconCursor : CursorPort {
    struct Icon {
        std::int32_t n;
        bool outline;
        Color tint;
        std::int32_t colourMix;
    };
    void setPointer(std::int32_t, std::int32_t) override {}
    void drawCursor() override {}
    void drawIcon(std::int32_t n, std::int32_t, std::int32_t) override {
        icons.push_back({n, false, {}, -2});  // the plain draw the stock must not use
    }
    void drawItemIcon(std::int32_t n, std::int32_t, std::int32_t, bool outline, const Color& tint,
                      const Color&, std::int32_t colourMixId) override {
        icons.push_back({n, outline, tint, colourMixId});
    }
    // Gives the first draw of that icon, or null if it was not drawn. The pointer goes into the
    // vector, so it holds until another icon is recorded.
    const Icon* of(std::int32_t n) const {
        for (const Icon& icon : icons) {
            if (icon.n == n) return &icon;
        }
        return nullptr;
    }
    std::vector<Icon> icons;
};

struct StockHost : HostDouble {
    CursorPort* cursor() override { return &pointer; }
    StockIconCursor pointer;
};

bool sameColour(const Color& a, const Color& b) {
    return a.red == b.red && a.green == b.green && a.blue == b.blue && a.alpha == b.alpha;
}

TEST(ShopStockGlTest, TheStockShowsWhatTheHeroCannotUseAsTheBackpackDoes) {
    KORVANTH_REQUIRE_GL_WINDOW(800, 600);
    testsupport::GfxArchive archive(std::vector<encoders::ArchiveEntry>{});
    ScreenOffsets::setUp(800, 600, 800, 600);
    StockHost host;
    // The hero whose requirements the backpack's look is measured against.
    carrytest::Host wearer{Player::instance().inventory};
    wearer.stats().base[itemstat::kStrength].value = 10;  // too weak for a plated belt
    ShopManager& shops = ShopManager::instance();
    shops.clearAllStock();
    Player::instance().stats.initForClass(2, "ARAN");  // too weak for a plated belt
    auto sash = std::make_unique<shoptest::PricedItem>(46, 10);
    auto plated = std::make_unique<shoptest::PricedItem>(50, 10);
    // Bound before the items are moved into the store, which then owns them. The references stay
    // good until clearAllStock, so the checks come before it.
    const ITM_BASE& usable = *sash;
    const ITM_BASE& unusable = *plated;
    // The draws are found by icon number, so two items with the same icon could not be told apart.
    ASSERT_NE(usable.iconId(), unusable.iconId());
    shops.sellItem(10, kBlacksmithStore, std::move(sash));
    shops.sellItem(10, kBlacksmithStore, std::move(plated));
    ShopPanel panel{0, 60};
    panel.setUp(kBlacksmithStore, 0);
    ASSERT_NE(panel.currentPage(), nullptr);

    // No render context is needed for this check, since the icons are drawn through the host's
    // cursor.
    panel.render(nullptr);

    const StockIconCursor::Icon* red = host.pointer.of(unusable.iconId());
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->outline);
    EXPECT_TRUE(sameColour(red->tint, carriedicon::kUnusableTint));
    // The unusable mix takes the place of the item's own colour variant, which the usable item
    // below keeps.
    EXPECT_EQ(red->colourMix, carriedicon::kUnusableColourMix);
    const StockIconCursor::Icon* plain = host.pointer.of(usable.iconId());
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->outline);
    EXPECT_TRUE(sameColour(plain->tint, carriedicon::kOpaqueWhite));
    EXPECT_EQ(plain->colourMix, usable.colourVariantId());

    shops.clearAllStock();
    ScreenOffsets::release();
}

TEST(ShopStockGlTest, TheGoldLineStandsOnTheMiddleOfItsBox) {
    // Centred across the box, five pixels above its middle row, whatever the sum.
    KORVANTH_REQUIRE_GL_WINDOW(800, 600);
    testsupport::GfxArchive archive(std::vector<encoders::ArchiveEntry>{});
    ScreenOffsets::setUp(800, 600, 800, 600);
    std::unique_ptr<Palette> town = testsupport::GfxArchive::townPalette();
    RenderContext context(town.get());
    auto recording = std::make_unique<testsupport::RecordingFont>();
    // Taken before the font is moved into the context, and valid for as long as the context keeps
    // it.
    testsupport::RecordingFont& font = *recording;
    context.setFont(std::move(recording));
    carrytest::Host wearer{Player::instance().inventory};
    ShopManager::instance().clearAllStock();
    ShopPanel panel{80, 60};  // the left dock at (40, 60)
    panel.setUp(kBlacksmithStore, 0);

    panel.render(&context);

    const testsupport::RecordingFont::Call* gold = nullptr;
    for (const testsupport::RecordingFont::Call& call : font.calls) {
        // Matches the start of the text alone, so the sum the hero carries does not matter.
        if (call.text.rfind("GOLD : ", 0) == 0) gold = &call;
    }
    ASSERT_NE(gold, nullptr);
    EXPECT_TRUE(gold->centred);
    // The text is centred, so x is its middle and not its left edge: 40 + 232 is 272 on the
    // screen, and 60 + 317 is 377 down.
    EXPECT_EQ(gold->x, 40 + 232);
    EXPECT_EQ(gold->y, 60 + 317);
    ScreenOffsets::release();
}

}  // namespace
