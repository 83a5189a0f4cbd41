/*
 * Plays double-up attempts with scripted cards and checks the outcome, the amounts at stake, the
 * credits and the counters. Load puts a machine at the double-up offer with a given win and makes
 * the stage take its cards from a queue, which Next fills with one entry for each attempt. Begin
 * opens the first attempt, Pick settles it, StartDoubleUp opens a further one, Collect pays and
 * End brings the won hand back. An entry has to be queued before the call that deals it.
 */
#include "play/double_up.h"
#include "tests/support/machine_phases.h"

#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>

#include "play/deal_or_draw.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor {
namespace {

// A machine that has just paid a winning hand, with scripted double-up cards.
class DoubleUp : public ::testing::Test {
  protected:
    // A new PokerGame each time lets a loop call this once for each case without credits or
    // counters carried over. The stage and the script stay, so a case should use up the entries it
    // queued.
    void Load(int id, const std::string& name, int win = 10, int credits = 100) {
        game = PokerGame{};
        game.files.store = &store;
        game.files.settingsFile = testing_files::ShippedSettingsFile();
        game.files.gameFile = dir.File("Test.qgm", "");
        game.files.clock = &clock;
        SelectGame(game, id, name);
        game.cards.hand = {C("TS"), C("TH"), C("3C"), C("8D"), C("KS")};
        game.cards.drawCards = {C("2S"), C("4S"), C("5S"), C("6S"), C("7S")};
        game.cards.held = {1, 1, 0, 0, 0};
        game.settings.credits.Set(credits);
        testing_phase::ReachPhase(game, MachinePhase::kDoubleUpOffer, win);
        // The lambda holds the fixture and not a copy of the queue, so entries pushed after Load
        // are dealt too.
        stage.cards = [this](PokerGame&) {
            const auto next = script.front();
            script.pop_front();
            return next;
        };
    }
    // A card by its code ("AS", "TD", "JK" for the first joker).
    int C(const std::string& code) const {
        if (code == "JK") return game.deck.FindCard(kJokerRank, kJokerSuit);
        const std::string ranks = "A23456789TJQK";
        const std::string suits = "SHCD";
        // Ranks and suits count from 1, the place in the string plus one: "TD" is found at 9 and
        // 3, so FindCard gets rank 10 and suit 4.
        return game.deck.FindCard(static_cast<int>(ranks.find(code[0])) + 1,
                                  static_cast<int>(suits.find(code[1])) + 1);
    }
    // One attempt: the player's card at position 2, three others, the dealer card.
    void Next(const std::string& mine, const std::string& dealer) {
        // The first card is the one Pick(game, 2) plays and the last is the dealer's; once dealt
        // they are in hand[0] and hand[4]. The three between them are the same in each entry, so
        // neither argument may be one of those if the five cards are to differ.
        script.push_back({C(mine), C("4H"), C("5H"), C("6H"), C(dealer)});
    }

    // The game keeps pointers to the store and the clock, so both are declared before it and
    // outlive it.
    testing_files::TempDir dir;
    ProfileFile store;
    ManualClock clock{1700000000};
    PokerGame game;
    DoubleUpStage stage;
    std::deque<std::array<int, 5>> script;
};

TEST_F(DoubleUp, CardValuesAcesHighWildsHighestSuitsNeverDecide) {
    struct Case {
        int id;
        const char* name;
        const char* mine;
        const char* dealer;
        DoubleUpOutcome outcome;
    };
    // In Jacks or Better a deuce loses to a three and ties another deuce. In Deuces Wild it beats
    // an ace, yet two wild deuces still tie.
    const Case cases[] = {
        {300, "Jacks or Better", "AS", "KH", DoubleUpOutcome::kWon},
        {300, "Jacks or Better", "KH", "AS", DoubleUpOutcome::kLost},
        {300, "Jacks or Better", "3C", "2D", DoubleUpOutcome::kWon},
        {300, "Jacks or Better", "QS", "QD", DoubleUpOutcome::kTied},
        {300, "Jacks or Better", "2S", "2H", DoubleUpOutcome::kTied},
        {330, "Deuces Wild", "2S", "AH", DoubleUpOutcome::kWon},
        {330, "Deuces Wild", "AH", "2C", DoubleUpOutcome::kLost},
        {330, "Deuces Wild", "2S", "2D", DoubleUpOutcome::kTied},
        {346, "5 Joker Poker", "JK", "AS", DoubleUpOutcome::kWon},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.mine + " vs " + c.dealer);
        Load(c.id, c.name);
        Next(c.mine, c.dealer);
        ASSERT_TRUE(stage.Begin(game));
        EXPECT_EQ(stage.Pick(game, 2), c.outcome);
    }
}

