// Every graphics and sound file the entity graphics tables name, as figures, placeholder
// pictures and tones; the town people have a file of their own.
#include "KitEntities.h"

#include <algorithm>
#include <set>

#include "KitHeroes.h"
#include "KitMonsters.h"
#include "KitObjects.h"
#include "KitSprites.h"
#include "encoders/CelEncoder.h"
#include "encoders/Cl2Encoder.h"
#include "world/assets/MissileGraphicsTable.h"
#include "world/assets/MonsterGraphicsTable.h"
#include "world/assets/ObjectGraphicsTable.h"

namespace datakit {
namespace {

namespace mg = monstergfx;

}  // namespace

// Packs each animation column whose flag the kind has set into one grouped CL2 file of eight
// direction groups, each group holding that column's frames in order. Kind 15 gets no Hit file,
// whatever its flags say.
void addMonsterKind(DataKit& kit, int kind) {
    const std::uint8_t flags = mg::modeFlags(kind);
    for (int c = 0; c < mg::kModeCount; ++c) {
        if (!(flags & mg::codeOfColumn(c)) || (kind == 15 && c == mg::Hit)) continue;
        // A table count of zero still gives one frame, so no direction group is left empty for the
        // encoder.
        const int perDirection = std::max<int>(1, mg::kindRow(kind).framesPerDirection[c]);
        std::vector<std::vector<encoders::IndexedImage>> groups(8);
        for (int d = 0; d < 8; ++d)
            for (int f = 0; f < perDirection; ++f)
                groups[std::size_t(d)].push_back(monsterFigure(kind, c, d, f));
        kit.add(KitArchive::Base, mg::animationPath(kind, c),
                encoders::encodeGroupedCl2(groups, {true}));
    }
}

void addMonsterGraphics(DataKit& kit) {
    for (int kind = 0; kind < mg::kKindCount; ++kind) {
        if (kind == mg::kWarriorKind) continue;  // the hero's files
        addMonsterKind(kit, kind);
    }
}

// A zero in a kind's sound table means it lacks that sound and no file is made; otherwise variants
// 1 and 2 are both added, each with a tone made from its own path.
void addMonsterSounds(DataKit& kit) {
    for (int kind = 0; kind < mg::kKindCount; ++kind) {
        if (kind == mg::kWarriorKind) continue;  // the misc sounds every kit has
        for (int s = 0; s < mg::kSoundKindCount; ++s) {
            if (mg::kindRow(kind).sounds[s] == 0) continue;
            for (int variant = 1; variant <= 2; ++variant) {
                const std::string path = mg::soundPath(kind, s, variant);
                kit.add(KitArchive::Base, path, entityTone(path));
            }
        }
    }
}

// Offers 3 classes x 3 armours x 9 weapons = 81 looks. addHeroLook leaves out the modes a look
// lacks: Death, for one, is added only with armour 0 and weapon 0, so once per class.
void addHeroGraphics(DataKit& kit) {
    // Classes 3, 4 and 5 wear the pictures of 0, 2 and 1.
    for (int heroClass = 0; heroClass < 3; ++heroClass)
        for (int armour = 0; armour < 3; ++armour)
            for (int weapon = 0; weapon <= 8; ++weapon)
                addHeroLook(kit, {heroClass, armour, weapon});
}

void addMissileGraphics(DataKit& kit) {
    for (int kind = 0; kind < missilegfx::kKindCount; ++kind) {
        for (const missilegfx::RowFile& row : missilegfx::rowFiles(kind)) {
            // The one row under "objects\" is an object's picture, made with the objects.
            if (row.path.compare(0, 9, "missiles\\") != 0) continue;
            // The row's flag picks the encoding, CEL or CL2; both get the same frame count and
            // square size.
            kit.add(KitArchive::Base, row.path,
                    row.acel
                        ? plainCel(row.path, kMissileFrames, kMissileFrameSide, kMissileFrameSide)
                        : plainCl2(row.path, kMissileFrames, kMissileFrameSide, kMissileFrameSide));
        }
    }
}

// Makes one CEL file per distinct path, since several ids may name the same picture.
void addObjectGraphics(DataKit& kit) {
    std::set<std::string> made;
    for (int id = 0; id < objectgfx::kIdCount; ++id) {
        const std::string path = std::string("objects\\") + objectgfx::objectRow(id).name;
        // The insert fails for a path already made, so the lowest id naming a file decides its
        // figure and frame count.
        if (!made.insert(path).second) continue;  // ids sharing a file
        std::vector<encoders::IndexedImage> frames;
        for (int f = 0; f < objectFrameCount(id); ++f) frames.push_back(objectFigure(id, f));
        kit.add(KitArchive::Base, path,
                encoders::encodeCel(frames, encoders::CelFrameHeader::Rows, {true}));
    }
}

}  // namespace datakit
