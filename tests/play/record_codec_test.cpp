// The settings and statistics keys of the game file, as SaveSettings writes them and LoadSettings
// and LoadGame read them back.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "play/game_settings.h"
#include "play/machine_settings.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

using testing_files::TempDir;

// Binary mode keeps line ends untranslated, so the comparisons below are byte for byte. A file
// that cannot be opened gives an empty string.
std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A machine of game `id` over the game file at `path`, loaded as the program loads it.
void Open(PokerGame& game, ProfileFile& store, const Clock& clock, const std::string& path, int id,
          const std::string& name) {
    // The store, paths and clock go in before SelectGame, which already reads the game's entry
    // under ActiveTbl. The machine keeps plain pointers to the store and the clock, so both must
    // outlive its use.
    game.files.store = &store;
    game.files.settingsFile = testing_files::ShippedSettingsFile();
    game.files.gameFile = path;
    game.files.clock = &clock;
    SelectGame(game, id, name);
    LoadSettings(game);
}

// Every saved value differs from its default and from the others, so a key written from the wrong
// member, or read into one, shows.
void MakeDistinct(PokerGame& game) {
    // This has to run after Open, since a load would overwrite these values with those of the
    // file.
    PlayerSettings& p = game.settings;
    p.mode = kModeAutoHold;
    p.coinValue = 0.25;
    // Credits and leftover cents are saved under two keys: here Credits=123456789 and
    // CoinChange=0.15.
    p.credits.Set(123456789, 15);
    p.bet = 4;
    p.creditsEntered = 98765;
    p.dollarIn = 250;
    p.doubleUpEnabled = 0;
    p.showDollar = 0;
    p.sounds = 0;
    // The file keeps the speed alone; its delays come back from it on loading, so all three are
    // set together here.
    ApplySpeed(game, 3);
    Counters& c = game.stats.game;
    c.creditsPlayed = 1000001;
    c.creditsWon = 1000002;
    c.handsPlayed = 200003;
    c.handsWon = 100004;
    c.dblUpCredits = 5005;
    c.bonusCredits = 6006;
    c.dblUpCreditsLost = 7007;
    c.dblUpTrys = 808;
    c.dblUpsLost = 909;
    c.dblUpsTied = 110;
    c.bonusTrys = 111;
    c.playErrors = 12;
    c.roundsPlayed = 60001;
    p.handsPerRound = 10;
    // The same 25 cents as the coin value above, so a reload has no reason to convert the credit
    // counters to another coin.
    game.stats.countedCoinCents = 25;
    // Both values fit the four decimals the file keeps, so they reload exactly and can be compared
    // with ==.
    game.stats.bestER = 12.3456;
    game.stats.errCost = 7.0625;
    const int lines = game.rules->payTable.payLineCount;
    for (int i = 0; i < lines; ++i) game.stats.lineWins[i] = 1000L * (i + 1) + i;
    // The last card depends on the deck: 51 with 52 cards, 52 with the joker. It and -1 are the
    // ends of the range a set card may have, so both ends go through the file.
    const int last = game.deck.Size() - 1;
    game.cards.setCards = {last, 17, -1, 3, 29};
    game.cards.setDraws = {44, 0, 31, last - 1, 8};
    game.errorLog.nextError = 42;
    // The session's time is added to this by the save, so the file holds more than 2.25 once the
    // clock has moved.
    game.stats.elapsedHours = 2.25;
}

