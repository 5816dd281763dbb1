// Lines past a table's size are dropped; missing lines stay empty texts.
#include "audio/TextManager.h"

#include <cstdio>

#include "common/ResourceLoaders.h"
#include "common/Singletons.h"

// Loads thirteen text tables once and answers lookups by table and line. The constructor sizes the
// tables from speechTableSize and fills them through the reader; the public getters pick a table
// and hand it to lookup, which returns their fallback text for a line outside it. The shared
// object is created on the first call of instance.
TextManager& TextManager::instance() {
    using Holder = singletons::Holder<TextManager>;
    if (!Holder::existing()) Holder::install(new TextManager(loadTextLines));
    return *Holder::existing();
}

TextManager::TextManager(const LineReader& read) {
    for (int i = 0; i < kSpeechFileCount; ++i) {
        tables_[i].assign(static_cast<std::size_t>(speechTableSize(i)), std::string());
        char name[64];
        std::snprintf(name, sizeof name, "loc\\%s_qstsp_%i.loc", language_.c_str(), i);
        std::vector<std::string> lines;
        const std::int32_t count = read(name, lines);
        // A negative count fails the test at k = 0 and leaves the table's empty texts in place.
        for (std::size_t k = 0;
             k < tables_[i].size() && k < lines.size() && static_cast<std::int32_t>(k) < count; ++k)
            tables_[i][k] = lines[k];
    }
}

// Checks the line but not the table, which callers must have validated.
std::string TextManager::lookup(int table, int line, const char* missing) const {
    const auto& entries = tables_[table];
    if (line < 0 || line >= static_cast<int>(entries.size())) return missing;
    return entries[line];
}

std::string TextManager::npcText(int line, int kind) const {
    const int table = speechTableOfKind(kind);
    if (table < 0) return "NPC TEXT NOT FOUND";
    // Table 8 has one entry, so other line numbers would miss it.
    if (kind == 3) line = 0;
    return lookup(table, line, "NPC TEXT NOT FOUND");
}

std::string TextManager::monsterText(int line) const {
    return lookup(kMonsterTextTable, line, "MONSTER TEXT NOT FOUND");
}

std::string TextManager::narratorText(int line) const {
    return lookup(kNarratorTextTable, line, "NARRATOR TEXT NOT FOUND");
}

std::string TextManager::playerText(int line) const {
    return lookup(kPlayerTextTable, line, "PLAYER TEXT NOT FOUND");
}
