/*
 * Judges a hold by looking up its mask in the hold values already worked out for the dealt hand,
 * and keeps the play-error log in the profile store. The standard check compares that value with
 * best play, updates the totals, logs the error and leaves going on to the Prompter; the
 * double-draw check judges only whether to draw a second time. Log entries sit in numbered slots,
 * and a slot's rules, hands and count of right replays have keys of their own that must move and
 * be cleared with it. The hold analysis and the held flags must be in place before a check runs.
 */
#include "play/play_check.h"

#include <algorithm>

#include "cards/card.h"
#include "game/number_text.h"
#include "store/profile_file.h"
#include "strategy/hand_text.h"

namespace quintor {

namespace {

constexpr int kShiftChars = 256;

// A slot's rules follow its entry; an empty text deletes them.
void WriteRules(ProfileFile& store, const std::string& section, int slot, const std::string& text,
                const std::string& file) {
    const std::string key = ErrorRulesKey(slot);
    store.WriteString(section.c_str(), key.c_str(), text.empty() ? nullptr : text.c_str(), file);
}

// A slot's hands follow its entry as its rules do; an empty text deletes them.
void WriteHands(ProfileFile& store, const std::string& section, int slot, const std::string& text,
                const std::string& file) {
    const std::string key = ErrorHandsKey(slot);
    store.WriteString(section.c_str(), key.c_str(), text.empty() ? nullptr : text.c_str(), file);
}

// A slot's count of right replays follows its entry; an empty text deletes it.
void WriteRight(ProfileFile& store, const std::string& section, int slot, const std::string& text,
                const std::string& file) {
    const std::string key = ErrorRightKey(slot);
    store.WriteString(section.c_str(), key.c_str(), text.empty() ? nullptr : text.c_str(), file);
}

// "rule 3 of 27, High pair"; the length only when given.
std::string RuleLine(const RulePlace& rule, int rules) {
    // Places count from 1; 0 means that no rule of the card fits the hold, so there is no name to
    // show.
    if (rule.place == 0) return "no rule of the card keeps it";
    std::string text = "rule " + std::to_string(rule.place);
    if (rules > 0) text += " of " + std::to_string(rules) + " on the card";
    return text + ", " + rule.name;
}

// One character per hand position: the rank letter of each position of best play, else "_". In
// Pick 'Em: the two kept cards in places 1 and 2 and the chosen pile's face card in place 4 (first
// pile) or 5 (second pile).
std::string BestPlayPicture(const PokerGame& game) {
    const HandState& h = game.cards;
    return PlayPicture(h.faces, h.drawFaces, game.rules->variant.pickEmPiles, h.bestHold);
}

// True lets the draw go on. With counting on, a hold worth 1.00 against best play of 1.25 in a
// round of 10 hands adds 12.50 to the best-play totals, 2.50 to the error costs and a single play
// error.
bool StandardCheck(PokerGame& game, bool countIt, Prompter& prompter, const StrategyCard* card) {
    const HoldMask mask = PlayerHoldMask(game);
    // The replayed and drilled hands are counted where they were first played, or by the drill.
    const bool counting =
        countIt && game.settings.mode != kModeErrorLog && game.settings.mode != kModeDrill;
    const double best = game.holds.bestValue;
    const double yours = game.holds.holdValue[mask.Bits()];
    // The one hold plays every hand of the round: its value and an error's cost count for each.
    const double hands = game.round.hands;
    if (counting) {
        // Added before the comparison, so hands held right enter the best-play totals as well as
        // errors.
        game.stats.sessionBestER += best * hands;
        game.stats.bestER += best * hands;
    }
    if (yours == best) return true;  // an equally good hold is no error

    ErrorReasons reasons;
    const bool explained = ExplainError(game, card, mask, reasons);
    if (counting) {
        game.stats.session.playErrors += 1;
        game.stats.game.playErrors += 1;
        game.stats.sessionErrCost += (best - yours) * hands;
        game.stats.errCost += (best - yours) * hands;
        const ErrorRules rules = explained ? LoggedRules(reasons) : ErrorRules{};
        // Without an explanation a null pointer goes in, which makes the slot drop its rules. The
        // append comes before the writes below because it moves nextError on, and the stored
        // NextError has to be the moved value.
        AppendErrorLogEntry(game, ErrorLogEntry(game, mask), explained ? &rules : nullptr);
        if (ProfileFile* store = game.files.store) {
            const std::string& s = game.ident.statsSection;
            const std::string& file = game.files.gameFile;
            store->WriteInt(s, "NextError", game.errorLog.nextError, file);
            store->WriteLong(s, "PlayErrors", game.stats.game.playErrors, file);
            store->WriteDouble(s, "BestER", game.stats.bestER, "%-9.4f", file);
            store->WriteDouble(s, "ErrCost", game.stats.errCost, "%-9.4f", file);
            // Not flushed here, in the middle of the hand: the hand's end is the save point.
        }
    }
    // Asked whether or not the error was counted, so replayed and drilled hands get the question
    // too.
    return prompter.AskYesNo(BestPlayMessage(game, mask, explained ? &reasons : nullptr));
}

bool DoubleDrawCheck(PokerGame& game, DrawAgainAnswer answer, Prompter& prompter) {
    const int first = game.cards.finalPayLine;
    const int threshold = game.holds.drawAgainLine[PlayerHoldMask(game).Bits()];
    switch (answer) {
        case DrawAgainAnswer::kYes:
            if (first >= threshold) return true;
            return prompter.AskYesNo("The best play is to hold. Do you still wish to draw again?");
        case DrawAgainAnswer::kNo:
            if (first < threshold) return false;
            // The question is about holding, so its Yes means no second draw and the answer is
            // turned round.
            return !prompter.AskYesNo("The best play is to draw again. Do you still wish to hold?");
        case DrawAgainAnswer::kNone:
            break;
    }
    return false;
}

}  // namespace

// Position 0 is the highest bit and position 4 the lowest: holding 0, 1 and 4 gives 16 + 8 + 1 =
// 25. The bits serve as the index into holdValue and drawAgainLine, so the order must match
// theirs.
HoldMask PlayerHoldMask(const PokerGame& game) {
    int bits = 0;
    for (int i = 0; i < 5; ++i) {
        if (game.cards.held[i]) bits |= HoldBit(i);
    }
    return HoldMask(bits);
}

std::string ErrorLogEntry(const PokerGame& game, HoldMask playerMask) {
    const HandState& h = game.cards;
    std::string entry =
        CFormat("%i,%i,%i,%i,%i", h.hand[0], h.hand[1], h.hand[2], h.hand[3], h.hand[4]);
    for (const int c : h.drawCards) entry += CFormat(",%i", c);
    // Best play comes before the player's hold in both pairs, masks and values. The values are
    // rounded to four decimals, so a very small cost can be logged as two equal numbers.
    entry += CFormat(",%i,%i,%.4f,%.4f", h.bestHold.Bits(), playerMask.Bits(), game.holds.bestValue,
                     game.holds.holdValue[playerMask.Bits()]);
    return entry;
}

// The reasons are emptied first, so after a false return they hold nothing of an earlier hand.
bool ExplainError(const PokerGame& game, const StrategyCard* card, HoldMask playerMask,
                  ErrorReasons& reasons) {
    reasons = ErrorReasons{};
    if (card == nullptr || card->status != CardStatus::kReady) return false;
    const HandState& h = game.cards;
    // A copy, because Pick 'Em changes one card of it for the lookup while the hand itself must
    // stay as dealt.
    HandCards dealt = h.faces;
    int dealtLine = h.dealtPayLine;
    if (game.rules->variant.pickEmPiles) {
        // The card sees the piles as the player does: the second pile's top card in position 4
        // (the cards under the first pile are not in either hold), and no five cards held.
        dealt.rank[4] = h.drawFaces.rank[0];
        dealt.suit[4] = h.drawFaces.suit[0];
        dealt.wild[4] = h.drawFaces.wild[0];
        dealtLine = -1;
    }
    reasons.why = ExplainHold(*card, CardTier::kFull, dealt, dealtLine, playerMask, h.bestHold);
    reasons.rules = static_cast<int>(card->Tier(CardTier::kFull).rules.size());
    // The card's own hold can be worth less than best play even though its rule fits: 1.10 against
    // 1.15 makes the hand an exception.
    reasons.exception = game.holds.holdValue[reasons.why.cardHold.Bits()] < game.holds.bestValue;
    return true;
}

// A place of 0 is stored with an empty name, whatever name the explanation carries.
ErrorRules LoggedRules(const ErrorReasons& reasons) {
    ErrorRules rules;
    rules.bestPlace = reasons.why.best.place;
    rules.bestRule = reasons.why.best.place > 0 ? reasons.why.best.name : std::string();
    rules.playerPlace = reasons.why.played.place;
    rules.playerRule = reasons.why.played.place > 0 ? reasons.why.played.name : std::string();
    return rules;
}

// Values and cost are for one hand; the line for the round multiplies the cost by the hands. The
// coin line divides by the coin value, so a cost of 0.05 at a 0.25 coin shows 0.2000, and without
// a coin value it shows 0 instead of dividing by zero.
std::string BestPlayMessage(const PokerGame& game, HoldMask playerMask,
                            const ErrorReasons* reasons) {
    const double best = game.holds.bestValue;
    const double yours = game.holds.holdValue[playerMask.Bits()];
    const double cost = best - yours;
    const double coin = game.settings.coinValue;
    std::string text = BestPlayPicture(game) + " is the best play for this hand. Continue?\r\n\r\n";
    text += CFormat("Best Play Return ($): %-9.4f\r\n", best);
    text += CFormat("Your Play Return ($): %-9.4f\r\n", yours);
    text += CFormat("Cost of error ($): %-9.4f\r\n", cost);
    if (game.round.hands > 1) {
        text += CFormat("Cost of this round of %i hands ($): %-9.4f\r\n", game.round.hands,
                        cost * game.round.hands);
    }
    text += CFormat("Cost in Coin: %-9.4f\r\n\r\n", coin > 0.0 ? cost / coin : 0.0);
    if (reasons != nullptr) {
        const HoldExplanation& why = reasons->why;
        const bool piles = game.rules->variant.pickEmPiles;
        text += "Best play: " + RuleLine(why.best, reasons->rules) + ".\r\n";
        // Equal places count as the same rule only when they are not 0; two holds that no rule
        // keeps are not said to share one.
        if (why.played.place != 0 && why.played.place == why.best.place) {
            // One rule fits both; it picks one of the holds that fit it.
            text += piles ? "Your pile: the same rule, which takes the other pile.\r\n"
                          : "Your hold: the same rule, which keeps other cards.\r\n";
        } else {
            // The length 0 leaves out "of N on the card", which the best play line has already
            // given.
            text += std::string(piles ? "Your pile: " : "Your hold: ") + RuleLine(why.played, 0) +
                    ".\r\n";
        }
        if (reasons->exception && why.cardPlay.place > 0) {
            text += "This hand is an exception: the card's rule " +
                    std::to_string(why.cardPlay.place) + " is not best play here.\r\n";
        }
    }
    return text;
}

// Without a store only nextError moves. With 100 slots, the entry for slot 99 is first written
// into the empty slot without a shift and nextError stays at 99; the next error finds the slot
// taken, so slots 1 to 99 move to 0 to 98, the oldest entry is lost and the new one goes into 99.
void AppendErrorLogEntry(PokerGame& game, const std::string& entry, const ErrorRules* rules) {
    ErrorLogState& log = game.errorLog;
    // A position outside the log, as from a damaged file, starts again at slot 0 and overwrites
    // what is there.
    if (log.nextError < 0 || log.nextError >= log.errorLogSize) log.nextError = 0;
    ProfileFile* store = game.files.store;
    if (store != nullptr) {
        const std::string& s = game.ident.statsSection;
        const std::string& file = game.files.gameFile;
        const int last = log.errorLogSize - 1;
        if (log.nextError == last &&
            !store->GetString(s, ErrorLogKey(last), "", kShiftChars, file).empty()) {
            // Runs upwards so that each slot is read before the next step overwrites it.
            for (int i = 0; i < last; ++i) {
                const std::string next =
                    store->GetString(s, ErrorLogKey(i + 1), "", kShiftChars, file);
                store->WriteString(s.c_str(), ErrorLogKey(i).c_str(), next.c_str(), file);
                // A text the source slot lacks is read as empty and deletes the target's key, so
                // nothing of the entry that was there stays with the one moving in.
                WriteRules(*store, s, i,
                           store->GetString(s, ErrorRulesKey(i + 1), "", kShiftChars, file), file);
                WriteHands(*store, s, i,
                           store->GetString(s, ErrorHandsKey(i + 1), "", kShiftChars, file), file);
                WriteRight(*store, s, i,
                           store->GetString(s, ErrorRightKey(i + 1), "", kShiftChars, file), file);
            }
        }
        store->WriteString(s.c_str(), ErrorLogKey(log.nextError).c_str(), entry.c_str(), file);
        WriteRules(*store, s, log.nextError,
                   rules != nullptr ? ErrorRulesText(game.cards.hand, *rules) : std::string(),
                   file);
        // Only a round of several hands stores a hand count; for a single hand any old one in the
        // slot is deleted.
        WriteHands(*store, s, log.nextError,
                   game.round.hands > 1 ? ErrorHandsText(game.cards.hand, game.round.hands)
                                        : std::string(),
                   file);
        // A new entry starts with no right replays; a count left in the slot would otherwise be
        // credited to this hand.
        WriteRight(*store, s, log.nextError, std::string(), file);
    }
    if (log.nextError + 1 < log.errorLogSize) log.nextError += 1;
}

// The entry is parsed first because the stored count is written together with the five cards of
// its hand. The count stops at its maximum, so further right replays leave it unchanged.
void CountErrorHeldRight(PokerGame& game, int slot) {
    ProfileFile* store = game.files.store;
    if (store == nullptr || slot < 0 || slot >= game.errorLog.errorLogSize) return;
    PlayErrorEntry entry;
    if (!ParsePlayErrorEntry(game, ReadErrorLogText(game, slot), entry)) return;
    std::array<int, 5> hand{};
    // The entry lists the five hand cards first, then the replacements; only the former go with
    // the count.
    for (std::size_t i = 0; i < hand.size(); ++i) hand[i] = entry.cards[i];
    const int count = std::min(ReadErrorRight(game, slot) + 1, kMaxRetireErrorAfter);
    WriteRight(*store, game.ident.statsSection, slot, ErrorRightText(hand, count),
               game.files.gameFile);
}

// The double-draw path takes neither countIt nor the card: it touches no totals and names no
// rules.
bool CheckPlay(PokerGame& game, bool countIt, bool drawAgainAsked, DrawAgainAnswer answer,
               Prompter& prompter, const StrategyCard* card) {
    if (drawAgainAsked) return DoubleDrawCheck(game, answer, prompter);
    return StandardCheck(game, countIt, prompter, card);
}

}  // namespace quintor
