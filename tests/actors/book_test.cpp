// The speaking books as the level's population makes them: the quest books, the ancient tome and
// the journals read through the talking-monster dialog's host, the lore books in the game's
// order, and the vile tome with its circles.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "actors/BookObject.h"
#include "actors/ObjectFixture.h"
#include "actors/QuestBookObject.h"
#include "actors/VileTomeObject.h"
#include "hero/ActionManagerPort.h"
#include "hero/LevelHeroMap.h"
#include "hero/Player.h"
#include "ports/GameExit.h"
#include "ports/GameInPlay.h"
#include "world/LevelEvents.h"
#include "world/MapPiece.h"

namespace {

using namespace testsupport;

// The dialog's side as the game's dialog installs it: what each reading showed, and the close.
struct BookSpeechHost : MonsterSpeechHost {
    // One reading as the dialog received it. Whole lines are compared, so a wrong category, text
    // number or extra value fails the same check.
    struct Line {
        std::int32_t category, text, extra;
        bool operator==(const Line& o) const {
            return category == o.category && text == o.text && extra == o.extra;
        }
    };
    // Records the three values and leaves the reading open. Nothing ends until the test calls
    // close(), so a test can look at the book between the click and the end of the talk.
    void speak(SpeechSource& source) override {
        lines.push_back({source.category(), source.textNumber(), source.heroSpeechExtra()});
        open = &source;
    }
    // The dialog closes: the source hears the end once.
    void close() {
        // The pointer is cleared before the source is told, so a second close() does nothing, and
        // a source that spoke again from onTalkEnded would stay recorded as open.
        SpeechSource* ended = open;
        open = nullptr;
        if (ended) ended->onTalkEnded();
    }
    std::vector<Line> lines;
    // The source being read, not owned, or null when no dialog is up. A second speak() replaces it
    // without ending the first, so two clicks followed by one close() give one end of talk.
    SpeechSource* open = nullptr;
};

// Lets a failed comparison of lines print their numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const BookSpeechHost::Line& l) {
    return out << "{" << l.category << ", " << l.text << ", " << l.extra << "}";
}

// Stands in for the hero's action manager: each cast is noted with its spell and both cells and
// reported as successful, and no spell takes effect.
struct BookCastSpy : ActionManagerPort {
    void clearCooldowns() override {}
    void tickCooldowns(std::int32_t) override {}
    bool castHeroSpell(std::int32_t spell, TilePoint from, TilePoint target, double) override {
        casts.push_back({spell, from, target});
        return true;
    }
    struct Cast {
        std::int32_t spell;
        TilePoint from, target;
    };
    std::vector<Cast> casts;
};

// The game's delayed exit as the circles ask for it.
struct LeavingGame : GameExit {
    // Requests are ignored. The tests set pending by hand, so an exit is waiting just when a test
    // says so.
    void requestExit(std::int32_t, std::int32_t) override {}
    bool exitPending() const override { return pending; }
    bool pending = false;
};

// The event ids a book may set off, each a piece that counts its firings.
constexpr std::int32_t kBookEvents[] = {28, 33, 34, 101, 37, 38, 39, 42, 48, 49};
// Starting value of each counting piece. A firing takes one off, so the firings are this value
// minus the counter: a counter of 98 means two. It has to stay well above what one test can fire.
constexpr std::int32_t kBookEventCounter = 100;

