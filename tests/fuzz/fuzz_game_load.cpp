// A hostile settings file and game file: the input up to its first two NUL bytes is the settings
// file (pay tables, "User Games"), the rest the game file (money, settings, statistics, error log,
// skill records).
// For every built-in game and every user game the settings name, the machine selects the game,
// loads its table and statistics and the settings, reads every error log entry as the viewer
// does, deals, draws, analyses the dealt hand, replays an error log entry in Error Log mode,
// deals a drill hand, and saves. Everything loaded must be usable, every hand must hold distinct
// cards of the deck, and what was saved must load back the same.

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cards/clock.h"
#include "game/game_catalogue.h"
#include "play/deal_or_draw.h"
#include "play/drill_play.h"
#include "play/error_log_text.h"
#include "play/game_names.h"
#include "play/game_settings.h"
#include "play/hand_analysis.h"
#include "play/hold_tables.h"
#include "play/money.h"
#include "play/play_sequence.h"
#include "play/poker_game.h"
#include "play/skill_text.h"
#include "store/profile_file.h"
#include "strategy/hold_analysis.h"
#include "strategy/table_engine.h"
#include "tests/fuzz/fuzz_support.h"

namespace quintor::fuzz {
namespace {

bool IsCard(const PokerGame& game, int card) {
    return card >= 0 && card < game.deck.Size();
}

void CheckDistinctCards(const PokerGame& game, const std::array<int, 5>& cards) {
    for (int i = 0; i < 5; ++i) {
        FUZZ_CHECK(IsCard(game, cards[i]));
        for (int j = 0; j < i; ++j) FUZZ_CHECK(cards[i] != cards[j]);
    }
}

void CheckLoaded(const PokerGame& game) {
    const PayTable& t = game.rules->payTable;
    FUZZ_CHECK(t.type >= 1 && t.type <= 6 && game.rules->type == t.type);
    FUZZ_CHECK(t.jokers >= 0 && t.jokers <= 5);
    FUZZ_CHECK(t.deckSize >= 52 && t.deckSize <= 57 && game.deck.Size() == t.deckSize);
    FUZZ_CHECK(t.maxBet >= 1 && t.maxBet <= 5);
    FUZZ_CHECK(t.payLineCount >= 0 && t.payLineCount <= kMaxPayLines);
    FUZZ_CHECK(t.lines.size() == static_cast<std::size_t>(t.payLineCount));
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        FUZZ_CHECK(t.lines[i].rank >= 0 && t.lines[i].rank < kHandRankCount &&
                   game.stats.lineWins[i] >= 0);
    }
    FUZZ_CHECK(game.ident.activeTable >= 0);
    FUZZ_CHECK(game.errorLog.nextError >= 0 &&
               game.errorLog.nextError < game.errorLog.errorLogSize);
    FUZZ_CHECK(game.errorLog.retireAfter >= 0 && game.errorLog.retireAfter <= kMaxRetireErrorAfter);
    for (int i = 0; i < 5; ++i) {
        FUZZ_CHECK(game.cards.setCards[i] == -1 || IsCard(game, game.cards.setCards[i]));
        FUZZ_CHECK(game.cards.setDraws[i] == -1 || IsCard(game, game.cards.setDraws[i]));
    }
    FUZZ_CHECK(game.flow.HandOver() && PhaseConsistent(game));
}

void CheckSettings(const PokerGame& game) {
    const PlayerSettings& p = game.settings;
    FUZZ_CHECK(p.mode >= kModeCasino && p.mode <= kModeDrill);
    FUZZ_CHECK(p.bet >= 1 && p.bet <= game.rules->payTable.maxBet);
    FUZZ_CHECK(std::find(std::begin(kCoinValues), std::end(kCoinValues), p.coinValue) !=
               std::end(kCoinValues));
    FUZZ_CHECK(p.credits >= 0 && p.creditsEntered >= 0);
    FUZZ_CHECK(p.dollarIn >= 1 && p.dollarIn <= 999999);
    FUZZ_CHECK(std::isfinite(game.stats.elapsedHours) && game.stats.elapsedHours >= 0.0);
}

void CheckHolds(const PokerGame& game) {
    const HoldResults& h = game.holds;
    for (int mask = 0; mask < kHoldMasks; ++mask) {
        FUZZ_CHECK(std::isfinite(h.holdValue[mask]) && h.holdValue[mask] >= 0.0);
        FUZZ_CHECK(h.holdDraws[mask] >= 0 && h.holdLosers[mask] >= 0);
        // Every draw pays at most one line: the line counts and the losers share the draws.
        long paid = 0;
        for (int line = 0; line < game.rules->payTable.payLineCount; ++line) {
            FUZZ_CHECK(h.holdLineCounts[mask][line] >= 0);
            paid += h.holdLineCounts[mask][line];
        }
        FUZZ_CHECK(paid + h.holdLosers[mask] == h.holdDraws[mask]);
    }
    FUZZ_CHECK(game.cards.bestHold.Bits() < kHoldMasks);
    FUZZ_CHECK(std::isfinite(h.bestValue));
}

// A table the closed form does not trust is valued by dealing out every draw, which for the
// whole hand takes tens of seconds under the sanitizers. Its top hand of the deck is valued that
// way for the holds that draw at most two cards, and those values must add up.
void CheckEnumeratedHolds(PokerGame& game) {
    HandState& h = game.cards;
    for (int i = 0; i < 5; ++i) {
        h.hand[i] = game.deck.order[i];
        h.drawCards[i] = game.deck.order[5 + i];
    }
    CheckDistinctCards(game, h.hand);
    LoadHandFromDeck(game);
    const HoldInput input = HoldInputOf(game, false);
    SetUpDeckLeft(*game.rules, input.hand, game.eval);
    game.holds.exactEnumeration = true;
    for (int mask = 0; mask < kHoldMasks - 1; ++mask) {
        if (std::popcount(static_cast<unsigned>(mask)) < 3) continue;
        const double value =
            HoldValue(*game.rules, input, input.hand, HoldMask(mask), 5, game.eval, game.holds);
        FUZZ_CHECK(std::isfinite(value) && value >= 0.0);
        const HoldResults& r = game.holds;
        FUZZ_CHECK(r.holdDraws[mask] > 0 && r.holdLosers[mask] >= 0);
        long paid = 0;
        for (int line = 0; line < game.rules->payTable.payLineCount; ++line) {
            FUZZ_CHECK(r.holdLineCounts[mask][line] >= 0);
            paid += r.holdLineCounts[mask][line];
        }
        FUZZ_CHECK(paid + r.holdLosers[mask] == r.holdDraws[mask]);
    }
}

// The hold tables of the tables played so far. Building them pays every final hand, seconds under
// the sanitizers, so a table the fuzzer keeps from one input to the next is built once.
std::vector<std::shared_ptr<const HoldTables>>& TableCache() {
    static std::vector<std::shared_ptr<const HoldTables>> cache;
    return cache;
}

void ReuseTables(PokerGame& game) {
    for (const auto& tables : TableCache()) {
        if (tables->Fits(*game.rules, game.deck.CardsInUse(), game.settings.bet)) {
            game.holdTables = tables;
            return;
        }
    }
}

void KeepTables(const PokerGame& game) {
    if (game.holdTables == nullptr) return;
    auto& cache = TableCache();
    if (std::find(cache.begin(), cache.end(), game.holdTables) != cache.end()) return;
    if (cache.size() >= 48) cache.erase(cache.begin());
    cache.push_back(game.holdTables);
}

void Deal(PokerGame& game) {
    ReuseTables(game);
    FUZZ_CHECK(DealOrDraw(game) == 0);
    FUZZ_CHECK(game.flow.Holding() && PhaseConsistent(game));
    KeepTables(game);
    CheckDistinctCards(game, game.cards.hand);
    FUZZ_CHECK(game.cards.dealtHand == game.cards.hand);
    FUZZ_CHECK(game.cards.dealtPayLine >= -1 &&
               game.cards.dealtPayLine < game.rules->payTable.payLineCount);
    CheckHolds(game);
}

// Holds the positions of `mask` and draws: the cards not held take distinct replacement cards.
void Draw(PokerGame& game, int mask) {
    const long wonBefore = game.stats.game.creditsWon;
    for (int i = 0; i < 5; ++i) game.cards.held[i] = (mask & HoldBit(i)) != 0 ? 1 : 0;
    const int won = DealOrDraw(game);
    FUZZ_CHECK(won >= 0 && won == game.cards.lastWin);
    FUZZ_CHECK(game.cards.holdMask.Bits() == mask);
    FUZZ_CHECK(game.flow.HandOver() && PhaseConsistent(game));
    CheckDistinctCards(game, game.cards.hand);
    for (int i = 0; i < 5; ++i) {
        if ((mask & HoldBit(i)) != 0) FUZZ_CHECK(game.cards.hand[i] == game.cards.dealtHand[i]);
    }
    FUZZ_CHECK(game.cards.finalPayLine >= -1 &&
               game.cards.finalPayLine < game.rules->payTable.payLineCount);
    // Preset hands (Fixed Hand, Error Log) are not counted.
    FUZZ_CHECK(game.stats.game.creditsWon == wonBefore + (game.flow.dealPresetCards ? 0 : won));
}

// What a save writes must come back from a load: the settings, the counters, the preset cards
// and the line counters. Names the file store cannot hold as a section or key are not saved at
// all, so they are not compared.
void CheckSavedState(const PokerGame& saved, int id) {
    PokerGame back;
    back.files = saved.files;
    SelectGame(back, id, saved.ident.gameName);
    LoadSettings(back);
    const PlayerSettings& a = saved.settings;
    const PlayerSettings& b = back.settings;
    FUZZ_CHECK(a.mode == b.mode && a.bet == b.bet && a.coinValue == b.coinValue);
    FUZZ_CHECK(a.credits == b.credits && a.creditsEntered == b.creditsEntered);
    FUZZ_CHECK(a.dollarIn == b.dollarIn && a.doubleUpEnabled == b.doubleUpEnabled);
    FUZZ_CHECK(a.showDollar == b.showDollar && a.sounds == b.sounds && a.speed == b.speed);

    const std::string& name = saved.ident.gameName;
    const bool keyFits = name.find_first_of("=\r\n") == std::string::npos && name.front() != '[';
    const bool sectionFits = name.find_first_of("]\r\n") == std::string::npos;
    if (keyFits) FUZZ_CHECK(back.ident.activeTable == saved.ident.activeTable);
    if (!sectionFits || back.ident.activeTable != saved.ident.activeTable) return;

    const Counters& x = saved.stats.game;
    const Counters& y = back.stats.game;
    FUZZ_CHECK(x.creditsPlayed == y.creditsPlayed && x.creditsWon == y.creditsWon);
    FUZZ_CHECK(x.handsPlayed == y.handsPlayed && x.handsWon == y.handsWon);
    FUZZ_CHECK(x.dblUpCredits == y.dblUpCredits && x.bonusCredits == y.bonusCredits);
    FUZZ_CHECK(x.dblUpCreditsLost == y.dblUpCreditsLost && x.dblUpTrys == y.dblUpTrys);
    FUZZ_CHECK(x.dblUpsLost == y.dblUpsLost && x.dblUpsTied == y.dblUpsTied);
    FUZZ_CHECK(x.bonusTrys == y.bonusTrys && x.playErrors == y.playErrors);
    FUZZ_CHECK(saved.errorLog.nextError == back.errorLog.nextError);
    FUZZ_CHECK(saved.errorLog.retireAfter == back.errorLog.retireAfter);
    FUZZ_CHECK(saved.cards.setCards == back.cards.setCards);
    FUZZ_CHECK(saved.cards.setDraws == back.cards.setDraws);
    FUZZ_CHECK(saved.skill.rules.size() == back.skill.rules.size());
    for (const auto& [rule, t] : saved.skill.rules) {
        const auto it = back.skill.rules.find(rule);
        FUZZ_CHECK(it != back.skill.rules.end() && it->second.faced == t.faced &&
                   it->second.missed == t.missed);
    }
    FUZZ_CHECK(saved.skill.luck.hands == back.skill.luck.hands);
    FUZZ_CHECK(saved.drill.items.size() == back.drill.items.size());
    FUZZ_CHECK(saved.drill.handsDealt == back.drill.handsDealt);
    FUZZ_CHECK(saved.rules->payTable.lines.size() == back.rules->payTable.lines.size());
    for (std::size_t i = 0; i < saved.rules->payTable.lines.size(); ++i) {
        FUZZ_CHECK(saved.stats.lineWins[i] == back.stats.lineWins[i]);
    }
}

// The skill records and the drill's schedule as loaded: every count and amount one the records
// can hold, every drill item a logged hand or a rule.
void CheckSkillRecords(const PokerGame& game) {
    const SkillRecords& s = game.skill;
    FUZZ_CHECK(s.rules.size() <= static_cast<std::size_t>(kMaxSkillRules));
    for (const auto& [rule, t] : s.rules) {
        FUZZ_CHECK(!rule.empty() && t.faced >= 0 && t.missed >= 0 && t.missed <= t.faced);
        FUZZ_CHECK(std::isfinite(t.cost) && t.cost >= 0.0);
    }
    FUZZ_CHECK(s.sessionRules.empty() && s.session.hands == 0);
    for (const SessionSkill& session : s.sessions) {
        FUZZ_CHECK(session.hands > 0 && session.missed <= session.hands);
        FUZZ_CHECK(std::isfinite(session.cost) && session.start < s.session.start);
    }
    FUZZ_CHECK(s.luck.hands >= 0 && std::isfinite(s.luck.won) && std::isfinite(s.luck.bestWon));
    FUZZ_CHECK(std::isfinite(s.luck.heldReturn) && std::isfinite(s.luck.bestReturn));
    FUZZ_CHECK(!RuleTableText(s.rules).empty() && !LuckText(LuckLines(s.luck)).empty());
    FUZZ_CHECK(game.drill.items.size() <= static_cast<std::size_t>(kMaxDrillItems));
    for (const DrillItem& item : game.drill.items) {
        std::array<int, 5> hand{}, draws{};
        FUZZ_CHECK(!RuleOfKey(item.key).empty() || ParseHandKey(item.key, hand, draws));
    }
}

// The error log viewer's reading of every slot: a whole entry shows only cards of the deck, hold
// masks of five positions and finite values; anything else reads as the empty entry. The texts
// built from either never fail.
void CheckErrorLogEntries(PokerGame& game) {
    for (int slot = 0; slot < game.errorLog.errorLogSize; ++slot) {
        PlayErrorEntry entry;
        const bool whole = ParsePlayErrorEntry(game, ReadErrorLogText(game, slot), entry);
        if (!whole) {
            FUZZ_CHECK(entry.cards == PlayErrorEntry{}.cards);
            FUZZ_CHECK(entry.bestHold == HoldMask() && entry.playerHold == HoldMask());
            FUZZ_CHECK(entry.bestValue == 0.0 && entry.playerValue == 0.0);
        }
        FUZZ_CHECK(std::isfinite(entry.bestValue) && std::isfinite(entry.playerValue));
        for (int position = 0; position < 5; ++position) {
            const int card = ShownErrorCard(game, entry, position);
            FUZZ_CHECK(card == kNoCard || IsCard(game, card));
            if (whole && !(game.rules->variant.pickEmPiles && position == 2)) {
                FUZZ_CHECK(IsCard(game, card));
            }
        }
        FUZZ_CHECK(ErrorHoldPicture(game, entry, entry.bestHold).size() == 5);
        FUZZ_CHECK(!ErrorEntryPaneText(game, entry).empty());
        // A count of right replays belongs to a whole entry and is never negative.
        const int right = ReadErrorRight(game, slot);
        FUZZ_CHECK(right >= 0 && (whole || right == 0));
        FUZZ_CHECK(ErrorReplayText(game, slot).empty() == (right == 0));
    }
    FUZZ_CHECK(!ErrorLogSummaryText(game).empty());
    // The replay's place counts only entries still replayed.
    const ErrorLogPlace place = ErrorLogReplayPlace(game);
    FUZZ_CHECK(place.replayed >= 0 && place.replayed <= ErrorLogEntries(game));
    FUZZ_CHECK((place.entry >= 1 && place.entry <= place.replayed) ||
               (place.entry == 0 && place.replayed == 0));
}

// A hand in the stored mode and one replayed in Error Log mode, drawn with the holds given, and
// the dealt hand analysed again.
void PlayHands(PokerGame& game, std::uint32_t holds) {
    // A deal in the stored mode (an Error Log mode game replays at once) and a draw.
    game.flow.dealPresetCards = 0;
    Deal(game);
    const std::array<int, 5> dealt = game.cards.hand;
    const std::array<int, 5> draws = game.cards.drawCards;
    const int mask =
        (holds & 1) != 0 ? game.cards.bestHold.Bits() : static_cast<int>(holds >> 1) & 31;
    Draw(game, mask);
    if (game.rules->variant.doubleDraw) {
        // The second draw of a double-draw game: the first draw's win taken back, new
        // replacement cards for the positions not held.
        const long wonBefore = game.stats.game.creditsWon - game.cards.lastWin;
        UndoDrawStatistics(game);
        FUZZ_CHECK(game.flow.Holding() && game.cards.lastWin == 0);
        FUZZ_CHECK(game.stats.game.creditsWon == wonBefore);
        Draw(game, mask);
    }

    // The dealt hand analysed again, as the hand analysis does.
    game.cards.hand = dealt;
    game.cards.drawCards = draws;
    AnalyzeHand(game, false);
    CheckHolds(game);

    // Error Log mode replays the logged hands, one entry per deal.
    game.settings.mode = kModeErrorLog;
    game.flow.dealPresetCards = 1;
    PhaseReset(game);
    const int replay = game.errorLog.replayError;
    Deal(game);
    FUZZ_CHECK(game.errorLog.replayError == (replay + 1) % game.errorLog.errorLogSize);
    Draw(game, static_cast<int>(holds >> 6) & 31);

    // Drill mode deals what its schedule says (a stored hand of any cards, or a fresh one).
    EnterDrillMode(game);
    PhaseReset(game);
    PrepareDrillHand(game, nullptr);
    Deal(game);
    Draw(game, static_cast<int>(holds >> 11) & 31);
}

// One game through everything a player does with it. gameForeign: why the store must never
// rewrite the game file (a word of its reason), empty when it may.
void Play(ProfileFile& store, const GameFiles& files, int id, const std::string& name,
          std::uint32_t holds, const std::string& gameForeign) {
    PokerGame game;
    game.files = files;
    SelectGame(game, id, name);
    CheckLoaded(game);
    LoadSettings(game);
    CheckSettings(game);
    CheckSkillRecords(game);
    CheckErrorLogEntries(game);
    // The whole round costs time: it is played where the files give the game something to play
    // with (a pay line or a statistics section) and for two games always, the standard one and the
    // one with its own deal. A table the closed-form counting does not trust gets the short check
    // (Pick 'Em and Sneak Peak Poker value their holds their own way).
    if (!ClosedFormTrusted(game.rules->payTable)) {
        if (!game.rules->variant.pickEmPiles && !game.rules->variant.sneakPeak)
            CheckEnumeratedHolds(game);
        return;
    }
    if (game.rules->payTable.lines.empty() && id != 300 && id != 351 &&
        store.GetSection(game.ident.statsSection, files.gameFile).empty()) {
        return;
    }

    // The machine deals only a hand whose largest win fits on the credit meter (StartHand refuses
    // any other); these hands are dealt without taking a bet, so the whole win must fit. A game
    // file whose credits stand too close to the ceiling plays no hand here, and is still saved.
    if (game.settings.credits.CanAdd(LargestHandPay(game))) PlayHands(game, holds);

    // A game file not the store's own is never rewritten: the save fails and says why.
    const bool saved = SaveSettings(game, false);
    FUZZ_CHECK(saved == gameForeign.empty());
    FUZZ_CHECK(!store.IsDirty());
    if (!saved) {
        FUZZ_CHECK(store.FailedFile() == files.gameFile);
        FUZZ_CHECK(SameReason(store.FailedReason(), gameForeign));
        return;
    }
    // What the store wrote it can rewrite again.
    FUZZ_CHECK(store.NotOwnReason(files.gameFile).empty());
    CheckSavedState(game, id);
}

}  // namespace
}  // namespace quintor::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quintor;
    using namespace quintor::fuzz;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find(std::string_view("\0\0", 2));
    const std::string_view settings = input.substr(0, split);
    const std::string_view gameFile =
        split == std::string_view::npos ? std::string_view() : input.substr(split + 2);

    ScratchDir& dir = Scratch();
    static const ManualClock clock(1'800'000'000);
    ProfileFile store;
    const GameFiles files{&store, dir.Put("Quintor.ini", settings),
                          dir.Put("Default.qgm", gameFile), &clock, SavePointHook{}};

    // Either file may be one the store reads but never rewrites.
    const std::string settingsForeign = ForeignReason(settings);
    const std::string gameForeign = ForeignReason(gameFile);
    FUZZ_CHECK(SameReason(store.NotOwnReason(files.settingsFile), settingsForeign));
    FUZZ_CHECK(SameReason(store.NotOwnReason(files.gameFile), gameForeign));

    // Which holds the draws take: from the input, so that the fuzzer steers them too.
    std::uint32_t holds = 2166136261u;
    for (const char c : input) holds = (holds ^ static_cast<std::uint8_t>(c)) * 16777619u;

    for (const BuiltInGame& g : kBuiltInGames) {
        Play(store, files, g.id, g.name, holds, gameForeign);
        holds = holds * 1103515245u + 12345u;
    }
    PokerGame lookup;
    lookup.files = files;
    for (int slot = 1; slot <= kUserGameSlots; ++slot) {
        int id = 0;
        std::string name;
        if (ReadUserGame(lookup, slot, id, name)) Play(store, files, id, name, holds, gameForeign);
    }
    // The settings file is only read, and a file not the store's own keeps every byte.
    FUZZ_CHECK(store.Flush());
    FUZZ_CHECK(dir.Read("Quintor.ini") == settings);
    if (!gameForeign.empty()) FUZZ_CHECK(dir.Read("Default.qgm") == gameFile);
    return 0;
}
