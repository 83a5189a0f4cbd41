// A table's strategy card made in the background: started only for a table without a card and a
// game the rules can describe, one at a time, kept on the shelf and in the cache once made; a run
// still going when the program ends is stopped and not kept. At a growing progressive meter the
// card made at one meter is used until the meter passes the table's next step, then made again;
// the cache keeps the cards apart by meter, beside the table's own.

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>
#include <string>

#include "desktop/background_card.h"
#include "desktop/strategy_card_shelf.h"
#include "game_analysis/strategy_cache.h"
#include "play/game_analysis_input.h"
#include "play/poker_game.h"
#include "play/progressive_meter.h"
#include "store/profile_file.h"
#include "tests/support/strategy_card_fixture.h"

namespace quintor {

class BackgroundCardTest final : public QObject {
    Q_OBJECT

  private:
    // Jacks or Better from a data directory of its own, which holds no card.
    void Load(PokerGame& game, const std::string& name, int id) {
        game.files.store = &store_;
        game.files.settingsFile = dir_.filePath("Quintor.ini").toStdString();
        SelectGame(game, id, name, 0);
        game.settings.bet = 5;
    }
    void SetUpDir() {
        QVERIFY(dir_.isValid());
        std::filesystem::copy_file(QUINTOR_RESOURCE_DIR "/Quintor.114",
                                   dir_.filePath("Quintor.ini").toStdString());
    }

    // The meter at a royal of `credits` at five coins of $0.25, not written to the game file.
    static void SetCredits(PokerGame& game, std::int64_t credits) {
        ProgressiveMeter meter;
        meter.on = true;
        meter.micros = credits * 250'000;
        meter.resetMicros = meter.micros;
        meter.share = 100;
        SetMeter(game, meter, false);
    }

    QTemporaryDir dir_;
    ProfileFile store_;

  private slots:
    void initTestCase() { SetUpDir(); }

    void aCardIsMadeOnceAndKept() {
        PokerGame game;
        Load(game, "Jacks or Better", 300);
        StrategyCardShelf shelf;
        std::atomic<int> made{0};
        BackgroundCard background(shelf, [&made](const PokerGame& g, ProgressSink&) {
            ++made;
            StrategyCard card = testing_support::SmallJacksCard();
            card.tableKey = StrategyTableKey(AnalysisInputOf(g));
            return card;
        });
        QSignalSpy kept(&background, &BackgroundCard::cardKept);
        QCOMPARE(shelf.CardFor(game), nullptr);
        QVERIFY(background.StartFor(game));
        QVERIFY(!background.StartFor(game));  // one at a time
        QVERIFY(kept.wait(5000));
        QVERIFY(!background.Busy());
        QCOMPARE(made.load(), 1);
        const StrategyCard* card = shelf.CardFor(game);
        QVERIFY(card != nullptr);
        QCOMPARE(card->Tier(CardTier::kFull).rules.front().name, std::string("High pair (J-A)"));
        QVERIFY(std::filesystem::exists(StrategyCacheFile(AnalysisInputOf(game))));
        // A card at hand is not made again; neither is one the rules cannot describe.
        QVERIFY(!background.StartFor(game));
        PokerGame sneak;
        Load(sneak, "Sneak Peak Poker", 351);
        QVERIFY(!background.StartFor(sneak));
        QCOMPARE(made.load(), 1);
    }