// Adds to the object level a recording dialog, a settable exit and a hero with an empty quest log.
// Two tests call TearDown and SetUp themselves to get a fresh level per case, so the pair must be
// repeatable and must undo whatever a case installed.
class BookTest : public ObjectFixture {
  protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        // Read before the double goes in, because TearDown puts this value back.
        previousHost = MonsterSpeechHost::installed();
        MonsterSpeechHost::install(&host);
        previousExit = GameExit::current();
        GameExit::install(&leaving);
        hero().quests = QuestLog{};
        // Quest books and journals are expected to pass 2 as the third value of their line. The
        // base fixture leaves the class at 0, so a default could not satisfy those checks.
        hero().heroClass = 2;
    }
    void TearDown() override {
        // The hero holds a plain pointer to this map, and the map was built on the level. He is
        // unbound first, then the map goes, and the level is torn down last, by the base class.
        if (heroMap) {
            hero().bindMap(nullptr);
            heroMap.reset();
        }
        MonsterSpeechHost::install(previousHost);
        GameExit::install(previousExit);
        ActionManagerPort::install(nullptr);
        // The tome tests raise these levels on the hero. Back at 0, they cannot leak into a test
        // such as the tome of knowledge's, which first expects golem at 0.
        for (std::int32_t spell : {TomeObject::kGuardianSpell, TomeObject::kGolemSpell})
            hero().stats.spells[static_cast<std::size_t>(spell)].level = 0;
        ObjectFixture::TearDown();
    }
    // The counting pieces go in before the level is played.
    void addEventPieces() {
        for (std::int32_t id : kBookEvents) {
            auto piece = eventPiece(0, id, true);
            // Set before the piece is moved into the map, since the local pointer is empty
            // afterwards.
            piece->counter = kBookEventCounter;
            map->addPiece(std::move(piece));
        }
    }
    // The ids fired since the last call, in the order of kBookEvents; the ids 37 to 39 go into
    // the level's first sequence rather than to a piece.
    std::vector<std::int32_t> firedEvents() {
        std::vector<std::int32_t> out;
        for (std::int32_t id : kBookEvents) {
            // The sequence is searched once per known id, so the result follows the table and not
            // the order of pushing: 39 pushed before 37 still comes out as 37, 39. Ids outside the
            // table are dropped when the sequence is cleared.
            for (std::int32_t pushed : events().sequenceA)
                if (pushed == id) out.push_back(id);
            MapPiece* piece = events().find(id);
            if (!piece) continue;
            // A piece that fired twice stands at 98 and adds its id twice. Winding the counter
            // back afterwards is what limits the next call to new firings.
            for (std::int32_t n = kBookEventCounter - piece->counter; n > 0; --n) out.push_back(id);
            piece->counter = kBookEventCounter;
        }
        events().sequenceA.clear();
        return out;
    }
    // The hero's own map of the level, so that he can be placed on its cells.
    void bindHeroMap() {
        // Needs the level, so it is called after play(). The fixture keeps the map alive for as
        // long as the hero is bound to it.
        heroMap = std::make_unique<LevelHeroMap>(*level);
        hero().bindMap(heroMap.get());
    }
    static std::string nameOf(const DungeonObject& o) {
        std::string name;
        o.displayName(name);
        return name;
    }
    // Returned by reference, so tests set a spell's level through it as well as read it.
    HeroAbility& spell(std::int32_t id) {
        return hero().stats.spells[static_cast<std::size_t>(id)];
    }

    BookSpeechHost host;
    MonsterSpeechHost* previousHost = nullptr;
    std::unique_ptr<LevelHeroMap> heroMap;
    LeavingGame leaving;  // no exit waiting unless a test sets one
    GameExit* previousExit = nullptr;
};

// ---- quest books ----

TEST_F(BookTest, AQuestBookIsNamedByItsQuestAndReadsItsJournalLineInTheHerosVoice) {
    // The quest number travels as the record's third parameter. Quest 5 shows the name expected of
    // a quest without a title of its own in this list.
    const struct {
        std::int32_t quest;
        const char* name;
    } cases[] = {{8, "BOOK OF BLOOD"}, {10, "MYTHICAL BOOK"}, {11, "BOOK OF THE BLIND"},
                 {13, "ARCANE TOME"},  {24, "STEEL TOME"},    {5, "LORE TOME"}};
    std::int32_t x = 1;
    // The books stand in one row from x = 1 in table order. The checking loop starts x at 1 again
    // and so meets them in the same order.
    for (const auto& c : cases) put(10, {static_cast<std::uint16_t>(x++), 1}, 1, 0, c.quest);
    play(3, {8, 8});
    x = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* book = objectAt<BookObject>({static_cast<std::uint16_t>(x++), 1});
        ASSERT_NE(book, nullptr);
        // objectAt() would also accept a class derived from BookObject, so the cast rules out a
        // tome here.
        EXPECT_EQ(dynamic_cast<TomeObject*>(book), nullptr) << "a plain book";
        EXPECT_EQ(nameOf(*book), c.name);
        host.lines.clear();
        ASSERT_TRUE(book->operate(&hero().presence));
        // The text number is looked up from the quest's place in the log rather than listed, so
        // the check follows the quest table.
        const BookSpeechHost::Line line{3, hero().quests.questPlace(c.quest).place, 2};
        EXPECT_EQ(host.lines, (std::vector<BookSpeechHost::Line>{line}));
    }
}

