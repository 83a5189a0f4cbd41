/*
 * Picks the hands a player practises and scores the holds. Weak rules and logged hands go on a
 * schedule, PrepareDrillHand turns the next item into ten preset cards, and the preset deal puts
 * them on the table. RecordDrillHold then compares the chosen hold with the best one by value.
 * drill.current names the item being played and is empty when the hand is random.
 */
#include "play/drill_play.h"

#include "game/hand_evaluator.h"
#include "play/deal_or_draw.h"
#include "play/error_log_text.h"
#include "play/play_check.h"
#include "play/skill_record.h"
#include "store/profile_file.h"
#include "strategy/strategy_card.h"

namespace quintor {

namespace {

constexpr int kRuleDeals = 4000;
constexpr int kRulesDrilled = 5;
constexpr int kEntryChars = 256;

// The rules missed most, and the logged hands, on the schedule.
void ScheduleWeakSpots(PokerGame& game) {
    // The clock must be set, while the store may be null: then only the rules are scheduled.
    const std::int64_t now = game.files.clock->NowSeconds();
    if (ProfileFile* store = game.files.store) {
        for (int i = 0; i < game.errorLog.errorLogSize; ++i) {
            const std::string entry = store->GetString(game.ident.statsSection, ErrorLogKey(i), "",
                                                       kEntryChars, game.files.gameFile);
            // The first empty slot ends the scan, so entries behind a gap are not read.
            if (entry.empty()) break;
            std::array<int, 10> numbers{};
            // Only full hands of ten numbers are scheduled, and the tenth counts only when a
            // separator follows it.
            if (ReadEntryNumbers(entry, numbers) < 10) continue;
            std::array<int, 5> hand{}, draws{};
            for (int k = 0; k < 5; ++k) {
                hand[k] = numbers[k];
                draws[k] = numbers[5 + k];
            }
            const std::string key = HandKey(hand, draws);
            std::array<int, 5> checkHand{}, checkDraws{};
            // The key is read back first, so an item goes on the schedule only if PrepareDrillHand
            // will be able to parse it.
            if (ParseHandKey(key, checkHand, checkDraws)) AddDrillItem(game.drill, key, now);
        }
    }
    for (const std::string& rule : RulesToDrill(game.skill.rules, kRulesDrilled)) {
        AddDrillItem(game.drill, RuleKey(rule), now);
    }
}

}  // namespace

void EnterDrillMode(PokerGame& game) {
    game.settings.mode = kModeDrill;
    // Makes Deal take setCards and setDraws, where the drill puts its hand.
    game.flow.dealPresetCards = true;
    game.drill.score = DrillScore{};
    game.drill.current.clear();
    ScheduleWeakSpots(game);
}

bool DealHandForRule(PokerGame& game, const StrategyCard& card, const std::string& rule) {
    // A hand and its replacements need ten different cards.
    if (card.status != CardStatus::kReady || game.deck.Size() < 10) return false;
    // Shuffles and looks until the card's play for the hand is the wanted rule. A rare rule may
    // not turn up within the limit; the result is then false and the presets are untouched.
    for (int attempt = 0; attempt < kRuleDeals; ++attempt) {
        game.deck.Shuffle(1);
        const auto& order = game.deck.order;
        HandCards cards{};
        for (int i = 0; i < 5; ++i) {
            const Card& c = game.deck.cards[order[i]];
            cards.rank[i] = c.rank;
            cards.suit[i] = c.suit;
            cards.wild[i] = c.wild;
        }
        const int line = FindPayLine(*game.rules, cards, game.eval);
        const HoldExplanation why =
            ExplainHold(card, CardTier::kFull, cards, line, HoldMask(0), HoldMask(0));
        if (why.cardPlay.place == 0 || why.cardPlay.name != rule) continue;
        for (int i = 0; i < 5; ++i) {
            game.cards.setCards[i] = order[i];
            // The next five cards of the same shuffle cannot repeat a card of the hand.
            game.cards.setDraws[i] = order[5 + i];
        }
        return true;
    }
    return false;
}

std::string PrepareDrillHand(PokerGame& game, const StrategyCard* card) {
    DrillSchedule& drill = game.drill;
    const std::int64_t now = game.files.clock->NowSeconds();
    const DrillItem* next = NextDrillItem(drill, game.skill.rules, now);
    // With nothing to offer, the weak spots are scheduled again and the schedule is asked once
    // more. It may still give nothing.
    if (next == nullptr) {
        ScheduleWeakSpots(game);
        next = NextDrillItem(drill, game.skill.rules, now);
    }
    drill.current.clear();
    if (next != nullptr) {
        std::array<int, 5> hand{}, draws{};
        const std::string rule = RuleOfKey(next->key);
        // An empty rule means the key spells out a hand. A rule needs the strategy card, so
        // without one it is not dealt and the hand becomes random.
        const bool dealt = rule.empty() ? ParseHandKey(next->key, hand, draws)
                                        : card != nullptr && DealHandForRule(game, *card, rule);
        // Only a parsed hand is copied here, as DealHandForRule has already written the presets
        // for a rule.
        if (rule.empty() && dealt) {
            game.cards.setCards = hand;
            game.cards.setDraws = draws;
        }
        if (dealt) drill.current = next->key;
    }
    if (drill.current.empty()) {
        // Ten times -1 makes the preset deal choose every card at random.
        game.cards.setCards = {-1, -1, -1, -1, -1};
        game.cards.setDraws = {-1, -1, -1, -1, -1};
    }
    return drill.current;
}

void RecordDrillHold(PokerGame& game, const StrategyCard* card, HoldMask mask) {
    const HandGrade grade = GradeHold(game, card, mask);
    const double best = game.holds.bestValue;
    // The mask's bits index the value table, so the dealt hand must have been analysed before this
    // is called.
    const double yours = game.holds.holdValue[mask.Bits()];
    // Judged by value, not by mask: a different hold worth as much as the best is right. With a
    // best of 4.5 and a hold worth 4.2, the answer is wrong at a cost of 0.3.
    const bool right = yours >= best;
    RecordDrillAnswer(game.drill, right, right ? 0.0 : best - yours, grade.graded ? grade.rule : "",
                      game.files.clock->NowSeconds());
}

}  // namespace quintor