    void aCardFollowsAGrowingMeter() {
        PokerGame game;
        Load(game, "Double Bonus Poker", 302);
        game.settings.coinValue = 0.25;
        StrategyCardShelf shelf;
        std::atomic<int> made{0};
        std::atomic<int> searched{0};
        BackgroundCard background(
            shelf,
            [&made](const PokerGame& g, ProgressSink&) {
                ++made;
                StrategyCard card = testing_support::SmallJacksCard();
                card.tableKey = StrategyTableKey(AnalysisInputOf(g));
                return card;
            },
            [&searched](const PokerGame&) {
                ++searched;
                // Best play changes at 4,800.5 and at 5,000 credits.
                return std::optional<std::vector<BreakEvenStep>>(
                    std::vector<BreakEvenStep>{{9601, 2, 1.0}, {5000, 1, 1.0}});
            });
        const auto settle = [&] { QTRY_VERIFY_WITH_TIMEOUT(!background.Busy(), 5000); };
        // A table without a card at its meter gets one made, and its steps found.
        SetCredits(game, 4700);
        QVERIFY(background.StartFor(game));
        settle();
        QCOMPARE(searched.load(), 1);
        QCOMPARE(made.load(), 1);

        struct Case {
            std::int64_t meter;
            std::int64_t cardInUse;  // its meterRoyal before any remake, 0 for none at hand
            bool remade;
        };
        const Case cases[] = {
            {4800, 4700, false},  // below the next step
            {4801, 4700, true},   // past 4,800.5
            {4999, 4801, false},
            {5000, 4801, false},  // at a step both holds are best
            {5001, 4801, true},
            {4900, 4801, false},  // a royal reset the meter: the nearest card below
            {4750, 4700, false},
            {4600, 0, true},  // below every card
        };
        for (const Case& c : cases) {
            SetCredits(game, c.meter);
            const StrategyCard* inUse = shelf.CardFor(game);
            QCOMPARE(inUse == nullptr ? std::int64_t{0} : inUse->meterRoyal, c.cardInUse);
            const int before = made.load();
            QCOMPARE(background.StartFor(game), c.remade);
            settle();
            QCOMPARE(made.load(), before + (c.remade ? 1 : 0));
            if (c.remade) QCOMPARE(shelf.CardFor(game)->meterRoyal, c.meter);
        }
        QCOMPARE(searched.load(), 1);  // once per table

        // Read back from the cache, each meter has its card, and the table's own royal none yet.
        StrategyCard own = testing_support::SmallJacksCard();
        const auto fresh = [](PokerGame g, std::int64_t credits) -> std::int64_t {
            StrategyCardShelf reread;
            if (credits > 0) {
                SetCredits(g, credits);
            } else {
                SetMeter(g, ProgressiveMeter{}, false);
            }
            const StrategyCard* card = reread.CardFor(g);
            return card == nullptr ? -1 : card->meterRoyal;
        };
        const std::pair<std::int64_t, std::int64_t> before[] = {
            {4990, 4801}, {4700, 4700}, {5200, 5001}, {4650, 4600}, {4300, -1}, {0, -1}};
        for (const auto& [credits, card] : before) QCOMPARE(fresh(game, credits), card);
        // A card of the table's own royal (4,000 credits), as files of today hold it, serves
        // its own table and a meter below the meters' cards.
        PokerGame fixed = game;
        SetMeter(fixed, ProgressiveMeter{}, false);
        own.tableKey = StrategyTableKey(AnalysisInputOf(fixed));
        QVERIFY(SaveCachedCard(AnalysisInputOf(fixed), fixed.ident.activeTable, own));
        const std::pair<std::int64_t, std::int64_t> after[] = {
            {4300, 0}, {0, 0}, {3999, -1}, {4650, 4600}};
        for (const auto& [credits, card] : after) QCOMPARE(fresh(game, credits), card);
        SetCredits(game, 4300);
        QCOMPARE(
            CardMeterNote(game, *StrategyCardShelf{}.CardFor(game)),
            std::string("Made for the table's own royal flush of 4,000 credits at five coins."));
        SetCredits(game, 4990);
        StrategyCardShelf reread;
        QCOMPARE(CardMeterNote(game, *reread.CardFor(game)),
                 std::string("Made for a progressive royal flush of 4,801 credits at five coins: a "
                             "meter of $1,200.25 at $0.25."));
    }

    // The real search: the card that comes with the program (royal 4,000) serves a meter up to
    // the table's first step above it, and is made again past it.
    void theShippedCardServesUpToTheFirstStep() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        std::filesystem::copy_file(QUINTOR_RESOURCE_DIR "/Quintor.114",
                                   dir.filePath("Quintor.ini").toStdString());
        std::filesystem::copy_file(QUINTOR_RESOURCE_DIR "/" + std::string(kShippedCardsName),
                                   dir.filePath(kShippedCardsName).toStdString());
        PokerGame game;
        game.files.store = &store_;
        game.files.settingsFile = dir.filePath("Quintor.ini").toStdString();
        SelectGame(game, 300, "Jacks or Better", 0);
        game.settings.bet = 5;
        game.settings.coinValue = 0.25;
        StrategyCardShelf shelf;
        std::atomic<int> made{0};
        BackgroundCard background(shelf, [&made](const PokerGame&, ProgressSink&) {
            ++made;
            return StrategyCard{};  // not ready: nothing kept
        });
        SetCredits(game, 4000);
        QVERIFY(background.StartFor(game));  // the steps are looked for
        QTRY_VERIFY_WITH_TIMEOUT(!background.Busy(), 60000);
        const std::optional<std::vector<BreakEvenStep>>* steps = shelf.StepsFor(game);
        QVERIFY(steps != nullptr && steps->has_value());
        const auto next = std::find_if((*steps)->begin(), (*steps)->end(),
                                       [](const BreakEvenStep& s) { return s.Credits() > 4000.0; });
        QVERIFY(next != (*steps)->end());
        const auto below =
            std::max<std::int64_t>(4000, static_cast<std::int64_t>(std::ceil(next->Credits())) - 1);
        const auto past = static_cast<std::int64_t>(std::floor(next->Credits())) + 1;
        QCOMPARE(made.load(), 0);
        for (const std::int64_t credits : {below, past}) {
            SetCredits(game, credits);
            const StrategyCard* card = shelf.CardFor(game);
            QVERIFY(card != nullptr);
            QCOMPARE(card->meterRoyal, std::int64_t{0});
            QCOMPARE(shelf.Fits(game, *card), credits == below);
            QCOMPARE(background.StartFor(game), credits == past);
            QTRY_VERIFY_WITH_TIMEOUT(!background.Busy(), 60000);
        }
        QCOMPARE(made.load(), 1);
    }

    void aRunStillGoingAtTheEndIsStopped() {
        PokerGame game;
        Load(game, "Bonus Poker", 301);
        StrategyCardShelf shelf;
        {
            BackgroundCard background(shelf, [](const PokerGame&, ProgressSink& sink) {
                QElapsedTimer waited;
                waited.start();
                while (!sink.cancelled.load() && waited.elapsed() < 10000) {
                }
                StrategyCard card;
                card.status = CardStatus::kCancelled;
                return card;
            });
            QVERIFY(background.StartFor(game));
        }
        QCOMPARE(shelf.CardFor(game), nullptr);
    }
};

}  // namespace quintor

QTEST_MAIN(quintor::BackgroundCardTest)
#include "background_card_test.moc"