// Takes one book through the quest's states: not available, available, then advanced. The look
// changes at the first reading and the quest at the first reading while it is available; the
// dialog opens each time.
TEST_F(BookTest, TheBookOfBloodStartsItsQuestOnlyWhileAvailableAndIsReadAtEveryClick) {
    put(10, {5, 5}, 1, 0, 8);
    put(11, {3, 3}, 2, 0, 8);
    play(3, {8, 8});
    BookObject& book = *objectAt<BookObject>({5, 5});
    EXPECT_EQ(book.frame, 3) << "three times its first parameter";
    EXPECT_EQ(objectAt<BookObject>({3, 3})->frame, 6);
    EXPECT_FALSE(grid().isCellFree(5, 5, kCellSolid));

    // Not yet available: read, but the quest stays as it is.
    ASSERT_TRUE(book.operate(&hero().presence));
    EXPECT_EQ(book.frame, 4);
    EXPECT_EQ(book.state, BookObject::kRead);
    EXPECT_EQ(hero().quests.quest(8).state, QuestLog::kNotAvailable);

    hero().quests.setState(8, QuestLog::kAvailable);
    QuestState* record = hero().quests.record(8);
    // A value the reading must overwrite. Without it, a record that already held the right place
    // would pass even if the book wrote nothing.
    record->place = -1;
    ASSERT_TRUE(book.operate(&hero().presence));
    EXPECT_EQ(book.frame, 4) << "opens once";
    EXPECT_TRUE(hero().quests.isStarted(8));
    const QuestPlace place = hero().quests.questPlace(8);
    EXPECT_EQ(record->place, place.place) << "the journal line the book read";
    EXPECT_EQ(record->level, place.level);
    EXPECT_EQ(record->placeKind, place.placeKind);

    // A state past the start: the next reading must not pull the quest back to started.
    hero().quests.setState(8, QuestLog::kAdvanced);
    ASSERT_TRUE(book.operate(&hero().presence));
    EXPECT_EQ(hero().quests.quest(8).state, QuestLog::kAdvanced) << "started once";
    EXPECT_EQ(host.lines.size(), 3u) << "read at every click";

    book.reset();
    EXPECT_EQ(book.state, BookObject::kNotRead);
    EXPECT_EQ(book.frame, 3);
}

// Quests 10 and 11 fire their events with the lever sound, 24 fires its event silently, and 8 does
// nothing at the end of the reading.
TEST_F(BookTest, TheEndOfAQuestBooksReadingSetsOffItsQuestsEvents) {
    const struct {
        std::int32_t quest;
        std::vector<std::int32_t> events;
        bool leverSound;
    } cases[] = {{10, {28}, true}, {11, {33, 34}, true}, {24, {101}, false}, {8, {}, false}};
    addEventPieces();
    std::int32_t x = 1;
    for (const auto& c : cases) put(10, {static_cast<std::uint16_t>(x++), 1}, 0, 0, c.quest);
    play(3, {8, 8});
    x = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE("quest " + std::to_string(c.quest));
        auto* book = objectAt<BookObject>({static_cast<std::uint16_t>(x++), 1});
        ASSERT_NE(book, nullptr);
        // Drops the sounds of the book before, so the item ids checked below belong to this one.
        recorded.clear();
        book->operate(&hero().presence);
        EXPECT_TRUE(firedEvents().empty()) << "nothing before the dialog closes";
        host.close();
        EXPECT_EQ(firedEvents(), c.events);
        EXPECT_EQ(recorded.ids("item"),
                  c.leverSound ? std::vector<std::int32_t>{55} : std::vector<std::int32_t>{});
        if (c.leverSound) {
            // The recorder marks a sound flat when both coordinates are 0, so this shows that a
            // position was passed.
            EXPECT_FALSE(recorded.played[0].flat) << "at the book";
        }
    }
}

