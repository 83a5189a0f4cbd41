/*
 * Exercises the text side of the play-error log: parsing a logged line into cards, hold masks and
 * values, drawing the viewer's panes from it, reading slots back from the profile store, and
 * tallying errors by strategy rule. Each test works on a fixture holding a game and the store it
 * points to; the later tests write keys into the game's statistics section and read them back
 * through the game. An entry and its rules live under separate keys with the same slot number, and
 * the cards written in the rules tie the two together. Pane texts are compared after their line
 * ends are made visible.
 */
#include "play/error_log_text.h"

#include <gtest/gtest.h>

#include <string>

#include "store/profile_file.h"
#include "temp_files.h"

namespace quintor {
namespace {

// Field order: ten card indices, the mask of the best hold, the mask of the player's hold, then
// the value of each hold. Mask bits run from 16 for position 0 down to 1 for position 4, so 24 =
// 16 + 8 holds the first two cards.
const char* kExample = "3,17,29,41,50,8,12,22,35,47,24,16,1.2500,0.8750";

// Turns each CR LF pair into one '|' so that a whole pane fits in one literal. A lone CR or LF is
// copied as it is, so a pane with the wrong line end fails the comparison instead of passing
// unnoticed.
std::string Lines(std::string text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Near the end compare() takes only the characters that are left, so a final single
        // character cannot match the pair and is copied.
        if (text.compare(i, 2, "\r\n") == 0) {
            out += '|';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

class ErrorLogText : public ::testing::Test {
  protected:
    // Starts from a blank game, so settings and statistics of an earlier Load do not carry over;
    // the store is not reset and keeps what was written to it. The game holds only a pointer to
    // the store, which must therefore outlive its use.
    void Load(int id, const std::string& name) {
        game = PokerGame{};
        game.files.store = &store;
        game.files.settingsFile = testing_files::ShippedSettingsFile();
        game.files.gameFile = dir.File("Test.qgm", "[main]\nCoin=0.25\n");
        SelectGame(game, id, name, 0);
    }
    // Runs before each test on a new fixture, so tests that don't call Load themselves play game
    // 300.
    void SetUp() override { Load(300, "Jacks or Better"); }

    // First character of the rank's text, used to build the expected pictures from the deck
    // itself, so the test does not depend on which card has index 3 or 17.
    char Letter(int card) const { return RankChar(game.deck.cards[card].rank)[0]; }
    int Find(int rank, int suit) const { return game.deck.FindCard(rank, suit); }

    testing_files::TempDir dir;
    ProfileFile store;
    PokerGame game;
};

TEST_F(ErrorLogText, ReadsTheExampleEntry) {
    PlayErrorEntry entry;
    ASSERT_TRUE(ParsePlayErrorEntry(game, kExample, entry));
    EXPECT_EQ(entry.cards, (std::array<int, 10>{3, 17, 29, 41, 50, 8, 12, 22, 35, 47}));
    EXPECT_EQ(entry.bestHold, HoldMask(24));
    EXPECT_EQ(entry.playerHold, HoldMask(16));
    EXPECT_DOUBLE_EQ(entry.bestValue, 1.25);
    EXPECT_DOUBLE_EQ(entry.playerValue, 0.875);
    // Best play holds positions 0 and 1, the player only position 0.
    EXPECT_EQ(ErrorHoldPicture(game, entry, entry.bestHold),
              (std::string{Letter(3), Letter(17), '_', '_', '_'}));
    EXPECT_EQ(ErrorHoldPicture(game, entry, entry.playerHold),
              (std::string{Letter(3), '_', '_', '_', '_'}));
    // The cost is 1.25 - 0.875 = 0.375, and dividing by the coin value gives 0.375 / 0.25 = 1.5
    // coins.
    game.settings.coinValue = 0.25;
    EXPECT_EQ(Lines(ErrorEntryPaneText(game, entry)),
              "Best Play\t" + ErrorHoldPicture(game, entry, HoldMask(24)) + "|Your Play\t" +
                  ErrorHoldPicture(game, entry, HoldMask(16)) +
                  "||Best Return ($)\t1.2500|Your Return ($)\t0.8750|Cost ($)\t0.3750|"
                  "Cost in Coin\t1.5000");
    // In a game with five dealt positions, position p shows field p of the entry; Pick 'Em maps
    // them differently, as its own test shows.
    for (int position = 0; position < 5; ++position) {
        EXPECT_EQ(ShownErrorCard(game, entry, position), entry.cards[position]);
    }
}

TEST_F(ErrorLogText, ADamagedEntryReadsAsTheEmptyOne) {
    // Each text but the empty one is the example with one thing broken, so a failure points to the
    // single check that let it through.
    const char* damaged[] = {
        "",                                                      // absent
        "3,17,29,41,50,8,12,22,35,47,24,16,1.2500",              // a field short
        "3,17,29,41,50,8,12,22,35,47,24,16,1.2500,0.8750,7",     // a field too many
        "3,17,29,41,52,8,12,22,35,47,24,16,1.2500,0.8750",       // card 52 of a 52-card deck
        "3,17,29,41,57,8,12,22,35,47,24,16,1.2500,0.8750",       // the card back
        "-1,17,29,41,50,8,12,22,35,47,24,16,1.2500,0.8750",      // no card in the hand
        "3,17,29,41,99999999999,8,12,22,35,47,24,16,1.25,0.87",  // beyond any int
        "3,17,2x,41,50,8,12,22,35,47,24,16,1.2500,0.8750",       // not a number
        "3,17,,41,50,8,12,22,35,47,24,16,1.2500,0.8750",         // an empty field
        "3,17,29,41,50,8,12,22,35,47,32,16,1.2500,0.8750",       // a mask of six positions
        "3,17,29,41,50,8,12,22,35,47,24,-1,1.2500,0.8750",       // a negative mask
        "3,17,29,41,50,8,12,22,35,47,24,16,nan,0.8750",          // not a finite value
        "3,17,29,41,50,8,12,22,35,47,24,16,1.2500,1e999",        // out of range
    };
    for (const char* text : damaged) {
        PlayErrorEntry entry;
        // A mark left in the entry before parsing: a failed parse has to reset the entry to its
        // defaults, not just return false and leave old content behind.
        entry.bestHold = HoldMask(7);
        EXPECT_FALSE(ParsePlayErrorEntry(game, text, entry)) << text;
        EXPECT_EQ(entry.cards, PlayErrorEntry{}.cards) << text;
        EXPECT_EQ(entry.bestHold, HoldMask()) << text;
        EXPECT_EQ(entry.playerHold, HoldMask()) << text;
        EXPECT_EQ(entry.bestValue, 0.0) << text;
        EXPECT_EQ(entry.playerValue, 0.0) << text;
        // Even with all five positions held, places without a card are drawn as '_', so the viewer
        // can show a damaged entry without looking up a card.
        EXPECT_EQ(ErrorHoldPicture(game, entry, HoldMask::All()), "_____") << text;
        for (int position = 0; position < 5; ++position) {
            EXPECT_EQ(ShownErrorCard(game, entry, position), kNoCard) << text;
        }
        EXPECT_EQ(Lines(ErrorEntryPaneText(game, entry)),
                  "Best Play\t_____|Your Play\t_____||Best Return ($)\t0.0000|"
                  "Your Return ($)\t0.0000|Cost ($)\t0.0000|Cost in Coin\t0.0000")
            << text;
    }
    // The other separators split fields as the comma does.
    PlayErrorEntry entry;
    EXPECT_TRUE(ParsePlayErrorEntry(game, "3 17;29:41,50,8,12,22,35,47,24,16,1.25,0.875", entry));
    EXPECT_EQ(entry.cards[3], 41);
}

// Here the masks count the two kept cards and the piles, while the picture has an empty place in
// the middle. Mask 28 = 16 + 8 + 4 takes the king, queen and jack, and the jack, third in the
// entry, is drawn at position 3. Mask 25 = 16 + 8 + 1 takes the nine instead, which is the sixth
// field and is drawn at position 4.
TEST_F(ErrorLogText, PickEmShowsTheKeptCardsAndThePile) {
    Load(350, "Pick Em Poker");
    ASSERT_EQ(game.rules->type, kTypePickEm);
    // Indices are looked up by rank and suit, so the entry stays right whatever order the deck is
    // laid out in.
    const int king = Find(kKing, kSpades), queen = Find(kQueen, kHearts);
    const int jack = Find(kJack, kClubs), nine = Find(9, kDiamonds);
    const int other = Find(2, kSpades), replacement = Find(3, kSpades);
    const std::string text = std::to_string(king) + "," + std::to_string(queen) + "," +
                             std::to_string(jack) + "," + std::to_string(other) + "," +
                             std::to_string(replacement) + "," + std::to_string(nine) +
                             ",-1,-1,-1,-1,28,25,1.0000,0.5000";
    PlayErrorEntry entry;
    ASSERT_TRUE(ParsePlayErrorEntry(game, text, entry)) << text;
    EXPECT_EQ(ErrorHoldPicture(game, entry, entry.bestHold), "KQ_J_");
    EXPECT_EQ(ErrorHoldPicture(game, entry, entry.playerHold), "KQ__9");
    // Position 2 has no card, and the fourth and fifth fields of the entry are not shown at all.
    const int shown[5] = {king, queen, kNoCard, jack, nine};
    for (int position = 0; position < 5; ++position) {
        EXPECT_EQ(ShownErrorCard(game, entry, position), shown[position]) << position;
    }
    // The second pile's card must lie in the deck; the unused replacement places need not.
    EXPECT_FALSE(ParsePlayErrorEntry(game,
                                     std::to_string(king) + "," + std::to_string(queen) + "," +
                                         std::to_string(jack) + ",0,1,60,-1,-1,-1,-1,28,25,1.0,0.5",
                                     entry));
}

TEST_F(ErrorLogText, TheSummaryGroupsItsFiguresAndGuardsItsDivisions) {
    struct Case {
        long hands, errors;
        double best, cost, coin;
        const char* expected;
    };
    // The first case has ordinary figures: your return is 180.5 - 1234.5 = -1054, the percentage
    // -1054 / 180.5 = -583.9335, and the cost in coin 1234.5 / 0.25 = 4938. The second has no
    // hands and no best return, the third no best return and a coin value of 0; each figure that
    // would divide by zero reads 0.0000. Grouping commas appear in counts and money, also behind a
    // minus sign.
    const Case cases[] = {
        {200, 10, 180.5, 1234.5, 0.25,
         "Hands Played\t200|Errors\t10|Pct Correct Plays\t95.0000|Pct Play Errors\t5.0000|"
         "Best Return ($)\t180.5000|Your Return ($)\t-1,054.0000|Cost of Errors ($)\t1,234.5000|"
         "Pct Return\t-583.9335|Cost in Coin\t4,938.0000|"},
        {0, 0, 0.0, 0.0, 1.0,
         "Hands Played\t0|Errors\t0|Pct Correct Plays\t0.0000|Pct Play Errors\t0.0000|"
         "Best Return ($)\t0.0000|Your Return ($)\t0.0000|Cost of Errors ($)\t0.0000|"
         "Pct Return\t0.0000|Cost in Coin\t0.0000|"},
        {1234567, 3, 0.0, 0.75, 0.0,
         "Hands Played\t1,234,567|Errors\t3|Pct Correct Plays\t99.9998|Pct Play Errors\t0.0002|"
         "Best Return ($)\t0.0000|Your Return ($)\t-0.7500|Cost of Errors ($)\t0.7500|"
         "Pct Return\t0.0000|Cost in Coin\t0.0000|"},
    };
    for (const Case& c : cases) {
        game.stats.game.handsPlayed = c.hands;
        game.stats.game.playErrors = c.errors;
        game.stats.bestER = c.best;
        game.stats.errCost = c.cost;
        game.settings.coinValue = c.coin;
        game.stats.session.handsPlayed = 5;  // the session is not what the summary shows
        EXPECT_EQ(Lines(ErrorLogSummaryText(game)), c.expected) << c.hands;
    }
}

// The log has slots 0 to 99. A key numbered 100 is refused although the store holds it, as are a
// negative slot, an empty one and a game without a store.
TEST_F(ErrorLogText, ReadsSlotsOfTheLogOnly) {
    const std::string& file = game.files.gameFile;
    store.WriteString(game.ident.statsSection.c_str(), "Error0", kExample, file);
    store.WriteString(game.ident.statsSection.c_str(), "Error99", kExample, file);
    store.WriteString(game.ident.statsSection.c_str(), "Error100", kExample,
                      file);  // beyond the log
    EXPECT_EQ(ReadErrorLogText(game, 0), kExample);
    EXPECT_TRUE(HasErrorLogEntry(game, 99));
    EXPECT_FALSE(HasErrorLogEntry(game, 1));
    EXPECT_FALSE(HasErrorLogEntry(game, 100));
    EXPECT_FALSE(HasErrorLogEntry(game, -1));
    game.files.store = nullptr;
    EXPECT_FALSE(HasErrorLogEntry(game, 0));
}

TEST_F(ErrorLogText, RulesRoundTripBesideTheirEntryAndOldEntriesHaveNone) {
    PlayErrorEntry entry;
    ASSERT_TRUE(ParsePlayErrorEntry(game, kExample, entry));
    const ErrorRules rules{2, "High pair (J-A)", 9, "4 to a flush"};
    // The record is the five dealt cards joined by dots, then place and name of the rule for best
    // play, then the same for the player's hold, split by '|'.
    const std::string text = ErrorRulesText({3, 17, 29, 41, 50}, rules);
    EXPECT_EQ(text, "3.17.29.41.50|2|High pair (J-A)|9|4 to a flush");

    // Through the file: an entry as it always was, its rules under their own key.
    const std::string& file = game.files.gameFile;
    const char* section = game.ident.statsSection.c_str();
    store.WriteString(section, "Error0", kExample, file);
    store.WriteString(section, "ErrorRule0", text.c_str(), file);
    store.WriteString(section, "Error1", kExample, file);  // logged before rules were named
    // Flushing and then reading through a second ProfileFile proves that the records survive on
    // disk, not just in the memory of the store that wrote them.
    ASSERT_TRUE(store.Flush());
    ProfileFile disk;
    game.files.store = &disk;
    ErrorRules read;
    ASSERT_TRUE(ReadErrorRules(game, 0, entry, read));
    EXPECT_EQ(read.bestPlace, 2);
    EXPECT_EQ(read.bestRule, "High pair (J-A)");
    EXPECT_EQ(read.playerPlace, 9);
    EXPECT_EQ(read.playerRule, "4 to a flush");
    EXPECT_EQ(ReadErrorLogText(game, 0), kExample);
    // Slot 1 has an entry but no rules. The read fails and also clears the names left from slot 0,
    // so a caller reusing the object cannot show another error's rules.
    EXPECT_FALSE(ReadErrorRules(game, 1, entry, read));
    EXPECT_TRUE(read.bestRule.empty());
    EXPECT_TRUE(ParsePlayErrorEntry(game, ReadErrorLogText(game, 1), entry));

    // The viewer's rules pane.
    EXPECT_EQ(Lines(ErrorRulesPaneText(&rules)),
              "Best play follows\t2. High pair (J-A)|Your hold follows\t9. 4 to a flush");
    // Place 0 with an empty name means that no rule fits the hold. This is valid and survives the
    // round trip, whereas an empty name beside a place above 0 is refused further down.
    const ErrorRules offCard{1, "Pat flush", 0, ""};
    EXPECT_EQ(Lines(ErrorRulesPaneText(&offCard)),
              "Best play follows\t1. Pat flush|Your hold follows\tno rule of the card");
    ASSERT_TRUE(ParseErrorRules(ErrorRulesText({3, 17, 29, 41, 50}, offCard), entry, read));
    EXPECT_EQ(read.playerPlace, 0);
    EXPECT_TRUE(read.playerRule.empty());
    EXPECT_EQ(ErrorRulesPaneText(nullptr),
              "No strategy card was at hand when this error was logged.");

    // A name cannot break the record apart.
    ASSERT_TRUE(
        ParseErrorRules(ErrorRulesText({3, 17, 29, 41, 50}, {1, "a|b", 2, "c\nd"}), entry, read));
    // The separator and the line break come back as spaces. A '|' kept in the name would make a
    // sixth field, and the record would be refused.
    EXPECT_EQ(read.bestRule, "a b");
    EXPECT_EQ(read.playerRule, "c d");

    const char* damaged[] = {
        "",
        "3.17.29.41.50|2|High pair|9",               // a field short
        "3.17.29.41.50|2|High pair|9|Flush|x",       // a field too many
        "3.17.29.41.51|2|High pair|9|4 to a flush",  // the rules of another hand
        "3.17.29.41.50|-2|High pair|9|4 to a flush",
        "3.17.29.41.50|two|High pair|9|4 to a flush",
        "3.17.29.41.50|2||9|4 to a flush",  // no name
    };
    for (const char* bad : damaged) {
        // Set to a nonzero place on each pass, so that the check for 0 proves the failed parse
        // reset it.
        read.bestPlace = 5;
        EXPECT_FALSE(ParseErrorRules(bad, entry, read)) << bad;
        EXPECT_EQ(read.bestPlace, 0) << bad;
        EXPECT_TRUE(read.bestRule.empty()) << bad;
    }
}

TEST_F(ErrorLogText, ErrorsAreCountedByTheRuleOfBestPlay) {
    const std::string& file = game.files.gameFile;
    const char* section = game.ident.statsSection.c_str();
    // Must be asked before anything is written, as it covers the empty log.
    EXPECT_EQ(ErrorsPerRuleText(game), "No play errors are logged.");
    struct Logged {
        const char* entry;
        const char* rules;  // nullptr: none kept
    };
    // Slots 1 and 2 share place 2 and cost 1.00 + 0.25 = 1.25. Slot 0 is alone at place 9 with
    // 0.375. Slots 3 and 4 have no rules of their own and make up the two unnamed errors. Slot 5
    // has rules but none for best play, so it counts under place 0 with 0.25, not as unnamed.
    const Logged log[] = {
        {"3,17,29,41,50,8,12,22,35,47,24,16,1.2500,0.8750",
         "3.17.29.41.50|9|4 to a flush|12|Low pair"},
        {"1,2,3,4,5,8,12,22,35,47,24,16,2.0000,1.0000", "1.2.3.4.5|2|High pair|0|"},
        {"6,7,8,9,10,8,12,22,35,47,24,16,1.5000,1.2500", "6.7.8.9.10|2|High pair|4|Two pair"},
        {"11,12,13,14,15,8,12,22,35,47,24,16,1.0000,0.5000", nullptr},
        // Rules left behind for another hand are not this entry's.
        {"16,17,18,19,20,8,12,22,35,47,24,16,1.0000,0.9000", "1.2.3.4.5|2|High pair|0|"},
        {"21,22,23,24,25,8,12,22,35,47,24,16,0.5000,0.2500", "21.22.23.24.25|0||1|Pat flush"},
    };
    for (int slot = 0; slot < 6; ++slot) {
        store.WriteString(section, ErrorLogKey(slot).c_str(), log[slot].entry, file);
        if (log[slot].rules != nullptr) {
            store.WriteString(section, ErrorRulesKey(slot).c_str(), log[slot].rules, file);
        }
    }
    // Past the end of the log (no entry in slot 6) nothing counts.
    store.WriteString(section, "Error7", log[0].entry, file);
    store.WriteString(section, "ErrorRule7", log[0].rules, file);

    // Starting at -1 shows that the function sets the count itself; adding to the old value would
    // give 1, not 2.
    long unnamed = -1;
    const std::vector<RuleErrors> counts = ErrorsPerRule(game, unnamed);
    EXPECT_EQ(unnamed, 2);
    ASSERT_EQ(counts.size(), 3u);
    EXPECT_EQ(counts[0].place, 2);
    EXPECT_EQ(counts[0].rule, "High pair");
    EXPECT_EQ(counts[0].errors, 2);
    EXPECT_DOUBLE_EQ(counts[0].cost, 1.25);
    EXPECT_EQ(counts[1].place, 9);
    EXPECT_EQ(counts[1].errors, 1);
    EXPECT_DOUBLE_EQ(counts[1].cost, 0.375);
    EXPECT_EQ(counts[2].place, 0);  // no rule fits best play: last
    EXPECT_EQ(counts[2].rule, "");
    // The unnamed errors get a closing line with a count but no cost, and the line is left without
    // a line end.
    EXPECT_EQ(Lines(ErrorsPerRuleText(game)),
              "Rule best play follows\tErrors\tCost ($)|2. High pair\t2\t1.2500|"
              "9. 4 to a flush\t1\t0.3750|no rule of the card\t1\t0.2500|"
              "Errors logged without a strategy card\t2");
}

}  // namespace
}  // namespace quintor