TEST_F(DoubleUp, AWinCollectedPaysTheDoubledPartAndTheWonHandComesBack) {
    Load(300, "Jacks or Better");
    // Copies, because the attempt deals its own cards into the hand.
    const auto hand = game.cards.hand;
    const auto draws = game.cards.drawCards;
    Next("AS", "KH");
    ASSERT_TRUE(stage.Begin(game));
    EXPECT_EQ(game.stats.bonusWon, 10);
    EXPECT_EQ(stage.Target(), 20);
    EXPECT_TRUE(game.flow.InDoubleUp());
    EXPECT_EQ(game.cards.hand[0], C("AS"));
    EXPECT_EQ(stage.Pick(game, 2), DoubleUpOutcome::kWon);
    EXPECT_EQ(game.stats.bonusWon, 20);
    EXPECT_EQ(stage.Target(), 40);
    EXPECT_EQ(game.settings.credits, 100);  // nothing paid until the player stops
    // The hand's 10 are already in the 100 credits, so of the 20 reached Collect pays the other
    // 10.
    EXPECT_EQ(stage.Collect(game), 10);
    EXPECT_EQ(game.settings.credits, 110);
    EXPECT_EQ(game.stats.session.dblUpCredits, 10);
    EXPECT_EQ(game.stats.game.dblUpCredits, 10);
    stage.End(game);
    EXPECT_EQ(game.cards.hand, hand);
    EXPECT_EQ(game.cards.drawCards, draws);
    EXPECT_EQ(game.cards.held[0], 1);
    EXPECT_EQ(game.cards.held[1], 1);
    EXPECT_EQ(game.cards.held[2], 0);
    EXPECT_FALSE(game.flow.DoubleUpOffered());
    EXPECT_FALSE(game.flow.InDoubleUp());
    EXPECT_FALSE(game.flow.Busy());
    EXPECT_FALSE(stage.Begin(game));  // the offer is gone
}

TEST_F(DoubleUp, ALossTakesTheWinBackButNeverMoreThanTheCredits) {
    struct Case {
        int credits;
        int after;
        long lost;
    };
    // The loss takes the smaller of the win and the credits: with 4 credits left, a win of 10
    // gives back 4, and the counter records 4 as well.
    for (const Case c : {Case{100, 90, 10}, Case{4, 0, 4}, Case{0, 0, 0}}) {
        SCOPED_TRACE(c.credits);
        Load(300, "Jacks or Better", 10, c.credits);
        Next("3S", "KH");
        ASSERT_TRUE(stage.Begin(game));
        EXPECT_EQ(stage.Pick(game, 2), DoubleUpOutcome::kLost);
        EXPECT_EQ(game.settings.credits, c.after);
        EXPECT_EQ(game.stats.game.dblUpCreditsLost, c.lost);
        EXPECT_EQ(game.stats.session.dblUpsLost, 1);
        EXPECT_EQ(game.stats.bonusWon, 0);
        EXPECT_EQ(stage.Target(), 0);
        // A second pick of the same attempt settles nothing.
        EXPECT_EQ(stage.Pick(game, 3), DoubleUpOutcome::kNone);
        EXPECT_EQ(game.stats.session.dblUpTrys, 1);
    }
}