// The elapsed hours are left out, because they depend on how far the clock moved; the caller
// checks them itself.
void ExpectSameRecords(const PokerGame& a, const PokerGame& b) {
    const PlayerSettings& p = a.settings;
    const PlayerSettings& q = b.settings;
    EXPECT_EQ(p.mode, q.mode);
    EXPECT_EQ(p.coinValue, q.coinValue);
    EXPECT_EQ(p.credits.Credits(), q.credits.Credits());
    EXPECT_EQ(p.credits.ChangeCents(), q.credits.ChangeCents());
    EXPECT_EQ(p.bet, q.bet);
    EXPECT_EQ(p.creditsEntered, q.creditsEntered);
    EXPECT_EQ(p.dollarIn, q.dollarIn);
    EXPECT_EQ(p.doubleUpEnabled, q.doubleUpEnabled);
    EXPECT_EQ(p.showDollar, q.showDollar);
    EXPECT_EQ(p.sounds, q.sounds);
    EXPECT_EQ(p.speed, q.speed);
    // The delays have no keys of their own, so equal ones show that the load applied the speed and
    // did not just store its number.
    EXPECT_EQ(p.delayLong, q.delayLong);
    EXPECT_EQ(p.delayShort, q.delayShort);
    EXPECT_EQ(p.handsPerRound, q.handsPerRound);
    const Counters& c = a.stats.game;
    const Counters& d = b.stats.game;
    EXPECT_EQ(c.creditsPlayed, d.creditsPlayed);
    EXPECT_EQ(c.creditsWon, d.creditsWon);
    EXPECT_EQ(c.handsPlayed, d.handsPlayed);
    EXPECT_EQ(c.handsWon, d.handsWon);
    EXPECT_EQ(c.dblUpCredits, d.dblUpCredits);
    EXPECT_EQ(c.bonusCredits, d.bonusCredits);
    EXPECT_EQ(c.dblUpCreditsLost, d.dblUpCreditsLost);
    EXPECT_EQ(c.dblUpTrys, d.dblUpTrys);
    EXPECT_EQ(c.dblUpsLost, d.dblUpsLost);
    EXPECT_EQ(c.dblUpsTied, d.dblUpsTied);
    EXPECT_EQ(c.bonusTrys, d.bonusTrys);
    EXPECT_EQ(c.playErrors, d.playErrors);
    EXPECT_EQ(c.roundsPlayed, d.roundsPlayed);
    EXPECT_EQ(a.stats.countedCoinCents, b.stats.countedCoinCents);
    EXPECT_EQ(a.stats.bestER, b.stats.bestER);
    EXPECT_EQ(a.stats.errCost, b.stats.errCost);
    // Whole arrays are compared, so the entries beyond the game's own pay lines must agree too.
    EXPECT_EQ(a.stats.lineWins, b.stats.lineWins);
    EXPECT_EQ(a.cards.setCards, b.cards.setCards);
    EXPECT_EQ(a.cards.setDraws, b.cards.setDraws);
    EXPECT_EQ(a.errorLog.nextError, b.errorLog.nextError);
    EXPECT_EQ(a.ident.gameId, b.ident.gameId);
    EXPECT_EQ(a.ident.gameName, b.ident.gameName);
    EXPECT_EQ(a.ident.activeTable, b.ident.activeTable);
}

// Both texts are complete files, not extracts: a key that is added, lost or moved fails the case
// as surely as a wrong value.
struct SavedCase {
    int id;
    const char* name;
    const char* before;  // the game file before the save
    const char* after;   // the game file the save leaves, recorded before the codec existed
};

