// Opening a town person's dialog through the panel manager.
#include "app/wiring/GameTownerServices.h"

#include <string>

#include "common/Log.h"
#include "ui/Panel.h"
#include "ui/PanelManager.h"

// Turns a town person's kind into a panel slot, clears the screen of other panels and starts the
// talk in that slot's dialog.
GameTownerServices& GameTownerServices::instance() {
    static GameTownerServices services;
    return services;
}

bool GameTownerServices::openDialog(std::int32_t kind, Towner& towner) {
    PanelManager& panels = PanelManager::instance();
    const std::int32_t slot = PanelManager::kFirstTownDialogSlot + kind;
    Panel* dialog = panels.panel(slot);
    // Checked before anything is closed, so a kind without a dialog leaves the open panels as they
    // were.
    if (!dialog) return false;
    panels.closeAll();
    panels.openTownDialog(slot);
    Log::writeLine("DIALOG: town person " + std::to_string(kind) + " talks.");
    dialog->talkTo(&towner);
    return true;
}
