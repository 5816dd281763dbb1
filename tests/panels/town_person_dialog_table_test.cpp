// The talking town people's dialog rows against the game's own: place lines, prompt, main-page
// options and what each does, the leave option, the talk prompt and the gossip pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/TownPersonDialog.h"

namespace {

using DialogAction = TownPersonDialog::Action;

// Holds the dialog rows expected for each kind of town person and compares them field by field
// with what TownPersonDialog::kindRow returns. Each ExpectedDialog owns its list of ExpectedOption
// entries, whose order matters because options are matched by index. The single test walks the
// expected rows first and then asks for kinds that must have no row.
struct ExpectedOption {
    const char* label;
    DialogAction action;
    bool enabled;
};

struct ExpectedDialog {
    std::int32_t kind;
    const char* placeLine1;
    const char* placeLine2;  // "" for a one-line place
    const char* title;
    std::vector<ExpectedOption> options;
    const char* leave;
    const char* talkPrompt;  // "": no talk page
    std::int32_t gossipBase, gossipSpread;  // spread 0: always the base
};

const char* const kWouldYou = "WOULD YOU LIKE TO";
const char* const kGoodbye = "SAY GOODBYE";

}  // namespace

TEST(TownPersonDialogTableTest, EveryTalkingPersonHasItsPageOptionsAndGossip) {
    using A = DialogAction;
    // A disabled option with action None is a line of text that does nothing: kind 6 has three of
    // them before its one working offer, and its price line keeps the %i placeholder unfilled.
    // Kind 7 has spread 0, so its gossip is always entry 7.
    const ExpectedDialog dialogs[] = {
        {0, "DAZIRA", "", kWouldYou, {{"TALK TO DAZIRA", A::Talk, true}}, kGoodbye,
         "TALK TO DAZIRA", 15, 9},
        {1, "WELCOME TO THE", "BLACKSMITH'S SHOP", kWouldYou,
         {{"TALK TO VADUDIRE", A::Talk, true}, {"TRADE/REPAIR ITEMS", A::Shop, true}},
         "LEAVE THE SHOP", "TALK TO VADUDIRE", 19, 13},
        {4, "ZAZADIR THE DRUNK", "", kWouldYou, {{"TALK TO DRUNK", A::Talk, true}}, kGoodbye,
         "TALK TO DRUNK", 15, 9},
        {5, "WELCOME TO THE", "HEALER'S HOUSE", kWouldYou,
         {{"TALK TO DAZIZ", A::Talk, true},
          {"RECEIVE HEALING", A::Heal, true},
          {"TRADE ITEMS", A::Shop, true}},
         "LEAVE HEALER'S HOUSE", "TALK TO DAZIZ", 17, 10},
        {6, "VEZA THE PEG-LEGGED BOY", "", "",
         {{"TALK TO VEZA", A::Talk, true},
          {"I HAVE SOMETHING FOR SALE", A::None, false},
          {"BUT IT WILL COST %i GOLD", A::None, false},
          {"JUST TO HAVE A LOOK", A::None, false},
          {"WHAT HAVE YOU GOT?", A::Look, true}},
         kGoodbye, "TALK TO VEZA", 15, 10},
        {7, "DORAZOZ THE PRIEST", "", kWouldYou, {{"TALK TO PRIEST", A::Talk, true}}, kGoodbye,
         "TALK TO PRIEST", 7, 0},
        {8, "THE TOWN ELDER", "", kWouldYou,
         {{"TALK TO VIDU", A::Talk, true}, {"IDENTIFY ITEMS", A::Identify, true}}, kGoodbye,
         "TALK TO VIDU", 16, 10},
        {9, "WELCOME TO THE", "RISING SUN", kWouldYou, {{"TALK TO VUZEV", A::Talk, true}},
         "LEAVE THE TAVERN", "TALK TO VUZEV", 19, 9},
        {10, "WITCH'S SHACK", "", kWouldYou,
         {{"TALK TO ZODOZ", A::Talk, true},
          {"REFRESHMENT", A::Refresh, true},
          {"TRADE/RECHARGE ITEMS", A::Shop, true}},
         "LEAVE THE SHACK", "TALK TO ZODOZ", 20, 12},
        {11, "RIZEV THE TRADER", "", kWouldYou,
         {{"TRADE ITEMS", A::Shop, true}, {"GAMBLE ITEMS", A::Gamble, true}}, kGoodbye, "",
         0, 0},  // no talk page, and no gossip to roll
    };
    for (const ExpectedDialog& want : dialogs) {
        SCOPED_TRACE("town person kind " + std::to_string(want.kind));
        const TownPersonDialog::Kind* row = TownPersonDialog::kindRow(want.kind);
        // Stops the test here if the row is missing, since every check below reads through the
        // pointer.
        ASSERT_NE(row, nullptr);
        // Compares the characters, not the addresses. A null pointer does not equal "", so an
        // unused line in the row has to be an empty string.
        EXPECT_STREQ(row->placeLine1, want.placeLine1);
        EXPECT_STREQ(row->placeLine2, want.placeLine2);
        EXPECT_STREQ(row->title, want.title);
        // Must hold before the loop, which indexes both lists by the expected length; a shorter
        // row would be read past its end.
        ASSERT_EQ(row->options.size(), want.options.size());
        for (std::size_t i = 0; i < want.options.size(); ++i) {
            EXPECT_STREQ(row->options[i].label, want.options[i].label) << "option " << i;
            EXPECT_EQ(row->options[i].action, want.options[i].action) << "option " << i;
            EXPECT_EQ(row->options[i].enabled, want.options[i].enabled) << "option " << i;
        }
        EXPECT_STREQ(row->leave, want.leave);
        EXPECT_STREQ(row->talkPrompt, want.talkPrompt);
        EXPECT_EQ(row->gossipBase, want.gossipBase);
        EXPECT_EQ(row->gossipSpread, want.gossipSpread);
    }
    // Kinds 2 and 3 are gaps in the numbering, while 12 and -1 lie just outside it on either side.
    // A caller of kindRow must therefore be ready for null.
    for (std::int32_t kind : {2, 3, 12, -1}) {
        EXPECT_EQ(TownPersonDialog::kindRow(kind), nullptr) << kind;
    }
}