// What a save writes, key by key and byte by byte, for a new file and for one holding the keys of
// an earlier save in another order among keys of its own; and the saved file reloads every value.
TEST(RecordCodec, SaveWritesTheRecordedFileAndReloadsIt) {
    // The games differ in deck and pay lines: 9 lines and 52 cards, 11 lines and 53 cards, 15
    // lines and 52 cards. In the second case known keys are updated where they stand, even under
    // the spelling Payline10Won, absent ones are added at the end of their section, and the
    // comment line, Note, Favourite, the logged Error0 and the other game's table stay as they
    // were.
    const SavedCase cases[] = {
        {300, "Jacks or Better", "",
         "[main]\n"
         "Mode=3\n"
         "Coin=0.25\n"
         "Credits=123456789\n"
         "CoinChange=0.15\n"
         "Bet=4\n"
         "GameID=300\n"
         "GameName=Jacks or Better\n"
         "CreditsEntered=98765\n"
         "DollarIn=250\n"
         "DoubleUp=0\n"
         "ShowDollar=0\n"
         "Sounds=0\n"
         "Speed=3\n"
         "Hands=10\n"
         "\n"
         "[ActiveTbl]\n"
         "Jacks or Better=0\n"
         "\n"
         "[Jacks or Better(0)]\n"
         "CreditsPlayed=1000001\n"
         "CreditsWon=1000002\n"
         "HandsPlayed=200003\n"
         "HandsWon=100004\n"
         "DblUpCredits=5005\n"
         "BonusCredits=6006\n"
         "DblUpCreditsLost=7007\n"
         "DblUpTrys=808\n"
         "DblUpsLost=909\n"
         "DblUpsTied=110\n"
         "BonusTrys=111\n"
         "PlayErrors=12\n"
         "RoundsPlayed=60001\n"
         "StatsCoin=0.25\n"
         "BestER=12.3456     \n"
         "ErrCost=7.0625      \n"
         "PayLine0Won=1000\n"
         "PayLine1Won=2001\n"
         "PayLine2Won=3002\n"
         "PayLine3Won=4003\n"
         "PayLine4Won=5004\n"
         "PayLine5Won=6005\n"
         "PayLine6Won=7006\n"
         "PayLine7Won=8007\n"
         "PayLine8Won=9008\n"
         "SetCard0=51\n"
         "SetCard1=17\n"
         "SetCard2=-1\n"
         "SetCard3=3\n"
         "SetCard4=29\n"
         "SetDraw0=44\n"
         "SetDraw1=0\n"
         "SetDraw2=31\n"
         "SetDraw3=50\n"
         "SetDraw4=8\n"
         "NextError=42\n"
         "ElapsedTime=3.75\n"
         "\n"},
        {340, "Joker Poker - Kings or Better",
         "; kept as it is\n"
         "[Joker Poker - Kings or Better(0)]\nNextError=3\nPayline10Won=5\n"
         "Error0=1,2,3,4,5,6,7,8,9,10,24,16,1.2500,0.8750\nCreditsWon=17\nElapsedTime=1.00\n"
         "Note=kept\n\n"
         "[ActiveTbl]\nDeuces Wild=1\nJoker Poker - Kings or Better=0\n\n"
         "[main]\nSpeed=1\nFavourite=blue\nCredits=40\nMode=2\n",
         "; kept as it is\n"
         "[Joker Poker - Kings or Better(0)]\n"
         "NextError=42\n"
         "Payline10Won=11010\n"
         "Error0=1,2,3,4,5,6,7,8,9,10,24,16,1.2500,0.8750\n"
         "CreditsWon=1000002\n"
         "ElapsedTime=3.75\n"
         "Note=kept\n"
         "CreditsPlayed=1000001\n"
         "HandsPlayed=200003\n"
         "HandsWon=100004\n"
         "DblUpCredits=5005\n"
         "BonusCredits=6006\n"
         "DblUpCreditsLost=7007\n"
         "DblUpTrys=808\n"
         "DblUpsLost=909\n"
         "DblUpsTied=110\n"
         "BonusTrys=111\n"
         "PlayErrors=12\n"
         "RoundsPlayed=60001\n"
         "StatsCoin=0.25\n"
         "BestER=12.3456     \n"
         "ErrCost=7.0625      \n"
         "PayLine0Won=1000\n"
         "PayLine1Won=2001\n"
         "PayLine2Won=3002\n"
         "PayLine3Won=4003\n"
         "PayLine4Won=5004\n"
         "PayLine5Won=6005\n"
         "PayLine6Won=7006\n"
         "PayLine7Won=8007\n"
         "PayLine8Won=9008\n"
         "PayLine9Won=10009\n"
         "SetCard0=52\n"
         "SetCard1=17\n"
         "SetCard2=-1\n"
         "SetCard3=3\n"
         "SetCard4=29\n"
         "SetDraw0=44\n"
         "SetDraw1=0\n"
         "SetDraw2=31\n"
         "SetDraw3=51\n"
         "SetDraw4=8\n"
         "\n"
         "[ActiveTbl]\n"
         "Deuces Wild=1\n"
         "Joker Poker - Kings or Better=0\n"
         "\n"
         "[main]\n"
         "Speed=3\n"
         "Favourite=blue\n"
         "Credits=123456789\n"
         "Mode=3\n"
         "Coin=0.25\n"
         "CoinChange=0.15\n"
         "Bet=4\n"
         "GameID=340\n"
         "GameName=Joker Poker - Kings or Better\n"
         "CreditsEntered=98765\n"
         "DollarIn=250\n"
         "DoubleUp=0\n"
         "ShowDollar=0\n"
         "Sounds=0\n"
         "Hands=10\n"
         "\n"},
        {305, "Super Double Double Bonus", "",
         "[main]\n"
         "Mode=3\n"
         "Coin=0.25\n"
         "Credits=123456789\n"
         "CoinChange=0.15\n"
         "Bet=4\n"
         "GameID=305\n"
         "GameName=Super Double Double Bonus\n"
         "CreditsEntered=98765\n"
         "DollarIn=250\n"
         "DoubleUp=0\n"
         "ShowDollar=0\n"
         "Sounds=0\n"
         "Speed=3\n"
         "Hands=10\n"
         "\n"
         "[ActiveTbl]\n"
         "Super Double Double Bonus=0\n"
         "\n"
         "[Super Double Double Bonus(0)]\n"
         "CreditsPlayed=1000001\n"
         "CreditsWon=1000002\n"
         "HandsPlayed=200003\n"
         "HandsWon=100004\n"
         "DblUpCredits=5005\n"
         "BonusCredits=6006\n"
         "DblUpCreditsLost=7007\n"
         "DblUpTrys=808\n"
         "DblUpsLost=909\n"
         "DblUpsTied=110\n"
         "BonusTrys=111\n"
         "PlayErrors=12\n"
         "RoundsPlayed=60001\n"
         "StatsCoin=0.25\n"
         "BestER=12.3456     \n"
         "ErrCost=7.0625      \n"
         "PayLine0Won=1000\n"
         "PayLine1Won=2001\n"
         "PayLine2Won=3002\n"
         "PayLine3Won=4003\n"
         "PayLine4Won=5004\n"
         "PayLine5Won=6005\n"
         "PayLine6Won=7006\n"
         "PayLine7Won=8007\n"
         "PayLine8Won=9008\n"
         "PayLine9Won=10009\n"
         "PayLine10Won=11010\n"
         "PayLine11Won=12011\n"
         "PayLine12Won=13012\n"
         "PayLine13Won=14013\n"
         "PayLine14Won=15014\n"
         "SetCard0=51\n"
         "SetCard1=17\n"
         "SetCard2=-1\n"
         "SetCard3=3\n"
         "SetCard4=29\n"
         "SetDraw0=44\n"
         "SetDraw1=0\n"
         "SetDraw2=31\n"
         "SetDraw3=50\n"
         "SetDraw4=8\n"
         "NextError=42\n"
         "ElapsedTime=3.75\n"
         "\n"},
    };
    for (const SavedCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        // The clock moves only when told to, which makes the elapsed time in the expected text a
        // fixed number.
        ManualClock clock{1700000000};
        ProfileFile store;
        PokerGame game;
        const std::string path = dir.File("Saved.qgm", c.before);
        Open(game, store, clock, path, c.id, c.name);
        MakeDistinct(game);
        // The odd 59 seconds are dropped: 2.25 hours plus 90 minutes is saved as ElapsedTime=3.75.
        // Had they counted, the sum would come to about 3.766 and print as 3.77.
        clock.Advance(90 * 60 + 59);  // a session of 90 whole minutes
        ASSERT_TRUE(SaveSettings(game, false));
        const std::string saved = FileText(path);
        EXPECT_EQ(saved, c.after);

        // A store and a machine that have seen nothing yet, so every value compared below must
        // have come from the file.
        ProfileFile fresh;
        PokerGame again;
        Open(again, fresh, clock, path, c.id, c.name);
        ExpectSameRecords(game, again);
        // The clock has not moved since the save, so the reload must give the saved hours with
        // nothing added.
        EXPECT_DOUBLE_EQ(again.stats.elapsedHours, 3.75);
    }
}

