// The settings and statistics keys of the game file, as SaveSettings writes them and LoadSettings
// and LoadGame read them back.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "play/game_settings.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

using testing_files::TempDir;

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A machine of game `id` at `table` over a game file holding `text`, loaded as the program loads
// it.
void Open(PokerGame& game, ProfileFile& store, const Clock& clock, const std::string& path, int id,
          const std::string& name) {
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
    PlayerSettings& p = game.settings;
    p.mode = kModeAutoHold;
    p.coinValue = 0.25;
    p.credits.Set(123456789, 15);
    p.bet = 4;
    p.creditsEntered = 98765;
    p.dollarIn = 250;
    p.doubleUpEnabled = 0;
    p.showDollar = 0;
    p.sounds = 0;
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
    game.stats.countedCoinCents = 25;
    game.stats.bestER = 12.3456;
    game.stats.errCost = 7.0625;
    const int lines = game.rules->payTable.payLineCount;
    for (int i = 0; i < lines; ++i) game.stats.lineWins[i] = 1000L * (i + 1) + i;
    const int last = game.deck.Size() - 1;
    game.cards.setCards = {last, 17, -1, 3, 29};
    game.cards.setDraws = {44, 0, 31, last - 1, 8};
    game.errorLog.nextError = 42;
    game.stats.elapsedHours = 2.25;
}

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
    EXPECT_EQ(p.delayLong, q.delayLong);
    EXPECT_EQ(p.delayShort, q.delayShort);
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
    EXPECT_EQ(a.stats.countedCoinCents, b.stats.countedCoinCents);
    EXPECT_EQ(a.stats.bestER, b.stats.bestER);
    EXPECT_EQ(a.stats.errCost, b.stats.errCost);
    EXPECT_EQ(a.stats.lineWins, b.stats.lineWins);
    EXPECT_EQ(a.cards.setCards, b.cards.setCards);
    EXPECT_EQ(a.cards.setDraws, b.cards.setDraws);
    EXPECT_EQ(a.errorLog.nextError, b.errorLog.nextError);
    EXPECT_EQ(a.ident.gameId, b.ident.gameId);
    EXPECT_EQ(a.ident.gameName, b.ident.gameName);
    EXPECT_EQ(a.ident.activeTable, b.ident.activeTable);
}

struct SavedCase {
    int id;
    const char* name;
    const char* before;  // the game file before the save
    const char* after;   // the game file the save leaves, recorded before the codec existed
};

// What a save writes, key by key and byte by byte, for a new file and for one holding the keys of
// an earlier save in another order among keys of its own; and the saved file reloads every value.
TEST(RecordCodec, SaveWritesTheRecordedFileAndReloadsIt) {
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
        ManualClock clock{1700000000};
        ProfileFile store;
        PokerGame game;
        const std::string path = dir.File("Saved.qgm", c.before);
        Open(game, store, clock, path, c.id, c.name);
        MakeDistinct(game);
        clock.Advance(90 * 60 + 59);  // a session of 90 whole minutes
        ASSERT_TRUE(SaveSettings(game, false));
        const std::string saved = FileText(path);
        EXPECT_EQ(saved, c.after);

        ProfileFile fresh;
        PokerGame again;
        Open(again, fresh, clock, path, c.id, c.name);
        ExpectSameRecords(game, again);
        EXPECT_DOUBLE_EQ(again.stats.elapsedHours, 3.75);
    }
}

}  // namespace
}  // namespace quintor
