// The crafting panel in the left dock: the recipes the hero knows, the craft page where a recipe
// is made from a base item and materials, and the salvage page where magical items are broken
// down into materials. It opens once the anvil's quest is done; the craft and salvage pages stay
// open only beside an anvil. The rules of crafting and salvaging are the crafting storage's.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "hero/CraftingStorage.h"
#include "panels/ItemStacks.h"
#include "ui/Panel.h"
#include "ui/PanelListWindow.h"
#include "ui/Rect.h"

class ITM_BASE;
class ItemGrid;
class Player;
class QuantityDialog;

class CraftingPanel : public Panel {
  public:
    enum Page : std::int32_t { kListPage = 0, kSalvagePage = 1, kCraftPage = 2 };
    // The entries of the button table, and the close button.
    enum Button : std::int32_t {
        kNoButton = -1,
        kSelectRecipe = 0,
        kOpenSalvage = 1,
        kRecipeList = 2,
        kRecipeCount = 3,
        kListUp = 4,
        kListDown = 5,
        kCraftListRecipes = 6,
        kCraftItem = 7,
        kRecipeName = 8,
        kWorkArea = 9,
        kMaterialsArea = 10,
        kTextArea = 11,
        kTextUp = 12,
        kTextDown = 13,
        kSalvageListRecipes = 14,
        kSalvageItems = 15,
        kMoveMaterials = 16,
        kMoveMaterialsDisabled = 17,
        kSalvageArea = 18,
        kStoreArea = 19,
        kCloseButton = 20,
    };
    static constexpr std::int32_t kButtonCount = 20;
    // The grids of the bench as the panel shows them.
    enum Grid : std::int32_t { kWorkGrid, kMaterialsGrid, kSalvageGrid, kStoreGrid };
    // Hovered cells: salvage page 0..39 salvage grid, 40..79 store; craft page 0..5 work grid,
    // 6..23 materials grid.
    static constexpr std::int32_t kNoCell = -1;
    static constexpr std::int32_t kListRows = 21;
    static constexpr std::int32_t kTextRows = 10;
    // The quest whose end opens crafting.
    static constexpr std::int32_t kAnvilQuest = 18;
    static constexpr std::int32_t kMessageMs = 3333;
    static constexpr const char* kNotYetText = "CRAFTING IS NOT YET AVAILABLE";
    static constexpr const char* kNeedsAnvilText = "CRAFTING REQUIRES AN ANVIL";
    // Interface picture 42: the three pages side by side, the disabled button beyond them.
    static constexpr int kPagesPicture = 42;
    // The pages picture: the list, craft and salvage pages side by side, the sunken look of
    // the list page's buttons this far below them, and the disabled MOVE MATERIALS TO
    // BACKPACK button beyond the three pages.
    static constexpr std::int32_t kListPageX = 0;
    static constexpr std::int32_t kCraftPageX = 320;
    static constexpr std::int32_t kSalvagePageX = 640;
    static constexpr std::int32_t kSunkenRowY = 352;
    static constexpr std::int32_t kDisabledMoveX = 960 + 1;
    static constexpr std::int32_t kDisabledMoveY = 1;
    // Item sounds: "titlemov.wav", "Swrdfkd.wav", "invrock.wav".
    static constexpr int kMoveSound = 65;
    static constexpr int kSalvageSound = 64;
    static constexpr int kCraftSound = 49;

    static const Rect& buttonRect(std::int32_t entry);
    // A cell of a grid relative to the panel's origin.
    static Rect cellRect(Grid grid, std::int32_t row, std::int32_t column);
    // What a refused recipe tells the player; empty when it was carried out.
    static std::string refusalText(int outcome);

    explicit CraftingPanel(Player& hero);

    bool onMouseDown(const MouseEvent& event) override;
    bool onMouseMove(const MouseEvent& event) override;
    bool onMouseWheel(const MouseEvent& event) override;
    bool onKeyDown(const KeyEvent& event) override;
    bool onMouseUp() override;
    void update(std::int32_t elapsedMs) override;
    void render(RenderContext* context) override;
    void renderMask(RenderContext* context) override;
    void onOpen() override;
    void clearHover() override { hovered_ = kNoCell; }
    bool activate(const std::int32_t* args, std::int32_t count) override;
    void getTransferTarget(std::int32_t* out, std::int32_t query) override;
    void setPosition(std::int32_t x, std::int32_t y) override { setPositionLeft(x, y); }

    void showRecipeList();
    void showRecipe();
    // Every type-14 item of the store into the backpack's stacks, as much as they take; true
    // when anything moved.
    bool moveMaterialsToBackpack();

    Page page() const { return page_; }
    std::int32_t pressed() const { return pressed_; }
    std::int32_t hoveredCell() const { return hovered_; }
    const ListWindow& recipeWindow() const { return recipeWindow_; }
    const ListWindow& textWindow() const { return textWindow_; }
    const std::vector<std::uint16_t>& recipes() const { return recipes_; }
    const std::vector<std::string>& textLines() const { return textLines_; }
    // The recipe selected in the list; -1 when the hero knows none.
    int selectedRecipe() const;

  protected:
    // Whether the hero stands beside an anvil of the level in play.
    virtual bool heroNearAnvil() const;

  private:
    ItemGrid& grid(Grid which) const;
    // The grid, row and column of the cell under a panel-local point on the page shown.
    bool cellAt(std::int32_t x, std::int32_t y, Grid& grid, std::int32_t& row,
                std::int32_t& column) const;
    void pressListPage(const MouseEvent& event, std::int32_t x, std::int32_t y);
    void pressSalvagePage(const MouseEvent& event, std::int32_t x, std::int32_t y);
    void pressCraftPage(const MouseEvent& event, std::int32_t x, std::int32_t y);
    void clickGridCell(Grid which, std::int32_t row, std::int32_t column, const MouseEvent& event);
    void takeFromGrid(ItemGrid& grid, ITM_BASE& item, const MouseEvent& event);
    ItemStacks::CraftingGrid stackGridOf(Grid which) const;
    // The text window one line up or down until it scrolls; true when it did.
    bool scrollText(bool down);
    void tooltip(std::int32_t entry, const char* text);
    void showMessage(const char* text) const;

    void drawListPage(RenderContext* context, Image* pages);
    void drawCraftPage(RenderContext* context, Image* pages);
    void drawSalvagePage(RenderContext* context, Image* pages);
    void drawGrid(RenderContext* context, Grid which, std::int32_t firstCell);
    void drawSunken(Image* pages, std::int32_t pageX, std::int32_t entry);

    Player& hero_;
    QuantityDialog* quantityDialog_ = nullptr;
    std::int32_t pressed_ = kNoButton;
    Page page_ = kListPage;
    std::int32_t hovered_ = kNoCell;
    ListWindow recipeWindow_;
    ListWindow textWindow_;
    std::vector<Rect> rowRects_;
    std::vector<std::uint16_t> recipes_;
    std::vector<std::string> textLines_;
    // Opened before crafting is open to the hero: it leaves at its next step.
    bool closePending_ = false;
};
