// The talking town people's dialogs by their table, and the wounded townsman's warning.
#include "panels/TownPersonDialog.h"

#include "actors/Towner.h"
#include "audio/SoundSet.h"
#include "common/Log.h"
#include "common/Random.h"
#include "hero/Player.h"
#include "hero/QuestLog.h"
#include "hero/shop/ShopManager.h"
#include "panels/TownQuestEvents.h"

namespace {

using Action = TownPersonDialog::Action;
using Kind = TownPersonDialog::Kind;

// Drives the talking town people from one static table and the wounded townsman from a small
// dialog of his own. A talk first runs the quest step, which may move the person, close the dialog
// or speak a line; only when it does neither of the last two do the greeting and the main page
// follow. After that selectOption reads the page mode to decide what the cursor's index means, and
// on the main page the index picks an action from the person's row. The townsman has no row: he
// speaks once, and closing his dialog starts his quest.
constexpr const char* kWouldYou = "WOULD YOU LIKE TO";
constexpr const char* kGoodbye = "SAY GOODBYE";
constexpr std::int32_t kTraderFarewell = 2;
constexpr std::int32_t kTrader = 11;

// The rows are function-local statics, built on the first call and kept until the program ends, so
// the reference each dialog holds to its row stays valid.
const Kind* const* kindTable() {
    static const Kind barmaid{"DAZIRA",  "",
                              kWouldYou, {{"TALK TO DAZIRA", Action::Talk, true}},
                              kGoodbye,  "TALK TO DAZIRA",
                              31,        15,
                              9,         true};
    static const Kind smith{
        "WELCOME TO THE",
        "BLACKSMITH'S SHOP",
        kWouldYou,
        {{"TALK TO VADUDIRE", Action::Talk, true}, {"TRADE/REPAIR ITEMS", Action::Shop, true}},
        "LEAVE THE SHOP",
        "TALK TO VADUDIRE",
        44,
        19,
        13,
        true};
    static const Kind drunk{"ZAZADIR THE DRUNK",
                            "",
                            kWouldYou,
                            {{"TALK TO DRUNK", Action::Talk, true}},
                            kGoodbye,
                            "TALK TO DRUNK",
                            27,
                            15,
                            9,
                            true};
    static const Kind healer{"WELCOME TO THE",
                             "HEALER'S HOUSE",
                             kWouldYou,
                             {{"TALK TO DAZIZ", Action::Talk, true},
                              {"RECEIVE HEALING", Action::Heal, true},
                              {"TRADE ITEMS", Action::Shop, true}},
                             "LEAVE HEALER'S HOUSE",
                             "TALK TO DAZIZ",
                             37,
                             17,
                             10,
                             true};
    // The three disabled entries are lines of text between two choices. They still take an index,
    // so "WHAT HAVE YOU GOT?" is option 4, and removing or adding a line shifts the options after
    // it.
    static const Kind boy{"VEZA THE PEG-LEGGED BOY",
                          "",
                          "",
                          {{"TALK TO VEZA", Action::Talk, true},
                           {"I HAVE SOMETHING FOR SALE", Action::None, false},
                           {"BUT IT WILL COST %i GOLD", Action::None, false},
                           {"JUST TO HAVE A LOOK", Action::None, false},
                           {"WHAT HAVE YOU GOT?", Action::Look, true}},
                          kGoodbye,
                          "TALK TO VEZA",
                          32,
                          15,
                          10,
                          true};
    static const Kind priest{"DORAZOZ THE PRIEST",
                             "",
                             kWouldYou,
                             {{"TALK TO PRIEST", Action::Talk, true}},
                             kGoodbye,
                             "TALK TO PRIEST",
                             0,
                             7,
                             0,
                             false};
    static const Kind elder{
        "THE TOWN ELDER",
        "",
        kWouldYou,
        {{"TALK TO VIDU", Action::Talk, true}, {"IDENTIFY ITEMS", Action::Identify, true}},
        kGoodbye,
        "TALK TO VIDU",
        25,
        16,
        10,
        true};
    static const Kind tavern{"WELCOME TO THE",
                             "RISING SUN",
                             kWouldYou,
                             {{"TALK TO VUZEV", Action::Talk, true}},
                             "LEAVE THE TAVERN",
                             "TALK TO VUZEV",
                             36,
                             19,
                             9,
                             true};
    static const Kind witch{"WITCH'S SHACK",
                            "",
                            kWouldYou,
                            {{"TALK TO ZODOZ", Action::Talk, true},
                             {"REFRESHMENT", Action::Refresh, true},
                             {"TRADE/RECHARGE ITEMS", Action::Shop, true}},
                            "LEAVE THE SHACK",
                            "TALK TO ZODOZ",
                            38,
                            20,
                            12,
                            true};
    // He has no Talk option, so his main page never leads to the talk page and the prompt can stay
    // empty.
    static const Kind trader{
        "RIZEV THE TRADER",
        "",
        kWouldYou,
        {{"TRADE ITEMS", Action::Shop, true}, {"GAMBLE ITEMS", Action::Gamble, true}},
        kGoodbye,
        "",
        1,
        0,
        0,
        true};
    // The position is the kind number, so the order must not change and kinds without a row need
    // their null. Kind 3 is the townsman, who has his own class.
    static const Kind* const kTable[] = {&barmaid, &smith,  nullptr, nullptr, &drunk, &healer,
                                         &boy,     &priest, &elder,  &tavern, &witch, &trader};
    return kTable;
}

}  // namespace

