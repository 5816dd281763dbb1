// Writes the save journal target's seeds: a save interrupted after its commit (nothing, or one
// file, put in place yet), journals cut short or naming what lies outside the folder, and the
// leftovers interrupted writes leave beside them.
// Usage: save_journal_seeds <corpus folder>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "SaveJournalInput.h"

namespace {

using journalinput::Entry;
using journalinput::Kind;

// The journal a save of a character file and the shared stash commits.
const std::string kPairJournal = "korvanth file set\nsave0.chr\nshared.box\nend\n";

void writeSeed(const std::string& folder, const std::string& name, const std::string& journal,
               const std::vector<Entry>& entries) {
    const std::string bytes = journalinput::join(journal, entries);
    FILE* f = std::fopen((folder + "/" + name).c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
    std::fclose(f);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_journal_seeds <corpus folder>\n");
        return 2;
    }
    const std::string corpus = argv[1];
    std::filesystem::create_directories(corpus);
    const std::vector<Entry> oldPair = {{Kind::File, "save0.chr"}, {Kind::File, "shared.box"}};
    std::vector<Entry> staged = {{Kind::File, "save0.chr.new"}, {Kind::File, "shared.box.new"}};
    staged.insert(staged.end(), oldPair.begin(), oldPair.end());

    writeSeed(corpus, "committed_nothing_placed", kPairJournal, staged);
    writeSeed(
        corpus, "committed_character_placed", kPairJournal,
        {{Kind::File, "shared.box.new"}, {Kind::File, "save0.chr"}, {Kind::File, "shared.box"}});
    writeSeed(corpus, "journal_cut_short", kPairJournal.substr(0, 28), staged);
    writeSeed(corpus, "journal_empty", "", staged);
    writeSeed(corpus, "staged_folder_and_link", kPairJournal,
              {{Kind::Folder, "save0.chr.new"},
               {Kind::Link, "shared.box.new"},
               {Kind::File, "save0.chr"},
               {Kind::Folder, "shared.box"}});
    writeSeed(corpus, "names_outside_the_folder",
              "korvanth file set\n../outside/victim\nvictim\n.\nend\n",
              {{Kind::File, "victim.new"}, {Kind::Link, "victim"}});
    writeSeed(corpus, "leftovers_of_interrupted_writes", "korvanth file set\nsave31.chr\nend\n",
              {{Kind::File, "save31.chr.tmpA1b2C3"},
               {Kind::File, "shared.box.tmpzzzzzz"},
               {Kind::File, "err.chr.new"},
               {Kind::File, "notes.txt.new"},
               {Kind::Folder, "err.box.tmp123456"},
               {Kind::File, "save31.chr.new"}});
    return 0;
}
