// The dialogs of the town people who talk: each kind's place name, main-page options and what
// they do, talk prompt, gossip pool and greeting, from one table; and the wounded townsman,
// who only speaks his warning.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "panels/TownerDialog.h"

class TownPersonDialog : public TownerDialog {
  public:
    // What a main-page option does.
    enum class Action { Talk, Shop, Heal, Refresh, Look, Gamble, Identify, None };
    struct Option {
        const char* label;
        Action action;
        bool enabled;
    };
    struct Kind {
        const char* placeLine1;
        const char* placeLine2;  // "" for a one-line place name
        const char* title;       // "" for none
        std::vector<Option> options;
        const char* leave;
        const char* talkPrompt;
        std::int32_t greeting;
        // Gossip is rand() % gossipSpread + gossipBase; spread 0 is always the base.
        std::int32_t gossipBase;
        std::int32_t gossipSpread;
        // The talk page starts on the topic last spoken.
        bool remembersTopic;
    };

    // The table row of a kind with a talking dialog; null for the others.
    static const Kind* kindRow(std::int32_t kind);

    // Rolls the gossip line; the kind must have a row.
    explicit TownPersonDialog(std::int32_t kind);

    void talkTo(Towner* towner) override;
    void onClose() override {}
    void onLevelChange() override { rollGossip(); }
    void selectOption() override;
    void showMainPage() override;
    void showTalkPage() override;
    void speak() override;
    // The trader's gamble: a new offer each time, shown alone in the shop.
    void openTraderShop() override;
    // The elder's identify list, and the identified item's page.
    void showServiceList() override;
    void showResultPage() override;

    std::int32_t gossip() const { return gossip_; }
    // The tavern keeper has spoken his sign line while the sign's quest stays started.
    bool signSpoken = false;

    // What the elder takes for identifying an item.
    static constexpr std::int32_t kIdentifyPrice = 100;
    static constexpr std::int32_t kMessageMs = 2500;

  private:
    void rollGossip();
    void leave();
    void selectMainOption(std::int32_t index);
    // The boy's goods, after paying for the look.
    void lookAtBoysGoods();
    // "YES" on the elder's confirmation: the remembered item identified when paid for.
    void confirmIdentify();
    bool payIdentifyPrice();
    void showMessage(const std::string& text);

    const Kind& row_;
    std::int32_t gossip_ = 0;
};

class TownsmanDialog : public TownerDialog {
  public:
    static constexpr std::int32_t kQuest = 3;

    TownsmanDialog();

    // Speaks the warning once; a second talk closes the dialog at once.
    void talkTo(Towner* towner) override;
    // The warning given: the quest starts and its line becomes his first line.
    void onClose() override;
    void onLevelChange() override;
    void selectOption() override { closeDialog(); }
    void showMainPage() override { closeDialog(); }
    void showTalkPage() override { closeDialog(); }

    bool warned = false;
};
