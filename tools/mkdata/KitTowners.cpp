// Figures and voices of the town people, the voices told apart by their pitches.
#include "KitTowners.h"

#include <set>
#include <string>
#include <vector>

#include "KitTownerFigures.h"
#include "audio/SoundTables.h"
#include "audio/SpeechTables.h"
#include "encoders/CelEncoder.h"
#include "encoders/WavWriter.h"
#include "world/assets/TownerGraphicsTable.h"

namespace datakit {
namespace {

// The voices are tiny: 8-bit mono at a low rate is enough for a tone that lasts.
constexpr std::uint32_t kVoiceRate = 8000;
constexpr int kCow = 2;
constexpr int kWoundedTownsman = 3;
// The greeting of each kind (the cow's lowing aside) and the trader's farewell: voices no
// text line names.
constexpr int kGreetings[] = {31, 44, 1, 1, 27, 37, 32, 0, 25, 36, 38, 1};
constexpr int kTraderFarewell = 2;

std::vector<std::vector<encoders::IndexedImage>> figures(int type, int file, int perDirection) {
    std::vector<std::vector<encoders::IndexedImage>> all(8);
    for (int d = 0; d < 8; ++d)
        for (int f = 0; f < perDirection; ++f) all[d].push_back(townerFigure(type, file, d, f));
    return all;
}

std::string voice(int kind, int id) {
    encoders::WavFormat format;
    format.channels = 1;
    format.sampleRate = kVoiceRate;
    format.bitsPerSample = 8;
    const double hertz = 180.0 + 40.0 * kind + 3.0 * id;
    return encoders::wavFile(
        format, encoders::toneSamples(format, kVoiceRate * kTownerVoiceSeconds, hertz));
}

// Every voice number a kind's lines, greeting and farewell name.
std::set<int> voicesOf(int kind) {
    std::set<int> ids{kGreetings[kind]};
    if (kind == kCow) return {1, 2};
    if (kind == 11) ids.insert(kTraderFarewell);
    const int table = speechTableOfKind(kind);
    for (int line = 0; line < speechTableSize(table); ++line) {
        const int id = speechSoundOf(line, kind);
        if (id >= 0) ids.insert(id);
    }
    if (kind == kWoundedTownsman) ids.insert(speechSoundOf(0, kind));
    return ids;
}

}  // namespace

void addTownerGraphics(DataKit& kit) {
    for (int type = 0; type < townergfx::kTypeCount; ++type) {
        const townergfx::TownerRow& row = townergfx::townerRow(type);
        for (int n = 0; n < (row.walks ? 2 : 1); ++n) {
            kit.add(
                KitArchive::Base, townergfx::filePath(type, n),
                encoders::encodeGroupedCel(figures(type, n, row.framesPerDirection[n]), {true}));
        }
    }
}

void addTownerSpeech(DataKit& kit) {
    for (int kind = 0; kind < soundtables::kTownerKindCount; ++kind) {
        for (int id : voicesOf(kind))
            kit.add(KitArchive::Base, soundtables::townerSpeechPath(kind, id), voice(kind, id));
    }
}

}  // namespace datakit
