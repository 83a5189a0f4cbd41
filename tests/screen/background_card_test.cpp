// A table's strategy card made in the background: started only for a table without a card and a
// game the rules can describe, one at a time, kept on the shelf and in the cache once made; a run
// still going when the program ends is stopped and not kept.

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <atomic>
#include <filesystem>
#include <string>

#include "desktop/background_card.h"
#include "desktop/strategy_card_shelf.h"
#include "game_analysis/strategy_cache.h"
#include "play/game_analysis_input.h"
#include "play/poker_game.h"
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
