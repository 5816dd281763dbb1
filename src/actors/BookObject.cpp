// The speaking books and tomes: their names, first looks, readings and what the end of a
// reading sets off.
#include "actors/BookObject.h"

#include <iterator>

#include "actors/ObjectServices.h"
#include "hero/ActionManagerPort.h"
#include "hero/Player.h"
#include "world/Level.h"
#include "world/LevelEvents.h"

namespace {

// The quest books' names by their quest.
const char* questBookName(std::int32_t quest) {
    // Quests not listed share the default name, so a new quest book works without an entry.
    switch (quest) {
        case 8:
            return "BOOK OF BLOOD";
        case 10:
            return "MYTHICAL BOOK";
        case 11:
            return "BOOK OF THE BLIND";
        case 13:
            return "ARCANE TOME";
        case 24:
            return "STEEL TOME";
        default:
            return "LORE TOME";
    }
}

// The journals' names by their kind.
const char* journalName(std::int32_t kind) {
    // Kinds 0 to 2 fall to the default name, though each reads its own text and fires its own
    // event.
    switch (kind) {
        case 3:
            return "HORAZON'S JOURNAL";
        case 4:
            return "TOME OF KNOWLEDGE";
        case 5:
            return "CREATURE OF FLAME";
        case 6:
            return "THE CIRCLE OF BINDING";
        case 7:
            return "BOOK OF NAMES";
        default:
            return "SPELL TOME";
    }
}

// The hero's texts the journals read, by kind 0..7.
constexpr std::int32_t kJournalTexts[] = {9, 10, 11, 7, 6, 5, 8, 13};
constexpr std::int32_t kKnowledgeJournal = 4;
constexpr std::int32_t kLeverSound = 55;
constexpr std::int32_t kAncientTomeFrame = 4;
const char* const kKnowledgeMessage = "ARCANE KNOWLEDGE GAINED!";

}  // namespace

// ---- the quest book ----

bool BookObject::bindBook(Level& bindTo) {
    // Later bindings stop here, so a quest book that was read stays open when its level comes
    // back.
    if (!beginBinding(bindTo)) return false;
    baseFrame = params[0];
    // The sheet holds three frames for each look, the closed one first: params[0] = 2 gives frame
    // 6, and reading moves it to 7.
    frame = 3 * baseFrame;
    blockCell(location);
    bound = true;
    return true;
}

void BookObject::bindToLevel(Level& bindTo) {
    bindBook(bindTo);
}

// The page turns only at the first reading, but the speech opens at each click. The quest starts
// only while it is available, so reading again does not restart it.
bool BookObject::operate(MapHero*) {
    if (state == kNotRead) {
        ++frame;
        state = kRead;
    }
    QuestLog& quests = Player::instance().quests;
    const std::int32_t quest = questId();
    if (quests.isAvailable(quest)) {
        quests.start(quest);
        // The journal line the book reads becomes the quest's.
        const QuestPlace place = quests.questPlace(quest);
        // The record may be null, in which case the quest has started but its place is not copied.
        if (QuestState* record = quests.record(quest)) {
            record->place = place.place;
            record->level = place.level;
            record->placeKind = place.placeKind;
        }
    }
    ObjectServices::current().openSpeechDialog(*this);
    return true;
}

void BookObject::reset() {
    state = kNotRead;
    frame = 3 * baseFrame;
}

void BookObject::displayName(std::string& out) const {
    out = questBookName(questId());
}

// Does nothing while the book has no level or the level has no event manager.
void BookObject::fireEvent(std::int32_t id) const {
    if (level && level->events()) level->events()->fire(id);
}

// The events wait for the end of the speech, and they fire after each reading, since nothing here
// remembers an earlier one.
void BookObject::onTalkEnded() {
    switch (questId()) {
        case 10:
            fireEvent(28);
            break;
        case 11:
            fireEvent(33);
            fireEvent(34);
            break;
        case 24:
            fireEvent(101);
            break;
        default:
            break;
    }
    // Quest 24 fires its event without the lever's sound.
    if (questId() == 10 || questId() == 11)
        ObjectServices::current().playItemSound(kLeverSound, pixelX, pixelY);
}

std::int32_t BookObject::textNumber() const {
    return Player::instance().quests.questPlace(questId()).place;
}

