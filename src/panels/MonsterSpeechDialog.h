// The dialog a talking monster speaks through: its line in the speech box, no pages; when it
// closes the monster learns that the talk ended.
#pragma once
#include "actors/SpeechSource.h"
#include "panels/TownerDialog.h"

class MonsterSpeechDialog : public TownerDialog, public MonsterSpeechHost {
  public:
    static constexpr std::int32_t kKind = 12;

    // The game's dialog: it becomes the host the monsters speak through.
    MonsterSpeechDialog();
    ~MonsterSpeechDialog() override;

    // MonsterSpeechHost: the source stored, every panel closed, this dialog open and speaking.
    void speak(SpeechSource& source) override;
    // The dialogs' own page step keeps its name beside the host's.
    using TownerDialog::speak;

    void talkTo(Towner* towner) override;
    void onClose() override;
    // The speaker went with the last game's level: it is not told the talk ended.
    void onNewGame() override { source = nullptr; }
    // Every page closes it, so the end of the speech does.
    void selectOption() override { closeDialog(); }
    void showMainPage() override { closeDialog(); }
    void showTalkPage() override { closeDialog(); }

    SpeechSource* source = nullptr;
};
