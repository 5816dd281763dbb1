// The spell book's pages, tabs and slots: turning pages, showing and binding spells, drawing.
#include "panels/SpellBookPanel.h"

#include "combat/SpellTable.h"
#include "gfx/Image.h"
#include "gfx/WriteMask.h"
#include "hero/CharacterStats.h"
#include "hero/QuickSlots.h"
#include "panels/SpellDescription.h"
#include "ui/PanelIds.h"
#include "ui/PanelManager.h"
#include "ui/PanelPopups.h"
#include "world/assets/InterfaceGraphics.h"

namespace {

// Turns pointer positions into page tabs or spell ids and keeps the page, the shown spell and the
// held control between calls. A press on a tab or the close button is only remembered; onMouseUp()
// carries it out and clears it, while a click on a spell slot acts at once. Drawing reads the same
// fields and the same rectangles as the hit tests, so a change to a rectangle moves both.
constexpr int kPressSound = 65;  // "titlemov.wav"
constexpr std::int32_t kNoTint = -1;

const char* const kTabNames[SpellBookPanel::kPageCount] = {
    "SPELL LEVEL I PAGE",  "SPELL LEVEL II PAGE", "SPELL LEVEL III PAGE",
    "SPELL LEVEL IV PAGE", "SPELL LEVEL V PAGE",  "SPELL LEVEL VI PAGE"};

}  // namespace

SpellBookPanel::SpellBookPanel(CharacterStats& stats, QuickSlots& quickSlots)
    : Panel(kSpellBookPanel), stats_(stats), quickSlots_(quickSlots) {}

bool SpellBookPanel::knows(std::int32_t spellId) const {
    return stats_.abilityValue(spellId) >= 1;
}

std::int32_t SpellBookPanel::slotAt(std::int32_t px, std::int32_t py) const {
    for (std::int32_t s = 0; s < kSlotsPerPage; ++s) {
        // Page 2, slot 3 is spell 7 * 2 + 3 = 17. The id comes back for unknown spells too, so
        // callers ask knows() themselves.
        if (slotRect(s).contains(px, py)) return kSlotsPerPage * page_ + s;
    }
    return -1;
}

std::int32_t SpellBookPanel::tabAt(std::int32_t px, std::int32_t py) const {
    for (std::int32_t tab = 0; tab < kPageCount; ++tab) {
        // Tabs are 52 wide but 51 apart, so neighbours share a column at x = 378, 429 and so on;
        // the lower tab wins there.
        if (tabRect(tab).contains(px, py)) return tab;
    }
    return -1;
}

bool SpellBookPanel::onMouseDown(const MouseEvent& event) {
    const std::int32_t tab = tabAt(event.x, event.y);
    if (tab >= 0) {
        // The page itself turns on release. Until then render() lights the held tab over the old
        // page's spells.
        pressedControl_ = pendingPage_ = tab;
        playInterfaceSound(kPressSound);
        return true;
    }
    const std::int32_t spell = slotAt(event.x, event.y);
    if (spell >= 0) {
        if (knows(spell)) {
            shownSpell_ = spell;
            // Binds the address of the entry in stats_, which has to stay in place while the
            // binding is used.
            quickSlots_.active[QuickSlots::kSecondary] = &stats_.spells[std::size_t(spell)];
            playInterfaceSound(kPressSound);
        } else {
            // Clicking an unknown spell clears the description but leaves the bound spell as it
            // was.
            shownSpell_ = -1;
        }
        return true;
    }
    return panelRect().contains(event.x, event.y);
}

bool SpellBookPanel::onMouseUp() {
    // A press on a spell slot holds no control, so its release is not claimed here.
    if (pressedControl_ == kNoControl) return false;
    if (pressedControl_ == kCloseControl) {
        if (manager()) manager()->togglePanel(id());
    } else {
        // Only a tab press can lead here, and it set pendingPage_ along with pressedControl_, so
        // the page stays within 0 to 5.
        page_ = pendingPage_;
    }
    pressedControl_ = kNoControl;
    return true;
}

