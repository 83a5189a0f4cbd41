// The credit meter and its one ceiling on every path that books money: money in, the bet, the
// pay of a hand, double up, a bonus round, a coin change, and the game file. Each case sits at or
// next to the ceiling; nothing may overflow (the sanitizer build watches) and nothing may be lost.
#include "play/credit_meter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "machine_fixture.h"
#include "play/bonus_rounds.h"
#include "play/deal_or_draw.h"
#include "play/game_settings.h"
#include "play/hand_sequence.h"
#include "play/money.h"
#include "tests/support/machine_phases.h"

namespace quintor {
namespace {

constexpr std::int64_t kMax = CreditMeter::kMaxCredits;

TEST(CreditMeter, RefusesWhatPassesTheCeilingAndChangesNothing) {
    struct Case {
        std::int64_t before;
        std::int64_t add;
        bool added;
    };
    for (const Case& c : {Case{kMax - 10, 10, true}, Case{kMax - 10, 11, false},
                          Case{kMax, 0, true}, Case{kMax, 1, false}, Case{0, kMax, true},
                          Case{1, kMax, false}, Case{0, -1, false}, Case{kMax, INT64_MAX, false}}) {
        CreditMeter m;
        ASSERT_TRUE(m.Set(c.before, 7));
        EXPECT_EQ(m.Add(c.add), c.added) << c.before << " + " << c.add;
        EXPECT_EQ(m.Credits(), c.added ? c.before + c.add : c.before);
        EXPECT_EQ(m.ChangeCents(), 7);
    }
    CreditMeter m;
    EXPECT_FALSE(m.Set(kMax + 1));
    EXPECT_FALSE(m.Set(-1));
    EXPECT_FALSE(m.Set(5, 100));
    EXPECT_EQ(m.Credits(), 0);
    ASSERT_TRUE(m.Set(kMax));
    EXPECT_FALSE(m.Take(kMax + 1));
    EXPECT_FALSE(m.Take(-1));
    EXPECT_TRUE(m.Take(kMax));
    ASSERT_TRUE(m.Set(30));
    EXPECT_EQ(m.TakeUpTo(50), 30);  // a double-up loss after the credits went
    EXPECT_EQ(m.Credits(), 0);
}

TEST(CreditMeter, CoinChangeKeepsEveryCentOrIsRefused) {
    struct Case {
        std::int64_t credits;
        int change, from, to;
        bool changed;
        std::int64_t creditsAfter;
        int changeAfter;
    };
    for (const Case& c : {
             Case{kMax, 0, 100, 25, false, kMax, 0},             // four times the ceiling
             Case{kMax / 4, 0, 100, 25, true, kMax / 4 * 4, 0},  // just fits
             Case{kMax / 4 + 1, 0, 100, 25, false, kMax / 4 + 1, 0},
             Case{kMax, 99, 5, 100, true, (kMax * 5 + 99) / 100, (kMax * 5 + 99) % 100},
             Case{kMax, 0, 100, 100, true, kMax, 0},
             Case{25, 0, 25, 100, true, 6, 25},
             Case{6, 25, 100, 25, true, 25, 0},
             Case{10, 0, 25, 0, false, 10, 0},
         }) {
        CreditMeter m;
        ASSERT_TRUE(m.Set(c.credits, c.change));
        EXPECT_EQ(m.ChangeCoin(c.from, c.to), c.changed)
            << c.credits << " " << c.from << "->" << c.to;
        EXPECT_EQ(m.Credits(), c.creditsAfter);
        EXPECT_EQ(m.ChangeCents(), c.changeAfter);
    }
}

class Ceiling : public testing_play::MachineTest {};

// A driver that plays nothing of its own: the deck is already stacked.
struct Quiet final : HandDriver {};

// Money in at the ceiling: what fits is put in, what does not is refused before anything changes.
TEST_F(Ceiling, MoneyInStopsAtTheCeiling) {
    struct Case {
        std::int64_t before;
        unsigned dollars;
        double coin;
        bool taken;
    };
    for (const Case& c : {Case{kMax - 100, 100, 1.00, true}, Case{kMax - 100, 101, 1.00, false},
                          Case{kMax - 400, 100, 0.25, true}, Case{kMax - 399, 100, 0.25, false},
                          Case{kMax, 1, 0.50, false}, Case{0, 999999, 0.05, true}}) {
        Load(300, "Jacks or Better");
        game.settings.coinValue = c.coin;
        ASSERT_TRUE(game.settings.credits.Set(c.before));
        game.settings.creditsEntered = 30;
        game.stats.sessionCreditsEntered = 20;
        EXPECT_EQ(EnterDollars(game, c.dollars), c.taken) << c.before << " + $" << c.dollars;
        const std::int64_t bought = CreditsForDollars(c.dollars, c.coin);
        EXPECT_EQ(game.settings.credits, c.taken ? c.before + bought : c.before);
        EXPECT_EQ(game.settings.dollarIn, c.taken ? c.dollars : 100);
        EXPECT_EQ(game.settings.creditsEntered, c.taken ? 30 + c.dollars : 30);
        EXPECT_EQ(game.stats.sessionCreditsEntered, c.taken ? 20 + c.dollars : 20);
        EXPECT_EQ(PutInDollars(game, c.dollars), c.taken && game.settings.credits.CanAdd(bought));
    }
    EXPECT_FALSE(CreditLimitText(CreditLimit::kMoneyIn).empty());
}

// A deal is taken only when the hand's largest win fits afterwards, so a royal flush dealt at the
// very top of that range pays to the ceiling exactly, and one credit more refuses the deal.
TEST_F(Ceiling, TheDealIsRefusedWhenTheLargestWinCouldNotBePaid) {
    const std::array<const char*, 10> royal = {"AS", "KS", "QS", "JS", "TS",
                                               "2C", "3D", "5H", "8H", "9C"};
    Load(300, "Jacks or Better");
    ASSERT_EQ(LargestHandPay(game), 4000);  // 9/6 Jacks or Better's royal at five coins
    const std::int64_t top = kMax - 4000 + 5;
    struct Case {
        std::int64_t credits;
        bool dealt;
    };
    for (const Case& c : {Case{top, true}, Case{top + 1, false}, Case{kMax, false},
                          Case{kMax - 5, false}, Case{4, false}}) {
        Load(300, "Jacks or Better");
        ASSERT_TRUE(game.settings.credits.Set(c.credits));
        Quiet driver;
        Stack(royal);
        const bool dealt = DealStandardHand(game, driver);
        EXPECT_EQ(dealt, c.dealt) << c.credits;
        EXPECT_EQ(HandPayFits(game), c.dealt || game.flow.Holding());
        if (!dealt) {
            EXPECT_EQ(game.settings.credits, c.credits);
            EXPECT_TRUE(game.flow.HandOver());
            EXPECT_FALSE(game.flow.Busy());
            continue;
        }
        game.cards.held = {1, 1, 1, 1, 1};
        EXPECT_EQ(DealOrDraw(game), 4000);
        EXPECT_EQ(game.settings.credits, kMax);
        EXPECT_EQ(game.stats.session.creditsWon, 4000);
    }
}

// The bonus tables keep room for their stages as well: 5 Card Charlie pays five times the line,
// Spin and Target their largest prize, Red and Black its first win.
TEST_F(Ceiling, TheLargestHandPayCountsTheBonusRounds) {
    struct Case {
        int id;
        const char* name;
    };
    for (const Case& c : {Case{352, "Red and Black Poker"}, Case{353, "5 Card Charlie"},
                          Case{354, "Spin Bonus Poker"}, Case{355, "Target Bonus Poker"}}) {
        Load(c.id, c.name);
        const PayTable& t = game.rules->payTable;
        std::int64_t line = 0;
        for (int i = 0; i < game.rules->LineCount(); ++i) {
            line = std::max<std::int64_t>(line, LinePay(game, i));
        }
        std::int64_t expected = t.charlieBonus ? 5 * line : line;
        if (t.spinBonus) expected = std::max(expected, line + 50 * 5);
        if (t.tgtBonus) expected = std::max(expected, line + 60 * 5);
        if (t.rbBonus) expected = line + 5;
        EXPECT_EQ(LargestHandPay(game), expected) << c.name;
        EXPECT_TRUE(t.charlieBonus || t.spinBonus || t.tgtBonus || t.rbBonus) << c.name;
    }
}

// Red and Black pays every right guess; at the ceiling the round ends, paying all it won, before a
// win it could not pay.
TEST_F(Ceiling, RedAndBlackEndsPayingWhenAnotherWinWouldNotFit) {
    Load(352, "Red and Black Poker");
    ASSERT_TRUE(game.settings.credits.Set(kMax - 12));
    testing_phase::ReachPhase(game, MachinePhase::kRedBlack);
    RedBlackStage rb;
    rb.Start(game);
    const BonusRandom red = [](int, int) { return 3; };     // odd: red
    EXPECT_EQ(rb.Choose(game, kRedGuess, red), kRedGuess);  // 5 won, 10 would still fit
    EXPECT_TRUE(game.flow.InRedBlack());
    EXPECT_EQ(rb.Choose(game, kRedGuess, red), kRedGuess);  // 10 won, 15 would not
    EXPECT_FALSE(game.flow.InRedBlack());
    EXPECT_EQ(game.settings.credits, kMax - 2);
    EXPECT_EQ(game.stats.session.bonusCredits, 10);
}

// What was saved reloads exactly, up to the ceiling; what no program could have saved reads as
// none. The key keeps its format: a whole number.
TEST_F(Ceiling, SavedCreditsReloadExactly) {
    struct Case {
        std::int64_t credits;
        int change;
        double coin;
    };
    for (const Case& c :
         {Case{kMax, 0, 1.00}, Case{kMax - 1, 99, 0.05}, Case{1'500'000'000, 0, 1.00},
          Case{1'019'999'979, 25, 0.50}, Case{0, 0, 0.25}}) {
        Load(300, "Jacks or Better");
        game.settings.coinValue = c.coin;
        ASSERT_TRUE(game.settings.credits.Set(c.credits, c.change));
        ASSERT_TRUE(SaveSettings(game, false));
        EXPECT_EQ(store.GetString("main", "Credits", "", 64, game.files.gameFile),
                  std::to_string(c.credits));
        PokerGame again;
        again.files = game.files;
        SelectGame(again, 300, "Jacks or Better");
        LoadSettings(again);
        EXPECT_EQ(again.settings.credits, c.credits);
        EXPECT_EQ(again.settings.credits.ChangeCents(), c.change);
        EXPECT_DOUBLE_EQ(MachineMoney(again.settings), MachineMoney(game.settings));
    }
    for (const char* bad : {"2147483648", "99999999999999999999", "-40", "ten"}) {
        Load(300, "Jacks or Better");
        store.WriteString("main", "Credits", bad, game.files.gameFile);
        LoadSettings(game);
        EXPECT_EQ(game.settings.credits, 0) << bad;
    }
}

}  // namespace
}  // namespace quintor
