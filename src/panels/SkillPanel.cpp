// The skill panel's slots, binding a known skill to a mouse button, and its drawing.
#include "panels/SkillPanel.h"

#include "combat/PlayerCaster.h"
#include "combat/SkillTable.h"
#include "gfx/Font.h"
#include "gfx/FontTables.h"
#include "gfx/Image.h"
#include "gfx/RenderContext.h"
#include "hero/CharacterStats.h"
#include "hero/QuickSlots.h"
#include "panels/SkillDescription.h"
#include "ui/PanelIds.h"

namespace {

// Maps the five slots to skill ids of the hero's class, follows the pointer over them and hands a
// clicked skill to the quick slots. The mouse handlers go from point to slot to skill id and ask
// learned() before they act. What they leave in selectedSkill_ is what render() describes and
// marks, so -1 there means no skill is selected.
constexpr int kSkillPressSound = 65;  // "titlemov.wav"
constexpr std::int32_t kSkillSlotYs[SkillPanel::kSlotCount] = {29, 95, 160, 226, 292};
constexpr std::int32_t kUntinted = -1;

}  // namespace

SkillPanel::SkillPanel(CharacterStats& stats, QuickSlots& quickSlots)
    : Panel(kSkillPanel), stats_(stats), quickSlots_(quickSlots) {}

Rect SkillPanel::slotRect(std::int32_t slot) {
    // A slot out of range gets the first slot's rectangle, so the table is not read past its ends.
    return {9, kSkillSlotYs[slot >= 0 && slot < kSlotCount ? slot : 0], 40, 40};
}

std::int32_t SkillPanel::slotSkill(std::int32_t slot) const {
    // Ids run class by class, five to each: class 2, slot 3 gives 2 * 5 + 3 = 13.
    return stats_.heroClass * kSlotCount + slot;
}

bool SkillPanel::learned(std::int32_t skillId) const {
    // The range test must come first, since the id then indexes the skills.
    return skillId >= 0 && skillId < CharacterStats::kSkillCount &&
           stats_.skills[std::size_t(skillId)].level >= 1;
}

std::int32_t SkillPanel::slotAt(std::int32_t px, std::int32_t py) const {
    for (std::int32_t s = 0; s < kSlotCount; ++s) {
        if (slotRect(s).contains(px, py)) return s;
    }
    return -1;
}

void SkillPanel::onOpen() {
    closeHeld_ = false;
    // The first skill is selected without asking learned(), so its description shows on opening
    // even at level 0.
    selectedSkill_ = slotSkill(0);
}

bool SkillPanel::onMouseDown(const MouseEvent& event) {
    const std::int32_t slot = slotAt(event.x, event.y);
    if (slot < 0) return Rect{0, 0, kDockWidth, kDockHeight}.contains(event.x, event.y);
    const std::int32_t skill = slotSkill(slot);
    // An unlearned skill still takes the click, but leaves the bindings alone and makes no sound.
    if (!learned(skill)) return true;
    // Skills the left button may use go there; the others to the right button.
    const bool primary = (skillFlags(skill) & spellflag::kInAbilityPopup) != 0;
    // The binding is the address of the entry in stats_, so that entry has to stay in place while
    // the binding is used.
    quickSlots_.active[primary ? QuickSlots::kPrimary : QuickSlots::kSecondary] =
        &stats_.skills[std::size_t(skill)];
    playInterfaceSound(kSkillPressSound);
    return true;
}

bool SkillPanel::onMouseMove(const MouseEvent& event) {
    const std::int32_t slot = slotAt(event.x, event.y);
    if (slot < 0) {
        // selectedSkill_ is kept here, so the last description stays when the pointer leaves the
        // slots.
        hoveredSlot_ = -1;
        return Rect{0, 0, kDockWidth, kDockHeight}.contains(event.x, event.y);
    }
    const std::int32_t skill = slotSkill(slot);
    if (learned(skill)) {
        hoveredSlot_ = slot;
        selectedSkill_ = skill;
    } else {
        selectedSkill_ = -1;
    }
    return true;
}

bool SkillPanel::activate(const std::int32_t* args, std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        if (args[i] != 0) continue;
        // Only marks the close button as held, which drawFrame() is told when drawing; the release
        // is handled by onMouseUp().
        closeHeld_ = true;
        playInterfaceSound(kSkillPressSound);
        return true;
    }
    return false;
}

void SkillPanel::render(RenderContext* context) {
    const std::int32_t ox = originX(), oy = originY();
    if (Image* background = pictureOf(kBackgroundPicture)) background->draw(ox, oy, false);
    drawFrame(ox, closeHeld_);
    for (std::int32_t s = 0; s < kSlotCount; ++s) {
        const std::int32_t skill = slotSkill(s);
        const SpellInfo* row = skillInfo(skill);
        // A skill without a table row must be skipped before row->icon is read.
        if (!row || !learned(skill)) continue;
        drawFramedIcon(context, 0, false, row->icon, row->tint, ox + slotRect(s).x + 2,
                       oy + slotRect(s).y + 1);
    }
    if (context) {
        const PlayerCaster caster(stats_);
        const auto width = [](const std::string& text) {
            return Font::textWidth(text, fonts::kMedium);
        };
        for (const SkillDescriptionLine& line : describeSkill(selectedSkill_, caster, width)) {
            if (line.heading) {
                context->drawTextPlain(ox + kTextX, oy + line.y, line.text);
            } else {
                context->drawText(0, ox + kTextX, oy + line.y, line.text, true);
            }
        }
    }
    if (selectedSkill_ >= 0) {
        // The remainder undoes slotSkill(): 13 % 5 = 3. Without the test above, -1 would end up
        // marking the first slot.
        const Rect slot = slotRect(selectedSkill_ % kSlotCount);
        drawIcon(context, false, kSelectionIcon, kUntinted, ox + slot.x, oy + slot.y);
    }
}
