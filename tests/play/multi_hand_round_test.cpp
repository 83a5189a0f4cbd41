#include "play/multi_hand_round.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "play/error_log_text.h"
#include "play/hand_sequence.h"
#include "play/machine_phase.h"
#include "play/play_sequence.h"
#include "play/record_codec.h"
#include "tests/play/machine_fixture.h"

namespace quintor {
namespace {

using testing_play::MachineTest;

class MultiHandRound : public MachineTest {
  protected:
    // Deals and draws one round holding `hold` (bit i: position i). False when the deal was
    // refused.
    bool PlayRound(int hold) {
        HandDriver driver;
        YesPrompter yes;
        if (!DealStandardHand(game, driver)) return false;
        for (int i = 0; i < 5; ++i) game.cards.held[i] = (hold >> i) & 1;
        return DrawStandardHand(game, yes, driver);
    }
};

struct CostCase {
    int id;
    const char* name;
    int handsSetting;
    int credits;
    int handsPlayed;  // hands of the round; 0: the deal is refused
};

// The bet is per hand, so a round costs hands x coins; a game that is not one hold and one draw
// plays one hand whatever the setting; a round the meter cannot pay for is refused whole.
TEST_F(MultiHandRound, ARoundCostsTheBetOfEveryHandAndOnlyOneHoldGamesPlayMany) {
    const CostCase cases[] = {
        {300, "Jacks or Better", 10, 50, 10},
        {300, "Jacks or Better", 10, 49, 0},
        {300, "Jacks or Better", 3, 15, 3},
        {330, "Deuces Wild", 5, 25, 5},
        {340, "Joker Poker - Kings or Better", 10, 60, 10},
        {313, "5 Aces Bonus Poker", 3, 15, 3},
        {317, "One-Eyed Jacks", 5, 25, 5},
        {350, "Pick Em Poker", 10, 5, 1},
        {351, "Sneak Peak Poker", 10, 5, 1},
        {318, "Dbl Draw Bonus", 5, 5, 1},
        {316, "Aces Bonus Poker", 5, 5, 1},
        {352, "Red and Black Poker", 3, 5, 1},
        {353, "5 Card Charlie", 3, 5, 1},
    };
    for (const CostCase& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " x" + std::to_string(c.handsSetting) + " with " +
                     std::to_string(c.credits));
        Load(c.id, c.name, c.credits);
        ASSERT_TRUE(SetHandsPerRound(game, c.handsSetting));
        const bool dealt = c.handsPlayed > 0;
        EXPECT_EQ(NeedsMoney(game), !dealt);
        EXPECT_EQ(StartHand(game), dealt);
        EXPECT_EQ(game.flow.Phase(), dealt ? MachinePhase::kDealing : MachinePhase::kBetweenHands);
        EXPECT_EQ(game.settings.credits, dealt ? c.credits - 5 * c.handsPlayed : c.credits);
    }
}

// Rounds of ten hands from a seeded deck, holding a different pattern each round: every extra
// hand keeps the held cards in their places and draws the others from its own deck without the
// five dealt cards, so no hand holds a card twice, while a card one hand drew shows up in
// another. The counters count every hand and every round, and the meter agrees with them.
TEST_F(MultiHandRound, ExtraHandsDrawFromTheirOwnDecks) {
    Load(300, "Jacks or Better", 100000);
    ASSERT_TRUE(SetHandsPerRound(game, 10));
    game.deck.SeedWith(2027);
    const int rounds = 400;
    int sharedDraws = 0;
    int mainDrawsElsewhere = 0;
    long paid = 0;
    for (int r = 0; r < rounds; ++r) {
        const int hold = r % 32;
        ASSERT_TRUE(PlayRound(hold));
        ASSERT_EQ(game.round.hands, 10);
        ASSERT_TRUE(game.round.drawn);
        const std::array<int, 5>& dealt = game.cards.dealtHand;
        std::vector<std::array<int, 5>> hands = {game.cards.hand};
        for (int e = 0; e < 9; ++e) hands.push_back(game.round.extra[e].hand);
        long roundPay = game.cards.lastWin;
        for (std::size_t k = 0; k < hands.size(); ++k) {
            const std::array<int, 5>& h = hands[k];
            std::set<int> distinct(h.begin(), h.end());
            EXPECT_EQ(distinct.size(), 5u) << "round " << r << " hand " << k;
            for (int i = 0; i < 5; ++i) {
                ASSERT_GE(h[i], 0);
                ASSERT_LT(h[i], game.deck.Size());
                const bool held = (hold >> i) & 1;
                if (held) {
                    EXPECT_EQ(h[i], dealt[i]) << "round " << r << " hand " << k;
                } else {
                    EXPECT_EQ(std::count(dealt.begin(), dealt.end(), h[i]), 0)
                        << "round " << r << " hand " << k << " drew a dealt card";
                }
            }
            if (k > 0) roundPay += game.round.extra[k - 1].pay;
        }
        for (std::size_t a = 0; a < hands.size(); ++a) {
            for (std::size_t b = a + 1; b < hands.size(); ++b) {
                for (int i = 0; i < 5; ++i) {
                    if ((hold >> i) & 1) continue;
                    for (int j = 0; j < 5; ++j) {
                        if (((hold >> j) & 1) || hands[a][i] != hands[b][j]) continue;
                        ++sharedDraws;
                        if (a == 0) ++mainDrawsElsewhere;
                    }
                }
            }
        }
        EXPECT_EQ(game.round.win, roundPay);
        EXPECT_EQ(RoundWin(game), roundPay);
        paid += roundPay;
        // No double up on a round of several hands, even one that won.
        EXPECT_NE(game.flow.Phase(), MachinePhase::kDoubleUpOffer);
    }
    EXPECT_GT(sharedDraws, 0);
    EXPECT_GT(mainDrawsElsewhere, 0);

    const Counters& g = game.stats.game;
    EXPECT_EQ(g.roundsPlayed, rounds);
    EXPECT_EQ(g.handsPlayed, 10L * rounds);
    EXPECT_EQ(g.creditsPlayed, 50L * rounds);
    EXPECT_EQ(g.creditsWon, paid);
    long lineWins = 0;
    for (long w : game.stats.lineWins) lineWins += w;
    EXPECT_EQ(g.handsWon, lineWins);
    EXPECT_EQ(game.stats.session.handsPlayed, g.handsPlayed);
    EXPECT_EQ(game.stats.session.roundsPlayed, g.roundsPlayed);
    EXPECT_EQ(game.settings.credits, 100000 - g.creditsPlayed + g.creditsWon);
}

// Under one seed the rounds repeat card for card; a single-hand round draws nothing more from the
// deck's random source than a hand always did.
TEST_F(MultiHandRound, RoundsRepeatUnderASeedAndSingleHandsDrawNothingMore) {
    struct Played {
        std::vector<int> cards;
        double next = 0.0;
    };
    auto play = [&](int hands) {
        Load(330, "Deuces Wild", 10000);
        EXPECT_TRUE(SetHandsPerRound(game, hands));
        game.deck.SeedWith(99);
        Played p;
        for (int r = 0; r < 20; ++r) {
            EXPECT_TRUE(PlayRound(0b10011));
            p.cards.insert(p.cards.end(), game.cards.hand.begin(), game.cards.hand.end());
            for (int e = 0; e + 1 < hands; ++e) {
                const auto& h = game.round.extra[e].hand;
                p.cards.insert(p.cards.end(), h.begin(), h.end());
            }
        }
        p.next = game.deck.random.NextUnit();
        return p;
    };
    const Played a = play(5);
    const Played b = play(5);
    EXPECT_EQ(a.cards, b.cards);
    EXPECT_EQ(a.next, b.next);

    // The same seed without the Hands choice, and a deck that never heard of extra hands.
    const Played single = play(1);
    Load(330, "Deuces Wild", 10000);
    game.deck.SeedWith(99);
    std::vector<int> plain;
    for (int r = 0; r < 20; ++r) {
        ASSERT_TRUE(PlayRound(0b10011));
        plain.insert(plain.end(), game.cards.hand.begin(), game.cards.hand.end());
    }
    EXPECT_EQ(single.cards, plain);
    EXPECT_EQ(single.next, game.deck.random.NextUnit());
    EXPECT_FALSE(game.round.drawn);
}

// Fixed Hand deals the preset hand to every hand count: the extra hands draw, and preset play
// books nothing, as for one hand.
TEST_F(MultiHandRound, FixedHandPlaysEveryHandCountAndBooksNothing) {
    for (const int hands : kHandsPerRoundChoices) {
        SCOPED_TRACE(hands);
        Load(300, "Jacks or Better", 100);
        ASSERT_TRUE(SetHandsPerRound(game, hands));
        game.cards.setCards = {C("AS"), C("AH"), C("7C"), C("8D"), C("2S")};
        game.cards.setDraws = {C("3H"), C("4C"), C("9D"), -1, -1};
        game.flow.dealPresetCards = true;
        HandDriver driver;
        YesPrompter yes;
        ASSERT_TRUE(DealPresetHand(game, yes, driver));
        game.cards.held = {1, 1, 0, 0, 0};
        ASSERT_TRUE(DrawStandardHand(game, yes, driver));
        EXPECT_EQ(game.cards.hand,
                  (std::array<int, 5>{C("AS"), C("AH"), C("3H"), C("4C"), C("9D")}));
        EXPECT_EQ(game.round.hands, hands);
        for (int e = 0; e + 1 < hands; ++e) {
            EXPECT_EQ(game.round.extra[e].hand[0], C("AS"));
            EXPECT_EQ(game.round.extra[e].hand[1], C("AH"));
            // A pair of aces at the least.
            EXPECT_GE(game.round.extra[e].payLine, 0);
        }
        EXPECT_EQ(game.settings.credits, 100);
        EXPECT_EQ(game.stats.game.handsPlayed, 0);
        EXPECT_EQ(game.stats.game.roundsPlayed, 0);
    }
}

class RecordingPrompter final : public Prompter {
  public:
    bool AskYesNo(std::string_view message) override {
        messages.emplace_back(message);
        return true;
    }
    std::vector<std::string> messages;
};

// Warning mode checks the one hold of the round: the error's cost counts once for every hand (so
// do best play's figures), the question gives the round's cost, and the log keeps the round's
// hands beside the entry, where the viewer finds them; an error of a single hand logs none.
TEST_F(MultiHandRound, AnErrorCostsItsRoundAndTheLogKeepsTheHands) {
    for (const int hands : {1, 3, 10}) {
        SCOPED_TRACE(hands);
        Load(300, "Jacks or Better", 1000, kModeWarning);
        ASSERT_TRUE(SetHandsPerRound(game, hands));
        Stack({"AS", "AH", "7C", "8D", "2S", "3H", "4C", "9D", "TD", "JC"});
        HandDriver driver;
        RecordingPrompter prompter;
        ASSERT_TRUE(DealStandardHand(game, driver));
        HoldNothing(game);  // throws the pair of aces away
        const double best = game.holds.bestValue;
        const double yours = game.holds.holdValue[0];
        ASSERT_GT(best, yours);
        ASSERT_TRUE(DrawStandardHand(game, prompter, driver));

        EXPECT_DOUBLE_EQ(game.stats.errCost, (best - yours) * hands);
        EXPECT_DOUBLE_EQ(game.stats.sessionErrCost, (best - yours) * hands);
        EXPECT_DOUBLE_EQ(game.stats.bestER, best * hands);
        EXPECT_EQ(game.stats.game.playErrors, 1);
        ASSERT_EQ(prompter.messages.size(), 1u);
        const std::string roundLine = "Cost of this round of " + std::to_string(hands) + " hands";
        EXPECT_EQ(prompter.messages[0].find(roundLine) != std::string::npos, hands > 1)
            << prompter.messages[0];

        PlayErrorEntry entry;
        ASSERT_TRUE(ParsePlayErrorEntry(game, ReadErrorLogText(game, 0), entry));
        EXPECT_EQ(ReadErrorHands(game, 0, entry), hands);
        const std::string stored = store.GetString(game.ident.statsSection, ErrorHandsKey(0), "",
                                                   256, game.files.gameFile);
        EXPECT_EQ(stored.empty(), hands == 1) << stored;
        const std::string pane = ErrorEntryPaneText(game, entry, ReadErrorHands(game, 0, entry));
        EXPECT_EQ(pane.find("Hands\t" + std::to_string(hands)) != std::string::npos, hands > 1)
            << pane;
        // The entry itself is as it always was: fourteen numbers, the dealt cards first.
        const std::string text = ReadErrorLogText(game, 0);
        EXPECT_EQ(std::count(text.begin(), text.end(), ','), 13) << text;
        for (int i = 0; i < 5; ++i) EXPECT_EQ(entry.cards[i], game.cards.dealtHand[i]);
    }
}

// The count beside an entry belongs to that entry's dealt cards: one left beside another hand,
// or damaged, reads as a single hand.
TEST_F(MultiHandRound, HandsBesideAnotherEntryReadAsOne) {
    Load(300, "Jacks or Better", 1000);
    PlayErrorEntry entry;
    entry.cards = {3, 17, 29, 41, 50, 1, 2, 4, 5, 6};
    const std::string& s = game.ident.statsSection;
    const std::string& file = game.files.gameFile;
    const std::array<int, 5> dealt{3, 17, 29, 41, 50};
    struct Case {
        std::string text;
        int hands;
    };
    for (const Case& c : {Case{ErrorHandsText(dealt, 5), 5}, Case{ErrorHandsText(dealt, 10), 10},
                          Case{ErrorHandsText({3, 17, 29, 41, 51}, 5), 1},
                          Case{ErrorHandsText(dealt, 4), 1}, Case{ErrorHandsText(dealt, -3), 1},
                          Case{"3.17.29.41.50|", 1}, Case{"3.17.29.41.50|5|5", 1}, Case{"x", 1}}) {
        store.WriteString(s.c_str(), ErrorHandsKey(7).c_str(), c.text.c_str(), file);
        EXPECT_EQ(ReadErrorHands(game, 7, entry), c.hands) << c.text;
    }
    EXPECT_EQ(ReadErrorHands(game, 100, entry), 1);
}

// The Hands choice changes between hands only and takes the four counts; a game file of before
// the choice plays one hand a round and counts a round for every hand it played.
TEST_F(MultiHandRound, TheHandsChoiceAndGameFilesOfBeforeIt) {
    Load(300, "Jacks or Better", 100);
    for (const int bad : {0, 2, 4, 11, 50, -1}) EXPECT_FALSE(SetHandsPerRound(game, bad)) << bad;
    EXPECT_EQ(game.settings.handsPerRound, 1);
    HandDriver driver;
    ASSERT_TRUE(SetHandsPerRound(game, 3));
    ASSERT_TRUE(DealStandardHand(game, driver));
    EXPECT_FALSE(SetHandsPerRound(game, 10));
    EXPECT_EQ(HandsPerRound(game), 3);

    const std::string old = dir.File("Old.qgm",
                                     "[main]\nBet=5\nGameID=300\nGameName=Jacks or Better\n"
                                     "[Jacks or Better(0)]\nHandsPlayed=77\nHandsWon=30\n");
    PokerGame fresh;
    ProfileFile freshStore;
    fresh.files.store = &freshStore;
    fresh.files.settingsFile = testing_files::ShippedSettingsFile();
    fresh.files.gameFile = old;
    fresh.files.clock = &clock;
    fresh.settings.handsPerRound = 10;
    SelectGame(fresh, 300, "Jacks or Better");
    ReadRecords(fresh, SettingsRows(fresh));
    ReadRecords(fresh, StatisticsRows(fresh));
    EXPECT_EQ(fresh.settings.handsPerRound, 1);
    EXPECT_EQ(fresh.stats.game.handsPlayed, 77);
    EXPECT_EQ(fresh.stats.game.roundsPlayed, 77);
}

}  // namespace
}  // namespace quintor