const Kind* TownPersonDialog::kindRow(std::int32_t kind) {
    // The range is tested before the table is read; 2, 3 and anything outside 0 to 11 give null.
    return kind >= 0 && kind <= kTrader ? kindTable()[kind] : nullptr;
}

TownPersonDialog::TownPersonDialog(std::int32_t kind) : TownerDialog(kind), row_(*kindRow(kind)) {
    rollGossip();
}

void TownPersonDialog::rollGossip() {
    if (row_.gossipSpread <= 0) {
        gossip_ = row_.gossipBase;
        return;
    }
    const std::int32_t roll = crt::rand() % row_.gossipSpread;
    gossip_ = roll + row_.gossipBase;
}

void TownPersonDialog::talkTo(Towner* towner) {
    towner_ = towner;
    DialogPageBlock& p = page();
    // Cleared before the quest step runs, so a line and a retalk flag left by an earlier talk
    // cannot carry over into this one.
    p.topicTexts.clear();
    p.retalk = false;
    const TilePoint cell = towner ? towner->cell() : TilePoint{};
    const TownQuestOutcome step = runTownQuestStep(kind_, cell, Player::instance().quests,
                                                   TownQuestServices::current(), signSpoken);
    // Done before the close test, so a step that asks for both still moves the person.
    if (step.moveAway && towner) towner->moveTo(step.moveTo);
    if (step.close) {
        closeDialog();
        return;
    }
    if (step.text >= 0) {
        // The step's line is spoken; when it ends the talk starts over for the next step.
        if (Log::isOpen()) {
            Log::writeLine("DIALOG: town person " + std::to_string(kind_) +
                           " has a quest step: line " + std::to_string(step.text) + ".");
        }
        p.firstTopic = 1;
        // The cursor is put on the same index as firstTopic before speak() runs, and the step's
        // line is the only entry in the topic list.
        cursor().setIndex(1);
        p.topicTexts.push_back(step.text);
        p.retalk = true;
        speak();
        return;
    }
    SoundSet::globalInstance().playTownerSpeech(row_.greeting, kind_);
    showMainPage();
}

// Rebuilds the whole page from the row each time, with option k of the row on index k of the page.
// selectMainOption relies on that match when it turns the cursor's index back into an action.
void TownPersonDialog::showMainPage() {
    beginMainPage(row_.placeLine1, row_.placeLine2, row_.title, row_.remembersTopic);
    for (std::size_t k = 0; k < row_.options.size(); ++k) {
        const Option& option = row_.options[k];
        std::string label = option.label;
        if (option.action == Action::None && label.find("%i") != std::string::npos) {
            // The boy's price of a look.
            const std::int32_t price = ShopManager::instance().lookPrice();
            // Replaces just the two characters of "%i": at a price of 50 the line reads "BUT IT
            // WILL COST 50 GOLD". The label is a copy, so the table keeps its placeholder for the
            // next time.
            label.replace(label.find("%i"), 2, std::to_string(price));
        }
        setOption(static_cast<std::int32_t>(k), label, option.enabled);
    }
    cursor().setIndex(0);
    // Leaving has a fixed index outside the row's list, so it is the same for every person however
    // many options they have.
    setOption(DialogPageBlock::kLeaveOption, row_.leave);
}

