// Ears: their base by the slain hero's class, their text, name and saved form.
#include "items/EarItem.h"

#include "common/ByteBuffer.h"
#include "items/ItemDatabase.h"
#include "items/ItemFormat.h"
#include "items/ItemServices.h"

namespace {

// Picks an ear's base from the slain hero's class: 0 and 1 have their own, and other values get
// the common ear. The constructor starts from the common base and replaces it at once. The stored
// text is put into the base's name format whenever a name is asked for, so changing the base on
// use renames the item without touching the text.
std::int32_t earBaseFor(int heroClass) {
    if (heroClass == 0) return EarItem::kWarriorEarBase;
    if (heroClass == 1) return EarItem::kRogueEarBase;
    return EarItem::kEarBase;
}

}  // namespace

EarItem::EarItem(std::int32_t placement, int heroClass, const std::string& text)
    : ITM_BASE(kEarBase, placement), text_(text) {
    baseId = earBaseFor(heroClass);
    stampNow();
}

// The base part is read before the text, matching the order in save.
EarItem::EarItem(ByteBuffer& buffer) : ITM_BASE(buffer), text_(buffer.readString()) {}

std::string EarItem::slainHeroText(const std::string& heroName, int level) {
    return heroName + formatItemText(" [LEVEL: %i]", level);
}

void EarItem::save(ByteBuffer& buffer) const {
    buffer.writeByte(kClassCode);
    saveBasePart(buffer);
    // Cut to 31 characters, the text takes at most 32 bytes with its closing zero.
    const std::string saved = text_.substr(0, kSavedTextLength);
    for (char c : saved) buffer.writeByte(static_cast<std::uint8_t>(c));
    buffer.writeByte(0);
}

bool EarItem::use(ItemUser&) {
    // The eye's base fails this test, so a second use changes nothing and plays no sound.
    if (baseId == kEarBase || baseId == kWarriorEarBase) {
        baseId = kEyeBase;
        ItemServices::installed().playMiscSound(60);
    }
    return false;
}

bool EarItem::name(std::string& out) const {
    out = formatItemText(itemdb::baseName(baseId), text_.c_str());
    return true;
}

bool EarItem::describe(ItemInfoLines& lines) const {
    // Earlier contents of the list are dropped; an ear shows its name alone.
    lines.clear();
    std::string earName;
    name(earName);
    lines.push_back({earName, -21, 4});
    return true;
}