// The file text with the value of `key` in `section` replaced.
std::string WithValue(const std::string& text, const std::string& section, const std::string& key,
                      const std::string& value) {
    // The key must really be in this section: the search starts at the section's header but runs
    // on to the end of the text.
    const std::size_t start = text.find("[" + section + "]\n");
    // The newline before the key and the equals sign after it make the whole name match, so
    // Credits finds neither CreditsEntered nor DblUpCredits.
    const std::size_t line = text.find("\n" + key + "=", start);
    EXPECT_NE(start, std::string::npos) << section;
    EXPECT_NE(line, std::string::npos) << key;
    // The match starts at the newline before the key, so the key's length plus 2, for that newline
    // and the equals sign, reaches the value. For Bet that is 5 characters on.
    const std::size_t from = line + key.size() + 2;
    // The old value ends before its newline, which is kept. An empty replacement therefore leaves
    // "Bet=" on a line of its own.
    return text.substr(0, from) + value + text.substr(text.find('\n', from));
}

// Every key a section holds, by "key=value" lines.
std::set<std::string> KeysOf(const std::string& text, const std::string& section) {
    std::set<std::string> keys;
    // Reading starts at the section's header. A section that is not in the text makes substr
    // throw, which fails the test.
    std::istringstream in(text.substr(text.find("[" + section + "]\n")));
    std::string line;
    // The header is taken off first, or its bracket would end the loop below at once.
    std::getline(in, line);
    // A section ends at a blank line, at the next header or at the end of the text.
    while (std::getline(in, line) && !line.empty() && line.front() != '[') {
        // A line without an equals sign would go in whole, so it would show up as an unknown key
        // in the comparison.
        keys.insert(line.substr(0, line.find('=')));
    }
    return keys;
}