// ---- the ancient tome ----

TEST_F(BookTest, TheAncientTomeTeachesGuardianOnceItsQuestIsStartedAndThenRests) {
    // The level rises by one and stops at 15: 0 becomes 1, 14 becomes 15, and 15 stays.
    const struct { std::int32_t levelBefore, levelAfter; } cases[] = {{0, 1}, {14, 15}, {15, 15}};
    for (const auto& c : cases) {
        SCOPED_TRACE("spell level " + std::to_string(c.levelBefore));
        // Each case needs an unread tome and a fresh quest log. The first TearDown closes the
        // framework's own SetUp, and the framework's TearDown closes the last SetUp made here.
        TearDown();
        SetUp();
        BookCastSpy actions;
        // Installed after SetUp has run, because TearDown resets this port to none.
        ActionManagerPort::install(&actions);
        put(10, {5, 5}, 1, 0, 3, TomeObject::kAncientTome);
        play(3, {8, 8});
        auto* tome = objectAt<TomeObject>({5, 5});
        ASSERT_NE(tome, nullptr);
        EXPECT_EQ(nameOf(*tome), "ANCIENT TOME");
        // One more than the 3 a plain quest book shows for the same first parameter; it is the
        // same again after the tome has been used.
        EXPECT_EQ(tome->frame, 4);
        spell(TomeObject::kGuardianSpell).level = c.levelBefore;

        // The click counts as handled, yet nothing is taught or marked done, so the tome can still
        // teach once the quest has started.
        EXPECT_TRUE(tome->operate(&hero().presence)) << "read before the quest: nothing";
        EXPECT_FALSE(tome->done);
        EXPECT_FALSE(hero().quests.isDone(TomeObject::kAncientTomeQuest));
        EXPECT_TRUE(actions.casts.empty());

        hero().quests.setState(TomeObject::kAncientTomeQuest, QuestLog::kStarted);
        ASSERT_TRUE(tome->operate(&hero().presence));
        EXPECT_TRUE(hero().quests.isDone(TomeObject::kAncientTomeQuest));
        EXPECT_EQ(spell(TomeObject::kGuardianSpell).level, c.levelAfter);
        EXPECT_EQ(recorded.messages, (std::vector<std::string>{"ARCANE KNOWLEDGE GAINED!"}));
        EXPECT_EQ(recorded.messageMs, 5000);
        ASSERT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{61}));
        EXPECT_TRUE(recorded.played.back().flat);
        ASSERT_EQ(actions.casts.size(), 1u);
        EXPECT_EQ(actions.casts[0].spell, 27);
        // The cast starts from the hero's cell, not from the tome at {5, 5}.
        EXPECT_EQ(actions.casts[0].from, (TilePoint{8, 8}));
        EXPECT_EQ(actions.casts[0].target, (TilePoint{2, 4}));
        EXPECT_TRUE(host.lines.empty()) << "the tome opens no dialog";

        EXPECT_FALSE(tome->operate(&hero().presence)) << "once only";
        EXPECT_EQ(spell(TomeObject::kGuardianSpell).level, c.levelAfter);
        tome->bindToLevel(*level);
        EXPECT_EQ(tome->frame, 4);
    }
}

// ---- the journals ----

