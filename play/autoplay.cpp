#include "play/autoplay.h"

#include <random>

#include "game/game_catalogue.h"
#include "game/number_text.h"
#include "play/deal_or_draw.h"
#include "play/game_names.h"
#include "play/game_settings.h"
#include "play/hand_sequence.h"
#include "play/money.h"
#include "play/play_check.h"
#include "play/play_sequence.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

constexpr unsigned kDollarsPutIn = 100;

bool SetUp(PokerGame& game, const AutoplayOptions& options, std::uint32_t& seed) {
    const int id = PlayableGameId(game, options.gameName);
    if (options.table >= 0) {
        SelectGame(game, id, options.gameName, options.table);
    } else {
        SelectGame(game, id, options.gameName);
    }
    if (game.rules->payTable.payLineCount <= 0) return false;
    LoadSettings(game);
    ResetStatistics(game, false);
    game.settings.credits = 0;
    UpdateSessionTime(game, true);
    game.settings.mode = kModeAutoHold;
    game.flow.dealPresetCards = false;
    game.stats.elapsedHours = 0.0;
    if (options.seeded) {
        seed = options.seed;
    } else {
        std::random_device device;
        seed = device();
    }
    // The order the load left came from the clock: a run starts from the seed alone.
    game.deck.SeedWith(seed);
    return true;
}

void PutInMoneyIfShort(PokerGame& game) {
    if (game.settings.credits >= game.settings.bet) return;
    PutInDollars(game, kDollarsPutIn);
}

// Autoplay plays the window's hand with best play's answers: the deck shuffled before each deal
// (in place of the window's idle shuffling), best play held (AutoHold), "Draw Again?" not asked
// (the first draw stands), double up never taken, and no bonus stages (their draws belong to the
// window's own random source).
class AutoplayDriver final : public HandDriver {
  public:
    AutoplayDriver(PokerGame& game, int passes) : game_(game), passes_(passes) {}
    void DealStarting() override { game_.deck.Shuffle(passes_); }

  private:
    PokerGame& game_;
    int passes_;
};

void DealHand(PokerGame& game, AutoplayDriver& driver) {
    if (game.rules->variant.pickEmPiles) {
        DealPickEm(game, driver);
    } else {
        DealStandardHand(game, driver);
    }
}

void DrawHand(PokerGame& game, AutoplayDriver& driver, AutoplayResult& result,
              YesPrompter& prompter) {
    if (game.rules->variant.pickEmPiles) {
        // The pile is best play's own choice, taken unchecked.
        const bool second = game.holds.holdValue[pick_em::kSecondPileMask] >
                            game.holds.holdValue[pick_em::kFirstPileMask];
        PickPile(game, !second, nullptr, driver);
    } else {
        // Best play is held, so the check only counts; its dialog answers Yes.
        const long asked = prompter.asked;
        DrawStandardHand(game, nullptr, prompter, driver);
        result.errorsSeen += prompter.asked - asked;
    }
    ++result.handsPlayed;
}

}  // namespace

AutoplayResult Autoplay(PokerGame& game, const AutoplayOptions& options, ProgressSink& progress) {
    AutoplayResult result;
    if (!SetUp(game, options, result.seed)) return result;
    result.started = true;
    progress.Show("Hands played...0%", 0);

    YesPrompter prompter;
    AutoplayDriver driver(game, options.passesBetweenHands);
    int shown = 0;
    bool stopping = false;
    const long hands = options.hands > 0 ? options.hands : 0;
    for (long k = 0; k < 2 * hands; ++k) {
        const bool betweenHands = k % 2 == 0;
        if (betweenHands) {
            if (stopping) break;
            PutInMoneyIfShort(game);
            DealHand(game, driver);
        } else {
            DrawHand(game, driver, result, prompter);
        }
        const int percent = static_cast<int>((k / 2) * 100 / hands);
        if (percent != shown) {
            shown = percent;
            progress.Show(CFormat("Hands played...%i%%", percent), percent);
        }
        // A hand that was dealt is still drawn, so the statistics stay whole.
        progress.Pump();
        if (progress.cancelled.load()) {
            stopping = true;
            result.cancelled = true;
            if (!betweenHands) break;
        }
    }
    return result;
}

}  // namespace quintor