std::int32_t BookObject::heroSpeechExtra() const {
    return Player::instance().heroClass;
}

// ---- the tomes ----

void TomeObject::bindToLevel(Level& bindTo) {
    // The result is ignored on purpose of the flow: a tome sets its frame again on each binding,
    // replacing the one bindBook derived from params[0].
    bindBook(bindTo);
    if (variant == kAncientTome) {
        frame = kAncientTomeFrame;
        return;
    }
    // The journals close again whenever the level is loaded; the tome of knowledge stays read.
    if (journalKind() == kKnowledgeJournal && done) return;
    done = false;
    const std::int32_t kind = journalKind();
    // The closed frame is 0 or 3 by kind, and operate adds one, so an open journal shows frame 1
    // or 4.
    frame = (kind == 3 || kind == 5 || kind == 6 || kind == 7) ? 0 : 3;
}

// For a journal, done only guards the page turn and the speech can be repeated. For the ancient
// tome it ends all use, and the click then answers false.
bool TomeObject::operate(MapHero*) {
    if (variant == kJournal) {
        if (!done) {
            ++frame;
            done = true;
        }
        ObjectServices::current().openSpeechDialog(*this);
        return true;
    }
    if (done) return false;
    QuestLog& quests = Player::instance().quests;
    // Read before its quest is on, the tome does nothing and can be read again later.
    if (!quests.isStarted(kAncientTomeQuest)) return true;
    // Completing the quest and setting done in teachSpell make this path run once.
    quests.complete(kAncientTomeQuest);
    teachSpell(kGuardianSpell);
    const Player& hero = Player::instance();
    // The spell is learned even with no action manager installed; only the cast is left out. The
    // target lies three cells lower in x and one lower in y: a tome at 20,15 aims at 17,14.
    if (ActionManagerPort* actions = ActionManagerPort::installed()) {
        const TilePoint target{static_cast<std::uint16_t>(location.x - 3),
                               static_cast<std::uint16_t>(location.y - 1)};
        actions->castHeroSpell(kGuardianSpell, hero.cell, target, 0);
    }
    return true;
}

// The id indexes the hero's spell list unchecked, so callers must pass a valid one. At the cap the
// level stays at 15, but the message, the sound and done follow all the same.
void TomeObject::teachSpell(std::int32_t spellId) {
    HeroAbility& spell = Player::instance().stats.spells[static_cast<std::size_t>(spellId)];
    if (spell.level < kTaughtLevelCap) ++spell.level;
    ObjectServices& services = ObjectServices::current();
    services.showMessage(kKnowledgeMessage, kKnowledgeMessageMs);
    services.playMiscSound(kQuestDoneSound, true, 0, 0);
    done = true;
}

// The quest's stage is the one-time guard here, because operate has already set done when the
// speech ends. Moving the stage to 1 keeps a second reading from teaching the spell again.
void TomeObject::grantArcaneKnowledge() {
    QuestLog& quests = Player::instance().quests;
    if (!quests.isStarted(kKnowledgeQuest) || quests.stage(kKnowledgeQuest) != 0) return;
    quests.setStage(kKnowledgeQuest, 1);
    teachSpell(kGolemSpell);
}

void TomeObject::displayName(std::string& out) const {
    if (variant == kAncientTome) {
        out = "ANCIENT TOME";
        return;
    }
    out = journalName(journalKind());
}

void TomeObject::onTalkEnded() {
    if (variant == kAncientTome) {
        BookObject::onTalkEnded();
        return;
    }
    // Kinds 3 and 6 only speak and set nothing off.
    switch (journalKind()) {
        case 0:
            fireEvent(37);
            break;
        case 1:
            fireEvent(38);
            break;
        case 2:
            fireEvent(39);
            break;
        case kKnowledgeJournal:
            grantArcaneKnowledge();
            break;
        case 5:
            fireEvent(42);
            fireEvent(48);
            break;
        case 7:
            fireEvent(49);
            break;
        default:
            break;
    }
}

std::int32_t TomeObject::textNumber() const {
    if (variant == kAncientTome) return BookObject::textNumber();
    const std::int32_t kind = journalKind();
    // A kind outside the table reads text 0; inside it, kind 4 for example reads text 6.
    if (kind < 0 || kind >= static_cast<std::int32_t>(std::size(kJournalTexts))) return 0;
    return kJournalTexts[kind];
}