TEST_F(BookTest, EachJournalHasItsNameTextFirstLookAndEnding) {
    // The frame column is the closed look, and opening adds one. The first parameter is 2 for them
    // all, which would give a plain quest book frame 6, so a journal's look comes from its kind.
    const struct {
        std::int32_t kind;
        const char* name;
        std::int32_t text, frame;
        std::vector<std::int32_t> events;
    } cases[] = {
        {0, "SPELL TOME", 9, 3, {37}},
        {1, "SPELL TOME", 10, 3, {38}},
        {2, "SPELL TOME", 11, 3, {39}},
        {3, "HORAZON'S JOURNAL", 7, 0, {}},
        {4, "TOME OF KNOWLEDGE", 6, 3, {}},
        {5, "CREATURE OF FLAME", 5, 0, {42, 48}},
        {6, "THE CIRCLE OF BINDING", 8, 0, {}},
        {7, "BOOK OF NAMES", 13, 0, {49}},
        {8, "SPELL TOME", 0, 3, {}},
    };
    addEventPieces();
    // Eight journals to a row, starting at x = 1: kind 7 stands on {8, 1} and kind 8 on {1, 2}.
    // This keeps them inside the 10 by 10 map and off the hero's cell {8, 8}.
    auto cellOf = [](std::int32_t kind) {
        return TilePoint{static_cast<std::uint16_t>(1 + kind % 8),
                         static_cast<std::uint16_t>(1 + kind / 8)};
    };
    // A third parameter of 0 would make a library tome of the stand.
    for (const auto& c : cases) put(11, cellOf(c.kind), 2, c.kind, 1, TomeObject::kJournal);
    play(3, {8, 8});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string(" ") + std::to_string(c.kind));
        auto* journal = objectAt<TomeObject>(cellOf(c.kind));
        ASSERT_NE(journal, nullptr);
        EXPECT_EQ(journal->variant, TomeObject::kJournal);
        EXPECT_EQ(nameOf(*journal), c.name);
        EXPECT_EQ(journal->frame, c.frame);
        host.lines.clear();
        ASSERT_TRUE(journal->operate(&hero().presence));
        EXPECT_EQ(journal->frame, c.frame + 1);
        EXPECT_TRUE(journal->done);
        // Clicked again with the dialog still up: the line is spoken a second time but the frame
        // does not move on. The single close() below then ends one reading, so the events are
        // expected once.
        ASSERT_TRUE(journal->operate(&hero().presence));
        EXPECT_EQ(journal->frame, c.frame + 1) << "opens once";
        const BookSpeechHost::Line line{3, c.text, 2};
        EXPECT_EQ(host.lines, (std::vector<BookSpeechHost::Line>{line, line}));
        host.close();
        EXPECT_EQ(firedEvents(), c.events);

        // Loading the level again closes the journals; the tome of knowledge stays read.
        journal->bindToLevel(*level);
        EXPECT_EQ(journal->done, c.kind == 4);
        EXPECT_EQ(journal->frame, c.kind == 4 ? c.frame + 1 : c.frame);
    }
}

// Three readings: without the quest, with it started, and again after the lesson. The first
// already marks the tome as read, so that mark alone must not stop the teaching later.
TEST_F(BookTest, TheTomeOfKnowledgeTeachesGolemOnTheKnowledgeQuestsFirstVariantOnly) {
    put(11, {5, 5}, 0, 4, 1, TomeObject::kJournal);
    play(3, {8, 8});
    auto* tome = objectAt<TomeObject>({5, 5});
    ASSERT_NE(tome, nullptr);
    QuestLog& quests = hero().quests;

    tome->operate(&hero().presence);
    host.close();
    EXPECT_EQ(spell(TomeObject::kGolemSpell).level, 0) << "the quest is not on";
    EXPECT_TRUE(recorded.messages.empty());

    quests.setState(TomeObject::kKnowledgeQuest, QuestLog::kStarted);
    spell(TomeObject::kGolemSpell).level = 3;
    tome->operate(&hero().presence);
    host.close();
    EXPECT_EQ(spell(TomeObject::kGolemSpell).level, 4);
    // The quest's stage moves on to 1 with the lesson. The reading after it finds the variant used
    // up and leaves golem at 4.
    EXPECT_EQ(quests.stage(TomeObject::kKnowledgeQuest), 1);
    EXPECT_EQ(recorded.messages, (std::vector<std::string>{"ARCANE KNOWLEDGE GAINED!"}));
    EXPECT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{61}));

    tome->operate(&hero().presence);
    host.close();
    EXPECT_EQ(spell(TomeObject::kGolemSpell).level, 4) << "once for the variant";
}