void TownPersonDialog::showTalkPage() {
    // Must come before the page is built. A pending retalk keeps the remembered topic even for a
    // person who otherwise starts from the first.
    if (!row_.remembersTopic && !page().retalk) page().rememberedTopic = 0;
    buildTalkPage(row_.talkPrompt);
}

void TownPersonDialog::speak() {
    speakTopic(gossip_, row_.remembersTopic);
}

void TownPersonDialog::leave() {
    if (kind_ == kTrader) SoundSet::globalInstance().playTownerSpeech(kTraderFarewell, kind_);
    closeDialog();
}

// The same index means different things by page: 0 is the first action on the main page but a
// topic on the talk page. The leave index goes back to the main page from the talk page and the
// identify list, and ends the dialog only on the main page.
void TownPersonDialog::selectOption() {
    const std::int32_t index = cursor().index();
    switch (page().pageMode) {
        case kMainPage:
            selectMainOption(index);
            return;
        case kTalkPage:
            if (index == DialogPageBlock::kLeaveOption) {
                showMainPage();
            } else {
                speak();
            }
            return;
        case kIdentifyListPage:
            if (index == DialogPageBlock::kLeaveOption) showMainPage();
            return;
        case kConfirmPage:
            // The index is not passed on, because the item was chosen on an earlier page and is
            // read from the remembered selection.
            confirmIdentify();
            return;
        default:
            return;
    }
}

void TownPersonDialog::selectMainOption(std::int32_t index) {
    if (index == DialogPageBlock::kLeaveOption) {
        leave();
        return;
    }
    // Checked while still signed: a negative index cast to size_t would become a huge one and read
    // outside the options.
    if (index < 0 || index >= static_cast<std::int32_t>(row_.options.size())) return;
    Player& hero = Player::instance();
    switch (row_.options[static_cast<std::size_t>(index)].action) {
        case Action::Talk:
            showTalkPage();
            break;
        case Action::Shop:
            openShop();
            break;
        case Action::Heal:
            // Healing and refreshment take no gold here and leave the main page open, so the hero
            // can choose again.
            hero.restoreLife();
            if (Log::isOpen()) {
                Log::writeLine("DIALOG: town person " + std::to_string(kind_) +
                               " heals the hero: life " +
                               std::to_string(static_cast<int>(hero.stats.life)) + " of " +
                               std::to_string(static_cast<int>(hero.stats.maxLife())) + ".");
            }
            break;
        case Action::Refresh:
            hero.restoreMana();
            break;
        case Action::Identify:
            showServiceList();
            break;
        case Action::Look:
            lookAtBoysGoods();
            break;
        case Action::Gamble:
            openTraderShop();
            break;
        case Action::None:
            break;
    }
}

TownsmanDialog::TownsmanDialog() : TownerDialog(3) {
    // Sets warned from the quest's state at once, so a townsman created after his warning was
    // given does not repeat it.
    onLevelChange();
}

void TownsmanDialog::onLevelChange() {
    // Any one of the three bits is enough: state 0x04 counts as warned, while 0x01 & 0x1C is 0 and
    // does not.
    warned = (Player::instance().quests.quest(kQuest).state & (0x04 | 0x08 | 0x10)) != 0;
}

void TownsmanDialog::talkTo(Towner* towner) {
    towner_ = towner;
    if (warned) {
        closeDialog();
        return;
    }
    clearPage();
    // Saved before the cursor is reset on the next line, which would otherwise lose the old index.
    page().rememberedSelection = cursor().index();
    cursor().setIndex(0);
    page().pageMode = kSpeechPage;
    box().start(0, kTownPersonSpeech, kind_);
    box().playVoice(kTownPersonSpeech);
}

void TownsmanDialog::onClose() {
    // Every close, also the one at once after the warning: start never lowers a state, and the
    // quest's line is his first line again.
    warned = true;
    QuestLog& quests = Player::instance().quests;
    quests.start(kQuest);
    // The quest's current place is read and passed back in, since setPlace takes the line and the
    // place together.
    quests.setPlace(kQuest, kind_, quests.questPlace(kQuest).place);
}
