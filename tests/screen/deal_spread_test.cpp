// Hands played one after another on the machine screen, as a player plays them with the keys and
// clicks (no pointer moves, no wait between hands): every deal is a fresh one and the dealt cards
// are spread evenly over the deck, in every type of game.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "view_fixture.h"

namespace quintor {
namespace {

using testing_screen::ViewTest;

void Key(QWidget& w, int key) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent e(type, key, Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

void Click(QWidget& w, const Rect& r) {
    const QPointF pt(r.left + 1, r.top + 1);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, pt, w.mapToGlobal(pt), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

class DealSpread : public ViewTest {
  protected:
    // A bonus stage started by the last hand, played to its end with its own keys.
    void FinishStages() {
        for (int step = 0; step < 50 && game.flow.InBonusStage(); ++step) {
            if (game.flow.InSpin()) {
                Key(*view, Qt::Key_S);
            } else if (game.flow.InTarget()) {
                Key(*view, Qt::Key_1 + step % 5);
            } else {
                Key(*view, Qt::Key_R);
            }
        }
    }
};

// Pearson's statistic of the counts against equal shares.
double ChiSquare(const std::vector<long>& counts) {
    long total = 0;
    for (const long c : counts) total += c;
    const double expected = static_cast<double>(total) / static_cast<double>(counts.size());
    double sum = 0;
    for (const long c : counts) sum += (c - expected) * (c - expected) / expected;
    return sum;
}

TEST_F(DealSpread, EveryDealIsFreshAndItsCardsAreSpreadEvenlyInEveryTypeOfGame) {
    struct Case {
        int id;
        const char* name;
    };
    // Each deck size and game type: standard, five aces (53 cards), one-eyed jacks, Pick 'Em,
    // aces bonus, double draw, five jokers (57 cards), a bonus-round game.
    const Case cases[] = {
        {300, "Jacks or Better"}, {313, "5 Aces Bonus Poker"}, {317, "One-Eyed Jacks"},
        {350, "Pick Em Poker"},   {316, "Aces Bonus Poker"},   {318, "Dbl Draw Bonus"},
        {346, "5 Joker Poker"},   {354, "Spin Bonus Poker"},
    };
    constexpr int kHands = 240;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.id, c.name, 100000);
        game.settings.sounds = 0;
        game.deck.SeedWith(20270103u + static_cast<unsigned>(c.id));  // a run of its own
        const bool pickEm = game.rules->variant.pickEmPiles;
        std::vector<long> counts(static_cast<std::size_t>(game.deck.Size()), 0);
        std::set<std::vector<int>> deals;
        for (int hand = 0; hand < kHands; ++hand) {
            Key(*view, Qt::Key_Space);  // DEAL
            ASSERT_TRUE(game.flow.Holding()) << "hand " << hand;
            std::vector<int> dealt;
            for (const int card : game.cards.dealtHand) {
                ++counts[static_cast<std::size_t>(card)];
                dealt.push_back(card);
            }
            for (const int card : game.cards.drawCards) dealt.push_back(card);
            deals.insert(dealt);
            if (pickEm) {
                Click(*view, view->Layout().cards[3 + hand % 2]);  // a pile
            } else {
                Key(*view, Qt::Key_1 + hand % 5);  // one hold, then DRAW
                Key(*view, Qt::Key_Space);
            }
            ASSERT_TRUE(game.flow.HandOver()) << "hand " << hand;
            FinishStages();
        }
        // Ten cards in their places repeat by chance about once in 10^16 pairs of deals.
        EXPECT_EQ(deals.size(), static_cast<std::size_t>(kHands));
        // A fair deck stays below this bound but about once in 10^10 runs (51 to 56 degrees of
        // freedom, mean 51 to 56, spread 10 to 11); one deal repeated gives tens of thousands.
        const double bound = static_cast<double>(counts.size() - 1) + 100.0;
        EXPECT_LT(ChiSquare(counts), bound);
    }
}

}  // namespace
}  // namespace quintor