// ---- lore books ----

// The game's side the lore books read: the order of the three books.
struct OrderedGame : GameInPlay {
    // There is no table to return a reference to. A book that asked for it would stop the run at
    // once instead of reading something made up.
    ProgressTable& progress() override { std::abort(); }
    std::int32_t gameDifficulty() const override { return 0; }
    std::int32_t currentMonsterPower() const override { return 0; }
    void setMonsterPower(std::int32_t) override {}
    std::int32_t levelInPlayNumber() const override { return 3; }
    void requestLevel(std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                      std::uint32_t) override {}
    // Positions count from 0, so volume 1 is looked up at position 0. Any other position outside
    // the three answers 0, which is no book's number.
    std::int32_t loreBookAt(std::int32_t position) const override {
        return position >= 0 && position < 3 ? order[position] : 0;
    }
    std::int32_t order[3] = {1, 2, 3};
};

TEST_F(BookTest, LoreBooksTakeTheGamesOrderAndAreNamedByBookAndVolume) {
    // Indexed by book number and then by volume, both less one: book 2, volume 3 is names[1][2],
    // "THE BINDING OF THE THREE".
    const char* const names[3][3] = {
        {"THE REALMS BEYOND", "TALE OF THE THREE", "THE BLACK KING"},
        {"THE DARK EXILE", "THE SIN WAR", "THE BINDING OF THE THREE"},
        {"THE GREAT CONFLICT", "THE WAGES OF SIN ARE WAR", "TALE OF THE HORADRIM"},
    };
    // Each order puts every book once at each volume's place.
    const std::int32_t orders[3][3] = {{1, 2, 3}, {2, 3, 1}, {3, 1, 2}};
    OrderedGame game;
    // The fixture does not look after this port, so the test keeps the earlier game and puts it
    // back itself.
    GameInPlay* previous = GameInPlay::current();
    GameInPlay::install(&game);
    for (const auto& order : orders) {
        TearDown();
        SetUp();
        // The order must be in place before play(), because the books take their number from it
        // while the level is built and loaded.
        std::copy(std::begin(order), std::end(order), game.order);
        for (std::int32_t volume = 1; volume <= 3; ++volume)
            put(7, {static_cast<std::uint16_t>(volume), 1}, 0, volume);
        play(3, {8, 8});
        for (std::int32_t volume = 1; volume <= 3; ++volume) {
            auto* book = objectAt<QuestBookObject>({static_cast<std::uint16_t>(volume), 1});
            ASSERT_NE(book, nullptr);
            const std::int32_t number = order[volume - 1];
            SCOPED_TRACE("book " + std::to_string(number) + " volume " + std::to_string(volume));
            EXPECT_EQ(book->bookNumber(), number);
            EXPECT_EQ(book->params[0], number) << "the first parameter becomes the number";
            EXPECT_EQ(book->bookIndex, number - 1);
            // Two frames per book, closed then open: book 3 has index 2 and starts on frame 4.
            EXPECT_EQ(book->frame, 2 * (number - 1));
            EXPECT_EQ(nameOf(*book), names[number - 1][volume - 1]);
            // Each book owns a run of three texts: book 1 has 7 to 9, book 2 has 4 to 6 and book 3
            // has 1 to 3. Book 2, volume 3 therefore reads text 6.
            const std::int32_t text = number == 1 ? volume + 6 : number == 2 ? volume + 3 : volume;
            host.lines.clear();
            ASSERT_TRUE(book->operate(&hero().presence));
            EXPECT_EQ(host.lines, (std::vector<BookSpeechHost::Line>{{2, text, 0}}));
        }
    }
    GameInPlay::install(previous);
}