bool SpellBookPanel::onMouseMove(const MouseEvent& event) {
    const std::int32_t spell = slotAt(event.x, event.y);
    if (spell >= 0) {
        if (knows(spell)) {
            hoveredElement_ = shownSpell_ = spell;
        } else {
            shownSpell_ = -1;
        }
        return true;
    }
    const std::int32_t tab = tabAt(event.x, event.y);
    if (tab >= 0) {
        // Spell ids end at 6 * 7 - 1 = 41, so tab 3 becomes 45 and cannot be mistaken for a spell.
        hoveredElement_ = kFirstTabElement + tab;
        showTabTooltip(tab);
        return true;
    }
    // shownSpell_ is kept, so the description stays when the pointer leaves the slots.
    hoveredElement_ = -1;
    return panelRect().contains(event.x, event.y);
}

void SpellBookPanel::showTabTooltip(std::int32_t tab) const {
    Tooltip& tooltip = Tooltip::global();
    tooltip.addLine(kTabNames[tab]);
    const Rect r = tabRect(tab);
    // tabRect() is in panel coordinates, so the panel's origin is added for the anchor.
    tooltip.setAnchor({originX() + r.x, originY() + r.y, r.width, r.height});
}

void SpellBookPanel::onOpen() {
    page_ = 0;
    shownSpell_ = -1;
    // Drops a press left from before, so a later release cannot turn the page or toggle the panel.
    pressedControl_ = kNoControl;
}

bool SpellBookPanel::activate(const std::int32_t* args, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (args[i] == 0) {
            pressedControl_ = kCloseControl;
            playInterfaceSound(kPressSound);
            return true;
        }
    }
    return false;
}

// Shared by render() and renderMask(), so that the mask covers the same book and frame as the
// picture.
void SpellBookPanel::drawBookAndFrame() const {
    if (Image* book = pictureOf(kBookPicture)) {
        book->draw(originX() + panelRect().x, originY(), false);
    }
    drawFrame(originX() + panelRect().x, pressedControl_ == kCloseControl);
}

void SpellBookPanel::render(RenderContext* context) {
    drawBookAndFrame();
    const std::int32_t ox = originX(), oy = originY();
    if (Image* strip = pictureOf(kTabStripPicture)) {
        strip->draw(ox + tabRect(0).x, oy + tabRect(0).y, false);
    }
    const std::int32_t tab =
        pressedControl_ >= 0 && pressedControl_ < kPageCount ? pressedControl_ : page_;
    InterfaceGraphics* pictures = graphics();
    if (Image* selected = pictures ? pictures->button(kFirstTabButton + tab) : nullptr) {
        selected->draw(ox + tabRect(tab).x, oy + tabRect(tab).y, false);
    }
    for (std::int32_t s = 0; s < kSlotsPerPage; ++s) {
        const std::int32_t spell = kSlotsPerPage * page_ + s;
        const SpellInfo* row = spellInfo(spell);
        if (!row || !knows(spell)) continue;
        drawFramedIcon(context, 1, false, row->icon, row->tint, ox + slotRect(s).x,
                       oy + slotRect(s).y);
    }
    drawSpellDescription(shownSpell_, context, *this);
    // The shown spell survives a page turn, so it is marked only on its own page: spell 17 on page
    // 17 / 7 = 2, in slot 17 % 7 = 3.
    if (shownSpell_ >= 0 && shownSpell_ / kSlotsPerPage == page_) {
        const Rect slot = slotRect(shownSpell_ % kSlotsPerPage);
        drawIcon(context, false, kSelectionIcon, kNoTint, ox + slot.x, oy + slot.y + 1);
    }
}

void SpellBookPanel::renderMask(RenderContext*) {
    writemask::alphaOnly();
    drawBookAndFrame();
    // Must follow the drawing, or the alpha-only writing would carry over to whatever is drawn
    // next.
    writemask::all();
}
