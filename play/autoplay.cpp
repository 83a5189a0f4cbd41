#include "play/autoplay.h"

#include <random>

#include "game/game_catalogue.h"
#include "game/number_text.h"
#include "play/deal_or_draw.h"
#include "play/game_names.h"
#include "play/game_settings.h"
#include "play/hand_sequence.h"
#include "play/money.h"
#include "play/multi_hand_round.h"
#include "play/play_check.h"
#include "play/play_sequence.h"
#include "play/stages.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

constexpr unsigned kDollarsPutIn = 100;
constexpr std::uint32_t kBonusSeedMix = 0x9E3779B9u;

bool SetUp(PokerGame& game, const AutoplayOptions& options, std::uint32_t& seed) {
    const int id = PlayableGameId(game, options.gameName);
    if (options.table >= 0) {
        SelectGame(game, id, options.gameName, options.table);
    } else {
        SelectGame(game, id, options.gameName);
    }
    if (game.rules->payTable.payLineCount <= 0) return false;
    LoadSettings(game);
    const int hands = options.handsPerRound;
    if (!IsHandsChoice(hands) || (hands > 1 && !MultiPlayAllowed(game))) return false;
    game.settings.handsPerRound = options.handsPerRound;
    ResetStatistics(game, false);
    game.settings.credits.Empty();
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
    // The bonus draws have a source of their own, so that playing the stages leaves the deals of
    // the games that have none as they were.
    ScriptBonusDraws(game, nullptr);
    SeedBonusDraws(game, seed ^ kBonusSeedMix);
    return true;
}

void PutInMoneyIfShort(PokerGame& game) {
    // A round of many hands at a big coin may cost more than one top-up.
    while (game.settings.credits < RoundBet(game)) {
        const std::int64_t before = game.settings.credits;
        if (!PutInDollars(game, kDollarsPutIn) || game.settings.credits == before) return;
    }
}

// Autoplay plays the window's hand with best play's answers: the deck shuffled before each deal
// (in place of the window's idle shuffling), best play held (AutoHold), "Draw Again?" not asked
// (the first draw stands); the stages after it are played by PlayStages.
class AutoplayDriver final : public HandDriver {
  public:
    AutoplayDriver(PokerGame& game, int passes) : game_(game), passes_(passes) {}
    void DealStarting() override { game_.deck.Shuffle(passes_); }
    bool RecordsPlay() override { return false; }

  private:
    PokerGame& game_;
    int passes_;
};

// False when the credits are too close to the meter's ceiling to deal (HandPayFits).
bool DealHand(PokerGame& game, AutoplayDriver& driver) {
    if (game.rules->variant.pickEmPiles) return DealPickEm(game, driver);
    return DealStandardHand(game, driver);
}

// The bonus stages the hand started, each by its rules, then the double-up offer by the policy.
void PlayStages(PokerGame& game, const DoubleUpPolicy& policy, AutoplayResult& result) {
    const MachineFlow& f = game.flow;
    if (f.InBonusStage()) {
        result.bonusStages += (f.InSpin() || f.InTarget() ? 1 : 0) + (f.InRedBlack() ? 1 : 0);
    }
    if (f.InSpin()) Spin(game);
    for (int target = 0; f.InTarget() && target < TargetStage::kTargets; ++target) {
        ShootTarget(game, target);
    }
    while (f.InRedBlack()) {
        if (ChooseColour(game, kBlackGuess).came == kNoColour) break;
    }
    if (policy.doublings <= 0 || !DoubleUpAvailable(game) || !StartDoubleUp(game)) return;
    ++result.doubleUps;
    int doubled = 0;
    for (;;) {
        const DoubleUpPick pick = PickDoubleUp(game, 2);
        if (pick == DoubleUpPick::kWon) ++doubled;
        const bool again = (pick == DoubleUpPick::kWon && doubled < policy.doublings) ||
                           pick == DoubleUpPick::kTied;
        if (pick == DoubleUpPick::kWon || pick == DoubleUpPick::kWonAtLimit ||
            pick == DoubleUpPick::kTied) {
            AnswerDoubleUp(game, again);
            if (again) continue;
        }
        break;
    }
    EndDoubleUp(game);
}

void DrawHand(PokerGame& game, AutoplayDriver& driver, AutoplayResult& result,
              YesPrompter& prompter) {
    if (game.rules->variant.pickEmPiles) {
        // The pile is best play's own choice, taken unchecked.
        const bool second = game.holds.holdValue[pick_em::kSecondPile.Bits()] >
                            game.holds.holdValue[pick_em::kFirstPile.Bits()];
        PickPile(game, !second, nullptr, driver);
    } else {
        // Best play is held, so the check only counts; its dialog answers Yes.
        const long asked = prompter.asked;
        DrawStandardHand(game, prompter, driver);
        result.errorsSeen += prompter.asked - asked;
    }
    ++result.roundsPlayed;
    result.handsPlayed += game.round.hands;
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
            // The run ends where the meter could not pay a hand's largest win.
            if (!DealHand(game, driver)) break;
        } else {
            DrawHand(game, driver, result, prompter);
            PlayStages(game, options.doubleUp, result);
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