TEST_F(BookTest, ALoreBookOpensWhileReadAndClosesAgainToBeReadOnceMore) {
    OrderedGame game;
    game.order[2] = 2;  // volume 3 holds book 2
    GameInPlay* previous = GameInPlay::current();
    GameInPlay::install(&game);
    put(7, {5, 5}, 0, 3);
    play(3, {8, 8});
    // The earlier game can return this soon because the book already holds its number; the name
    // and text checked below still belong to book 2.
    GameInPlay::install(previous);
    auto* book = objectAt<QuestBookObject>({5, 5});
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(nameOf(*book), "THE BINDING OF THE THREE");
    EXPECT_FALSE(grid().isCellFree(5, 5, kCellSolid));
    ASSERT_TRUE(book->operate(&hero().presence));
    // Book 2 rests on frame 2, and being open adds one. Unlike a quest book, it refuses a second
    // click until the dialog has closed.
    EXPECT_EQ(book->frame, 3);
    EXPECT_FALSE(book->operate(&hero().presence)) << "open while the dialog is up";
    host.close();
    EXPECT_EQ(book->frame, 2);
    EXPECT_EQ(book->opened, 0);
    ASSERT_TRUE(book->operate(&hero().presence));
    EXPECT_EQ(host.lines, (std::vector<BookSpeechHost::Line>{{2, 6, 0}, {2, 6, 0}}));
    // The second reading was not closed, so this reset meets an open book and has to shut it.
    book->reset();
    EXPECT_EQ(book->opened, 0);
    EXPECT_EQ(book->frame, 2);

    // Without the dialog the reading ends at once and the book does not stay open.
    MonsterSpeechHost::install(nullptr);
    ASSERT_TRUE(book->operate(&hero().presence));
    EXPECT_EQ(book->opened, 0);
    EXPECT_EQ(book->frame, 2);
}

// ---- the vile tome and its circles ----

TEST_F(BookTest, EachRoleOfTheVileTomeTakesItsLook) {
    // Parameters 0 to 4 give the role of the same number, and 7 comes out as role 1. Roles 0 to 3
    // are circles; role 4 is the tome.
    const struct {
        std::int32_t parameter, role, frame, offsetY;
        const char* name;
    } cases[] = {{0, 0, 0, 18, ""}, {1, 1, 2, 18, ""},         {2, 2, 0, 18, ""},
                 {3, 3, 2, 18, ""}, {4, 4, 3, 0, "VILE TOME"}, {7, 1, 2, 18, ""}};
    std::int32_t x = 1;
    for (const auto& c : cases) put(82, {static_cast<std::uint16_t>(x++), 1}, c.parameter);
    play(3, {8, 8});
    x = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE("parameter " + std::to_string(c.parameter));
        const TilePoint at{static_cast<std::uint16_t>(x++), 1};
        auto* o = objectAt<VileTomeObject>(at);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->role, c.role);
        EXPECT_EQ(o->frame, c.frame);
        EXPECT_EQ(o->offsetY, c.offsetY);
        EXPECT_EQ(nameOf(*o), c.name);
        const bool tome = c.role == VileTomeObject::kTomeRole;
        // The tome has a reference id and blocks its cell, while a circle has no id and leaves the
        // cell free, as the hero must be able to step onto it.
        EXPECT_EQ(o->entityRef().id != DungeonObject::kNoRefId, tome);
        EXPECT_EQ(grid().isCellFree(at.x, at.y, kCellSolid), !tome);
        EXPECT_EQ(o->graphics, ResourceManager::instance().getObjectGraphics(tome ? 11 : 40));
    }
}

