// The talking monster's dialog: it speaks the source's line and tells the source when it closes.
#include "panels/MonsterSpeechDialog.h"

#include "ui/PanelManager.h"

// Speaks a monster's line through the towner dialog's speech box. speak() opens the dialog, stores
// the source and calls talkTo, which fills the box from it; onClose then tells that source the
// talk is over.
MonsterSpeechDialog::MonsterSpeechDialog() : TownerDialog(kKind) {
    MonsterSpeechHost::install(this);
}

MonsterSpeechDialog::~MonsterSpeechDialog() {
    if (MonsterSpeechHost::installed() == this) MonsterSpeechHost::install(nullptr);
}

void MonsterSpeechDialog::speak(SpeechSource& speaker) {
    PanelManager* panels = manager();
    if (panels) {
        panels->closeAll();
        panels->openTownDialog(PanelManager::kFirstTownDialogSlot + kKind);
    }
    // Stored only after closeAll: if that closes this dialog, onClose clears source and would end
    // the new talk before it began.
    source = &speaker;
    talkTo(nullptr);
}

void MonsterSpeechDialog::talkTo(Towner* towner) {
    towner_ = towner;
    if (!source) return;
    clearPage();
    DialogPageBlock& p = page();
    p.rememberedSelection = cursor().index();
    cursor().setIndex(0);
    p.pageMode = kSpeechPage;
    box().heroSpeechExtra = source->heroSpeechExtra();
    box().start(source->textNumber(), source->category(), kKind);
    box().playVoice(source->category());
}

void MonsterSpeechDialog::onClose() {
    SpeechSource* ended = source;
    // Cleared before the call, so that a speak() made from inside onTalkEnded keeps its new
    // source.
    source = nullptr;
    if (ended) ended->onTalkEnded();
}