// One row per key: each bad value is tried alone in a file of its own, with the rest of the file
// as saved.
struct Damage {
    std::string section;
    std::string key;
    std::vector<std::string> bad;
    double expected;  // what the member holds after loading any of the bad values
    // Members of all types are read through double, which holds each whole number used here
    // exactly, so == works for counts, cards and coins alike.
    std::function<double(const PokerGame&)> member;
    bool startsElsewhere = true;  // the machine held another value before the load
};

// A damaged value of any key (out of range, not a number, empty) loads as the key's default, on a
// machine that held other values, and leaves every other key as saved. Every key a save writes is
// in the table, except GameID and GameName, which only the document's start-up reads.
TEST(RecordCodec, DamagedValuesLoadAsTheDefaults) {
    const std::string stats = "Jacks or Better(0)";
    // The counters share these: one below zero, one past 1,000,000,000,000,000, a word and an
    // empty value.
    const std::vector<std::string> count = {"-1", "1000000000000001", "x", ""};
    // No number, nothing at all, a number that is not one, one too large for a double, and a sign
    // without digits.
    const std::vector<std::string> decimal = {"x", "", "nan", "1e999", "-"};
    // clang-format off
    std::vector<Damage> table = {
        {"main", "Mode", {"0", "6", "x", "", "-"}, 1, [](auto& g) { return g.settings.mode; }},
        {"main", "Coin", {"0.30", "-0.25", "x", "", "nan"}, 1.0,
         [](auto& g) { return g.settings.coinValue; }},
        {"main", "Credits", {"-40", "2147483648", "x", ""}, 0,
         [](auto& g) { return g.settings.credits.Credits(); }},
        {"main", "CoinChange", {"-0.05", "1.00", "x", "", "inf", "1e300"}, 0,
         [](auto& g) { return g.settings.credits.ChangeCents(); }},
        {"main", "Bet", {"0", "6", "x", ""}, 5, [](auto& g) { return g.settings.bet; }},
        {"main", "CreditsEntered", count, 0, [](auto& g) { return g.settings.creditsEntered; }},
        {"main", "DollarIn", {"0", "1000000", "x", ""}, 100,
         [](auto& g) { return g.settings.dollarIn; }},
        {"main", "DoubleUp", {"-1", "2", "x", ""}, 1,
         [](auto& g) { return g.settings.doubleUpEnabled; }},
        {"main", "ShowDollar", {"-1", "2", "x", ""}, 1,
         [](auto& g) { return g.settings.showDollar; }},
        {"main", "Sounds", {"-1", "7", "x", ""}, 1, [](auto& g) { return g.settings.sounds; }},
        // Any number is a speed (every one but 2 and 3 is slow); the normal speed has delays of
        // 250 and 100 ms.
        {"main", "Speed", {"x", "", "99999999999999999999"}, 2250,
         [](auto& g) { return g.settings.speed * 1000.0 + g.settings.delayLong; }},
        // SelectGame starts from table 0 before it reads the game's entry.
        {"ActiveTbl", "Jacks or Better", {"-1", "x", ""}, 0,
         [](auto& g) { return g.ident.activeTable; }, false},
        {stats, "CreditsPlayed", count, 0, [](auto& g) { return g.stats.game.creditsPlayed; }},
        {stats, "CreditsWon", count, 0, [](auto& g) { return g.stats.game.creditsWon; }},
        {stats, "HandsPlayed", count, 0, [](auto& g) { return g.stats.game.handsPlayed; }},
        {stats, "HandsWon", count, 0, [](auto& g) { return g.stats.game.handsWon; }},
        {stats, "DblUpCredits", count, 0, [](auto& g) { return g.stats.game.dblUpCredits; }},
        {stats, "BonusCredits", count, 0, [](auto& g) { return g.stats.game.bonusCredits; }},
        {stats, "DblUpCreditsLost", count, 0,
         [](auto& g) { return g.stats.game.dblUpCreditsLost; }},
        {stats, "DblUpTrys", count, 0, [](auto& g) { return g.stats.game.dblUpTrys; }},
        {stats, "DblUpsLost", count, 0, [](auto& g) { return g.stats.game.dblUpsLost; }},
        {stats, "DblUpsTied", count, 0, [](auto& g) { return g.stats.game.dblUpsTied; }},
        {stats, "BonusTrys", count, 0, [](auto& g) { return g.stats.game.bonusTrys; }},
        {stats, "PlayErrors", count, 0, [](auto& g) { return g.stats.game.playErrors; }},
        // A damaged value (or none, as in the files from before multi-hand rounds) reads as the
        // hands played, one hand a round.
        {stats, "RoundsPlayed", count, 200003,
         [](auto& g) { return g.stats.game.roundsPlayed; }},
        {"main", "Hands", {"0", "2", "11", "-3", "x", ""}, 1,
         [](auto& g) { return g.settings.handsPerRound; }},
        // No coin: the counters are credits of the machine's coin and stay as saved (taken as
        // credits of the dollar coin the machine counted in before the load, they would be 4
        // times as many).
        {stats, "StatsCoin", {"0.30", "x", ""}, 1000001,
         [](auto& g) { return g.stats.game.creditsPlayed; }, false},
        {stats, "BestER", decimal, 0, [](auto& g) { return g.stats.bestER; }},
        {stats, "ErrCost", decimal, 0, [](auto& g) { return g.stats.errCost; }},
        {stats, "NextError", {"-1", "100", "x", ""}, 0,
         [](auto& g) { return g.errorLog.nextError; }},
        {stats, "ElapsedTime", {"-1.5", "x", "", "nan"}, 0,
         [](auto& g) { return g.stats.elapsedHours; }},
    };
    // Jacks or Better has nine pay lines; the key comparison further down fails if this count is
    // wrong.
    for (int i = 0; i < 9; ++i) {
        // The index is captured by value, because the function is called long after this loop has
        // ended.
        table.push_back({stats, "PayLine" + std::to_string(i) + "Won", count, 0,
                         [i](auto& g) { return g.stats.lineWins[i]; }});
    }
    // The defaults are ten different cards: card i for the hand and 5 + i for the draws, so 0 to 4
    // and 5 to 9. The bad values start at -2 because -1 is allowed, and 52 is one past the last
    // card of this deck.
    for (int i = 0; i < 5; ++i) {
        table.push_back({stats, "SetCard" + std::to_string(i), {"-2", "52", "x", ""}, double(i),
                         [i](auto& g) { return g.cards.setCards[i]; }});
        table.push_back({stats, "SetDraw" + std::to_string(i), {"-2", "52", "x", ""},
                         double(5 + i), [i](auto& g) { return g.cards.setDraws[i]; }});
    }
    // clang-format on

    TempDir dir;
    // This clock is never advanced, so no session adds time and ElapsedTime stays comparable
    // between the saved machine and the reloaded ones.
    ManualClock clock{1700000000};
    ProfileFile store;
    PokerGame saved;
    Open(saved, store, clock, dir.File("Saved.qgm", ""), 300, "Jacks or Better");
    MakeDistinct(saved);
    ASSERT_TRUE(SaveSettings(saved, false));
    // This one good text is the base of all the damaged files; each differs from it in a single
    // value.
    const std::string text = FileText(saved.files.gameFile);

    // The two keys without a row are entered by hand, so that the sets can be compared for
    // equality.
    std::set<std::string> tested = {"main/GameID", "main/GameName"};
    for (const Damage& d : table) tested.insert(d.section + "/" + d.key);
    std::set<std::string> written;
    for (const std::string section : {"main", "ActiveTbl", "Jacks or Better(0)"}) {
        for (const std::string& key : KeysOf(text, section)) written.insert(section + "/" + key);
    }
    // Equality works both ways: a key that a save starts to write without a row here fails, and so
    // does a row for a key that is no longer written.
    EXPECT_EQ(tested, written);

    // The number gives each damaged file a name of its own, so no case reads the text of another.
    int n = 0;
    for (const Damage& d : table) {
        for (const std::string& bad : d.bad) {
            SCOPED_TRACE(d.section + "/" + d.key + "=" + bad);
            ProfileFile damagedStore;
            PokerGame game;
            Open(game, damagedStore, clock, saved.files.gameFile, 300, "Jacks or Better");
            // A fresh machine would hold the defaults already, and a load that skipped a bad value
            // would pass unnoticed. These values make the default something the load has to set.
            MakeDistinct(game);
            game.cards.setCards[3] = 40;  // SetCard3's default is 3
            // The StatsCoin row depends on this. A load that kept the 100 cents while the
            // machine's coin is 0.25 would turn 1,000,001 credits played into 4,000,004.
            game.stats.countedCoinCents = 100;
            // Guards the row itself: if the machine already held the default, the check after the
            // load would prove nothing.
            if (d.startsElsewhere) ASSERT_NE(d.member(game), d.expected);

            const std::string path = dir.File("Damaged" + std::to_string(n++) + ".qgm",
                                              WithValue(text, d.section, d.key, bad));
            // The same machine is pointed at the damaged file, so its earlier values are still in
            // place when the load begins.
            game.files.gameFile = path;
            // SelectGame has to run again as well, because the table number under ActiveTbl is
            // read there and not by LoadSettings.
            SelectGame(game, 300, "Jacks or Better");
            LoadSettings(game);
            EXPECT_EQ(d.member(game), d.expected);

            // Everything else reads as saved, but for the credit counters after a damaged coin:
            // they follow the coin the machine reads. (StatsCoin's member is CreditsPlayed's.)
            if (d.key == "Coin" || d.key == "StatsCoin") continue;
            // One bad value must not end the load or upset its neighbours. With HandsPlayed
            // damaged, for example, RoundsPlayed still reads its own 60001 and not a count taken
            // from the hands.
            for (const Damage& other : table) {
                if (&other == &d || other.key == "StatsCoin") continue;
                // The comparison is with the saved machine and not with the defaults, so a load
                // that reset everything on one bad value would fail here.
                EXPECT_EQ(other.member(game), other.member(saved)) << other.key;
            }
        }
    }
}