TEST_F(BookTest, ACarryingCircleMovesTheHeroAfterThreeQuartersOfASecondAPlainOneOnlyLights) {
    // The second and third parameters are the destination, {7, 2}. Both circles get the same one,
    // so the role in the first parameter is all that sets the carrier apart.
    put(82, {3, 3}, 2, 7, 2, -1);
    put(82, {5, 5}, 0, 7, 2, -1);
    play(3, {8, 8});
    auto* carrier = objectAt<VileTomeObject>({3, 3});
    auto* plain = objectAt<VileTomeObject>({5, 5});
    ASSERT_TRUE(carrier && plain);
    bindHeroMap();

    ASSERT_TRUE(hero().placeAt({5, 5}, kCellSolid));
    // Five seconds in total, far past the carrying time. The stand time stays 0, so a plain circle
    // does not even count.
    for (int i = 0; i < 10; ++i) plain->update(500);
    EXPECT_TRUE(plain->lit);
    EXPECT_EQ(plain->frame, 1);
    EXPECT_EQ(plain->standTime, 0);
    EXPECT_EQ(hero().cell, (TilePoint{5, 5})) << "a plain circle carries no one";

    ASSERT_TRUE(hero().placeAt({3, 3}, kCellSolid));
    plain->update(16);
    EXPECT_FALSE(plain->lit) << "out again as the hero leaves";
    EXPECT_EQ(plain->frame, 0);
    // 500 and 250 add up to exactly 750 and the hero stays; the further millisecond makes 751 and
    // moves him. The limit has to be passed, not just reached.
    carrier->update(500);
    carrier->update(250);
    EXPECT_EQ(carrier->frame, 1);
    EXPECT_EQ(hero().cell, (TilePoint{3, 3})) << "exactly 750 ms is not enough";
    recorded.clear();
    carrier->update(1);
    EXPECT_EQ(hero().cell, (TilePoint{7, 2}));
    EXPECT_EQ(carrier->standTime, 0);
    EXPECT_EQ(recorded.ids("misc"), (std::vector<std::int32_t>{73}));
    EXPECT_TRUE(recorded.played[0].flat);
    // The hero now stands on {7, 2}, so this update finds the circle empty and puts it out.
    carrier->update(16);
    EXPECT_FALSE(carrier->lit);
    EXPECT_EQ(carrier->frame, 0);
}

// Each refusal is tested with the other conditions met, so it can be put down to one cause: the
// side, the missing event or the waiting exit.
TEST_F(BookTest, TheVileTomeCarriesTheHeroOnlyFromItsSideAndWhenItsEventFires) {
    auto piece = eventPiece(0, 9, true);
    piece->counter = kBookEventCounter;
    map->addPiece(std::move(piece));
    put(82, {4, 4}, 4, 2, 8, 9);   // the tome, its event 9 there
    put(82, {4, 7}, 4, 2, 8, 12);  // a tome whose event the level lacks
    play(3, {8, 8});
    auto* tome = objectAt<VileTomeObject>({4, 4});
    auto* lacking = objectAt<VileTomeObject>({4, 7});
    ASSERT_TRUE(tome && lacking);
    bindHeroMap();

    // One cell lower in x than the tome. The reading that succeeds below is made from {5, 4}, one
    // cell higher.
    ASSERT_TRUE(hero().placeAt({3, 4}, kCellSolid));
    EXPECT_FALSE(tome->operate(&hero().presence)) << "read from the wrong side";
    EXPECT_EQ(tome->frame, 3);

    // This is the right side of the second tome, which leaves its absent event 12 as the reason
    // for the refusal.
    ASSERT_TRUE(hero().placeAt({5, 7}, kCellSolid));
    EXPECT_FALSE(lacking->operate(&hero().presence)) << "its event does not fire";
    EXPECT_EQ(hero().cell, (TilePoint{5, 7}));

    leaving.pending = true;
    ASSERT_TRUE(hero().placeAt({5, 4}, kCellSolid));
    // Any value but 0 will do: it shows that the refused click clears the stand time.
    tome->standTime = 40;
    EXPECT_FALSE(tome->operate(&hero().presence)) << "the game is about to leave the level";
    EXPECT_EQ(tome->standTime, 0);
    leaving.pending = false;
    ASSERT_TRUE(tome->operate(&hero().presence));
    EXPECT_EQ(tome->frame, 4);
    // One firing over the whole test, so neither the wrong side nor the waiting exit set the event
    // off.
    EXPECT_EQ(kBookEventCounter - events().find(9)->counter, 1);
    EXPECT_EQ(hero().cell, (TilePoint{2, 8}));
}

}  // namespace
