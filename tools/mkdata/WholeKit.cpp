// Every placeholder file of the synthetic game data, gathered into one kit.
#include "WholeKit.h"

#include "KitEntities.h"
#include "KitInterface.h"
#include "KitLevels.h"
#include "KitLoading.h"
#include "KitMovies.h"
#include "KitPictures.h"
#include "KitSounds.h"
#include "KitTowners.h"

namespace datakit {

// Fills the caller's kit by handing the same object to one builder after another, with no result
// checked here. The mkdata program names what to leave out before this call and writes the kit
// afterwards, so a builder must be called here to contribute.
void addWholeKit(DataKit& kit) {
    addPalettes(kit);
    addLevelPalettes(kit);
    addLevelTiles(kit);
    addLevelLayouts(kit);
    addColourMixes(kit);
    addFonts(kit);
    addCursorSheets(kit);
    addInterfacePictures(kit);
    addLoadingPictures(kit);
    addSoundEffects(kit);
    addMusic(kit);
    addMovies(kit);
    addSpeechTexts(kit);
    addMonsterGraphics(kit);
    addMonsterSounds(kit);
    addHeroGraphics(kit);
    addTownerGraphics(kit);
    addTownerSpeech(kit);
    addMissileGraphics(kit);
    addObjectGraphics(kit);
    addItemGraphics(kit);
}

}  // namespace datakit