// A number the program has always read stays readable: blanks before it, a plus sign, leading
// zeros, text after it (the blanks of "%-12.4f" among them), a decimal without its zero.
TEST(RecordCodec, NumbersReadAsBefore) {
    struct Case {
        const char* file;
        std::function<double(const PokerGame&)> member;
        double expected;
    };
    // Some of these catch a particular mistake: 00042 is decimal 42 and not octal, -0 is zero and
    // not refused as negative, and Payline2Won is found although a save writes PayLine2Won.
    const Case cases[] = {
        {"[main]\nBet= 3\n", [](auto& g) { return g.settings.bet; }, 3},
        {"[main]\nBet=+2\n", [](auto& g) { return g.settings.bet; }, 2},
        {"[main]\nBet=4 coins\n", [](auto& g) { return g.settings.bet; }, 4},
        {"[main]\nCredits=00042\n", [](auto& g) { return g.settings.credits.Credits(); }, 42},
        {"[main]\nCredits=-0\n", [](auto& g) { return g.settings.credits.Credits(); }, 0},
        {"[main]\nCoin= .5\n", [](auto& g) { return g.settings.coinValue; }, 0.50},
        {"[main]\nCoin=+0.25\n", [](auto& g) { return g.settings.coinValue; }, 0.25},
        {"[main]\nCoin=5e-2\n", [](auto& g) { return g.settings.coinValue; }, 0.05},
        {"[Jacks or Better(0)]\nBestER=12.5000     \n", [](auto& g) { return g.stats.bestER; },
         12.5},
        {"[Jacks or Better(0)]\nElapsedTime=3.75h\n", [](auto& g) { return g.stats.elapsedHours; },
         3.75},
        {"[Jacks or Better(0)]\nPayline2Won=17\n", [](auto& g) { return g.stats.lineWins[2]; }, 17},
    };
    TempDir dir;
    ManualClock clock{1700000000};
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ProfileFile store;
        PokerGame game;
        // The file holds just the one line, so the load also has to manage with every other key
        // absent.
        Open(game, store, clock, dir.File("Case" + std::to_string(n++) + ".qgm", c.file), 300,
             "Jacks or Better");
        // The comparison is exact: 5e-2 must give the very same double as the literal 0.05, not
        // one close to it.
        EXPECT_EQ(c.member(game), c.expected);
    }
}