TEST_F(DoubleUp, ATieAfterAWinKeepsTheAmountsAndStoppingThenPaysWhatWasReached) {
    Load(300, "Jacks or Better");
    Next("AS", "KH");
    Next("7S", "7D");
    ASSERT_TRUE(stage.Begin(game));
    EXPECT_EQ(stage.Pick(game, 2), DoubleUpOutcome::kWon);
    // Opens the second attempt with the next entry of the script, since the pick above has settled
    // the first.
    stage.StartDoubleUp(game);
    EXPECT_EQ(game.cards.hand[4], C("7D"));
    EXPECT_EQ(stage.Pick(game, 2), DoubleUpOutcome::kTied);
    EXPECT_EQ(game.stats.bonusWon, 20);
    EXPECT_EQ(stage.Target(), 40);
    EXPECT_EQ(stage.Collect(game), 10);
    EXPECT_EQ(game.settings.credits, 110);
    EXPECT_EQ(game.stats.session.dblUpsTied, 1);
}

TEST_F(DoubleUp, TheAmountsStopDoublingBeforeTheyOverflow) {
    // Either the amount reached or the credits it would be paid into reaches the cap.
    struct Case {
        int win;
        int credits;
        long reached;
        int creditsAfter;
    };
    // In the first row 2^29 doubles to 2^30, and one more double would be 2^31, just above
    // INT_MAX. In the second the amounts are small, but going from 20 to 40 would pay 30 in all
    // into INT_MAX - 15 credits, which is 15 too many.
    const Case cases[] = {
        {1 << 29, 0, 1L << 30, 1 << 29},
        {10, INT_MAX - 15, 20, INT_MAX - 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        Load(300, "Jacks or Better", c.win, c.credits);
        Next("AS", "KH");
        ASSERT_TRUE(stage.Begin(game));
        EXPECT_EQ(stage.Pick(game, 2), DoubleUpOutcome::kWon);
        EXPECT_EQ(game.stats.bonusWon, c.reached);
        EXPECT_FALSE(stage.CanDoubleAgain(game));
        EXPECT_EQ(stage.Target(), c.reached);  // no further double to show
        stage.Collect(game);
        EXPECT_EQ(game.settings.credits, c.creditsAfter);
    }
    // Credits already at the top: no double is offered at all.
    Load(300, "Jacks or Better", 10, INT_MAX);
    // The script is empty by now, so the refusal has to come before any cards are asked for.
    EXPECT_FALSE(stage.Begin(game));
    EXPECT_FALSE(game.flow.InDoubleUp());
}

TEST_F(DoubleUp, WonLostAndTiedAddUpToTheAttempts) {
    Load(300, "Jacks or Better");
    // The loss comes last because it leaves no amount to double again.
    const char* const attempts[][2] = {{"AS", "KH"}, {"5S", "5D"}, {"2S", "QD"}};
    for (const auto& a : attempts) Next(a[0], a[1]);
    ASSERT_TRUE(stage.Begin(game));
    for (int i = 0; i < 3; ++i) {
        if (i > 0) stage.StartDoubleUp(game);
        stage.Pick(game, 2);
    }
    const Counters& s = game.stats.session;
    EXPECT_EQ(s.dblUpTrys, 3);
    EXPECT_EQ(s.dblUpsTied, 1);
    EXPECT_EQ(s.dblUpsLost, 1);
    EXPECT_EQ(s.dblUpTrys - s.dblUpsLost - s.dblUpsTied, 1);  // one won
    // The win had raised the amount to 20, but that was never paid out. The loss therefore takes
    // back the 10 the hand paid, and 100 becomes 90.
    EXPECT_EQ(game.settings.credits, 90);
}

// The cards a double-up attempt showed are not the next deal's: the deal shuffles afresh, even
// when the deck had its passes before the attempt (a DEAL pressed at once after double up).
TEST_F(DoubleUp, TheNextDealIsNotTheCardsDoubleUpShowed) {
    Load(300, "Jacks or Better");
    // A stage of its own, because Load replaced the card source of the fixture's stage with the
    // script.
    const DoubleUpStage unscripted;
    game.deck.passesSinceDeal = Deck::kUniformPasses;
    const std::array<int, 5> shown = unscripted.cards(game);
    PhaseReset(game);
    DealOrDraw(game);
    // The arrays are compared in order, so a uniform shuffle of 52 cards would match by chance
    // about once in 312 million deals.
    EXPECT_NE(game.cards.hand, shown);
}

}  // namespace
}  // namespace quintor