// RetireErrors is in the file only when the player chose other than 3, so files that never chose
// keep their bytes, and choosing 3 again removes it; what a load cannot take reads as 3.
TEST(RecordCodec, RetireErrorsIsWrittenOnlyWhenChosen) {
    TempDir dir;
    ManualClock clock{1700000000};
    struct Saved {
        int after;
        const char* line;  // the key's line in [main], or nullptr for none
    };
    // 3 is the default and leaves no line; 0 and 99 are the ends of the accepted range.
    const Saved saves[] = {{3, nullptr},
                           {0, "RetireErrors=0\n"},
                           {1, "RetireErrors=1\n"},
                           {5, "RetireErrors=5\n"},
                           {99, "RetireErrors=99\n"}};
    int n = 0;
    // The second start already holds a 5, so saving 3 must take that line out and saving another
    // number must replace it.
    for (const char* before : {"", "[main]\nRetireErrors=5\n"}) {
        for (const Saved& s : saves) {
            SCOPED_TRACE(std::string(before) + " saving " + std::to_string(s.after));
            const std::string path = dir.File("Save" + std::to_string(n++) + ".qgm", before);
            // The number has gone up by now, so Save0 is paired with Plain1; the pairs still never
            // share a name.
            const std::string plain = dir.File("Plain" + std::to_string(n) + ".qgm", "");
            ProfileFile store;
            PokerGame game;
            Open(game, store, clock, path, 300, "Jacks or Better");
            // The second machine never chooses, and what it saves is the expected text for a
            // choice of 3. That needs no recorded copy here.
            ProfileFile otherStore;
            PokerGame other;
            Open(other, otherStore, clock, plain, 300, "Jacks or Better");
            // The choice comes after Open, since loading would replace it with the file's value or
            // with 3.
            ASSERT_TRUE(SetRetireErrors(game, s.after));
            ASSERT_TRUE(SaveSettings(game, false));
            ASSERT_TRUE(SaveSettings(other, false));
            const std::string text = FileText(path);
            if (s.line == nullptr) {
                EXPECT_EQ(text, FileText(plain));  // as a machine that never chose saves it
            } else {
                // The searched line includes its newline, so RetireErrors=5 would not be found in
                // a value such as 50.
                const std::size_t at = text.find(s.line);
                EXPECT_NE(at, std::string::npos) << text;
                // In these files [ActiveTbl] comes after [main], so a key standing before it is in
                // [main].
                EXPECT_LT(at, text.find("[ActiveTbl]"));
                // The first and the last place are the same, so the key is there once and an old
                // line was not left beside the new one.
                EXPECT_EQ(text.find("RetireErrors"), text.rfind("RetireErrors"));
            }
            ProfileFile fresh;
            PokerGame again;
            Open(again, fresh, clock, path, 300, "Jacks or Better");
            // This covers the round trip for 3 too, where no key is left in the file and the load
            // has to supply the number.
            EXPECT_EQ(again.errorLog.retireAfter, s.after);
        }
    }

    struct Read {
        const char* file;
        int after;
    };
    // 7 and a 0 after a blank are taken. -1 and 100 lie just outside the range, and a word, an
    // empty value and a number too long for an integer cannot be read, so all of these give 3.
    const Read reads[] = {
        {"", 3},
        {"[main]\nRetireErrors=7\n", 7},
        {"[main]\nRetireErrors= 0\n", 0},
        {"[main]\nRetireErrors=-1\n", 3},
        {"[main]\nRetireErrors=100\n", 3},
        {"[main]\nRetireErrors=never\n", 3},
        {"[main]\nRetireErrors=\n", 3},
        {"[main]\nRetireErrors=99999999999999999999\n", 3},
    };
    for (const Read& r : reads) {
        SCOPED_TRACE(r.file);
        ProfileFile store;
        PokerGame game;
        game.errorLog.retireAfter = 5;  // a load that kept this would show
        Open(game, store, clock, dir.File("Read" + std::to_string(n++) + ".qgm", r.file), 300,
             "Jacks or Better");
        EXPECT_EQ(game.errorLog.retireAfter, r.after);
    }
    // A refused number is reported by false and changes nothing. One step beyond each end is
    // tried, on a machine with no file attached.
    PokerGame untouched;
    EXPECT_FALSE(SetRetireErrors(untouched, -1));
    EXPECT_FALSE(SetRetireErrors(untouched, kMaxRetireErrorAfter + 1));
    EXPECT_EQ(untouched.errorLog.retireAfter, kRetireErrorAfter);
}

}  // namespace
}  // namespace quintor
