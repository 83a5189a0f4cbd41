/*
 * Grades each hold against best play and keeps running tallies of the result, both for the stored
 * record and for the current session. A grade from GradeHold goes to RecordGrade, which adds it to
 * the tally of its strategy rule; BestPlayWin replays the drawn cards under the best hold, and
 * RecordLuck sets that win beside the actual one. The text functions turn tallies into
 * comma-separated values and parse them back strictly, and SkillRows binds them to keys of the
 * statistics section. Loading appends to the lists in SkillRecords and the drill, so they must be
 * empty before the rows are read.
 */
#include "play/skill_record.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "game/hand_evaluator.h"
#include "game/number_text.h"
#include "game/pay_table.h"
#include "play/multi_hand_round.h"
#include "play/play_check.h"
#include "play/poker_game.h"
#include "play/skill_rows.h"

namespace quintor {

namespace {

constexpr std::size_t kMaxRuleChars = 160;

// The next comma-separated field of text, taken off its front.
std::string_view NextField(std::string_view& text) {
    // Without a comma the whole text is the field and nothing is left, so a text that runs out of
    // fields yields empty ones, which the number readers refuse.
    const std::size_t comma = text.find(',');
    const std::string_view field = text.substr(0, comma);
    text.remove_prefix(comma == std::string_view::npos ? text.size() : comma + 1);
    return field;
}

// Stricter than the reader in record_codec.cpp: the number must fill the whole field, so "12x", "
// 12" and "+12" all fail. The value may already be overwritten when this returns false, which is
// why the parsers below read into a local tally first.
template <class Number>
bool ReadWhole(std::string_view field, Number& value, Number low, Number high) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc{} && end == field.data() + field.size() && value >= low &&
           value <= high;
}

// A finite amount from 0 up to, but not including, 1e15 that fills the whole field; from_chars
// also accepts "inf" and "nan", hence the isfinite test.
bool ReadAmount(std::string_view field, double& value) {
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    return error == std::errc{} && end == field.data() + field.size() && std::isfinite(value) &&
           value >= 0.0 && value < 1e15;
}

// The cast matters where char is signed: bytes of 0x80 and up would otherwise compare as negative
// and be taken for control characters.
bool CleanName(std::string_view name) {
    if (name.empty() || name.size() > kMaxRuleChars) return false;
    return std::none_of(name.begin(), name.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The hand the hold `held` ends with: the held cards where they are, the replacement cards in
// order in the other places, as the draw takes them.
HandCards FinalHand(const HandState& h, const std::array<bool, 5>& held) {
    // Replacements are used up from the first one on, whatever places are open: holding places 0
    // and 3 puts draw cards 0, 1 and 2 in places 1, 2 and 4.
    HandCards cards = h.faces;
    int k = 0;
    for (int i = 0; i < 5; ++i) {
        if (held[i]) continue;
        cards.rank[i] = h.drawFaces.rank[k];
        cards.suit[i] = h.drawFaces.suit[k];
        cards.wild[i] = h.drawFaces.wild[k];
        ++k;
    }
    return cards;
}

// The places a hold keeps when it is drawn: Pick 'Em's first pile is the dealt five, its second
// the first two cards with the pile's three drawn.
std::array<bool, 5> DrawnPlaces(const PokerGame& game, HoldMask hold) {
    std::array<bool, 5> held{};
    if (game.rules->variant.pickEmPiles) {
        const bool first = hold == pick_em::kFirstPile;
        held = {true, true, first, first, first};
        return held;
    }
    for (int i = 0; i < 5; ++i) held[i] = hold.Holds(i);
    return held;
}

void Add(RuleTally& to, const RuleTally& t) {
    to.faced += t.faced;
    to.missed += t.missed;
    to.cost += t.cost;
}

}  // namespace

// Returns a grade with graded false when ExplainError has no answer, and RecordGrade then ignores
// it.
HandGrade GradeHold(const PokerGame& game, const StrategyCard* card, HoldMask mask) {
    HandGrade grade;
    ErrorReasons reasons;
    if (!ExplainError(game, card, mask, reasons)) return grade;
    grade.graded = true;
    const double best = game.holds.bestValue;
    const double yours = game.holds.holdValue[mask.Bits()];
    // Strictly less, so a hold that ties with the best value counts as right even if it is not the
    // best hold itself.
    grade.missed = yours < best;
    // The hold is the round's: every hand of it pays for a miss, as the error log counts it.
    grade.hands = std::max(1, game.round.hands);
    // With a best value of 4.0, a hold worth 2.5 and a round of 3 hands, the cost is 1.5 * 3 =
    // 4.5.
    grade.cost = grade.missed ? (best - yours) * grade.hands : 0.0;
    grade.rule = reasons.exception || reasons.why.cardPlay.place == 0 ? kExceptionsRow
                                                                      : reasons.why.cardPlay.name;
    return grade;
}

// The stored tallies are capped at kMaxSkillRules names, one for each SkillRule row; the session's
// tallies have no cap. A round adds one faced rule and at most one miss, but all its hands, so
// session.missed stays within session.hands, as ParseSessionText requires.
void RecordGrade(SkillRecords& records, const HandGrade& grade) {
    if (!grade.graded) return;
    const RuleTally t{1, grade.missed ? 1L : 0L, grade.cost};
    // A record kept full drops nothing already counted: a new rule past the limit is not added.
    if (records.rules.size() < static_cast<std::size_t>(kMaxSkillRules) ||
        records.rules.count(grade.rule) != 0) {
        Add(records.rules[grade.rule], t);
    }
    Add(records.sessionRules[grade.rule], t);
    records.session.hands += grade.hands;
    records.session.missed += t.missed;
    records.session.cost += t.cost;
}

// What the dealt hand would have paid, in credits, had the best hold been drawn with the same
// replacement cards; 0 when no pay line matches. Needs the draw's replacements already in
// drawFaces.
int BestPlayWin(PokerGame& game) {
    const HandCards final = FinalHand(game.cards, DrawnPlaces(game, HoldMask(game.cards.bestHold)));
    const int line = FindPayLine(*game.rules, final, game.eval);
    return line < 0 ? 0 : LinePay(game, line);
}

// The pays are turned from credits into money at the current coin. round.win already includes the
// dealt hand, while round.bestWin covers the extra hands alone, so bestWin is added to it. With a
// 0.25 coin, 3 hands, round.win 40, bestWin 25 and round.bestWin 35, won grows by 10.00 and
// bestWon by 15.00.
void RecordLuck(PokerGame& game, int bestWin, HoldMask held) {
    const double coin = game.settings.coinValue;
    // A round of several hands counts every hand: its pay, best play's on each hand's own
    // replacement cards, and the hold's value once a hand.
    const RoundHands& round = game.round;
    const bool several = MultiHandRound(game) && round.drawn;
    const int hands = several ? round.hands : 1;
    LuckTally hand;
    hand.hands = hands;
    hand.won = (several ? round.win : game.cards.lastWin) * coin;
    hand.bestWon = (bestWin + (several ? round.bestWin : 0)) * coin;
    hand.heldReturn = game.holds.holdValue[held.Bits()] * hands;
    hand.bestReturn = game.holds.bestValue * hands;
    for (LuckTally* t : {&game.skill.luck, &game.skill.sessionLuck}) {
        t->hands += hand.hands;
        t->won += hand.won;
        t->bestWon += hand.bestWon;
        t->heldReturn += hand.heldReturn;
        t->bestReturn += hand.bestReturn;
    }
}

// Equal costs are ordered by more misses, and the stable sort leaves full ties in the map's name
// order, so the list does not change between calls. Costs 2.0 (1 miss), 5.0 and 2.0 (3 misses)
// come out as 5.0, 2.0 with 3 misses, 2.0 with 1.
std::vector<RuleRow> CostliestFirst(const std::map<std::string, RuleTally>& rules) {
    std::vector<RuleRow> rows;
    for (const auto& [rule, tally] : rules) rows.push_back({rule, tally});
    std::stable_sort(rows.begin(), rows.end(), [](const RuleRow& a, const RuleRow& b) {
        if (a.tally.cost != b.tally.cost) return a.tally.cost > b.tally.cost;
        return a.tally.missed > b.tally.missed;
    });
    return rows;
}

RuleTally TotalOf(const std::map<std::string, RuleTally>& rules) {
    RuleTally total;
    for (const auto& [rule, tally] : rules) Add(total, tally);
    return total;
}

// The name goes last so that it may contain commas: 12 faced, 3 missed and a cost of 4.5 give
// "12,3,4.5000," and then the name.
std::string RuleText(const std::string& rule, const RuleTally& tally) {
    return CFormat("%ld,%ld,%.4f,", tally.faced, tally.missed, tally.cost) + rule;
}

// The order of the tests matters: missed is bounded by the faced count read just before it. What
// is left after three fields is the name, commas included. The outputs are set only on success.
bool ParseRuleText(const std::string& text, std::string& rule, RuleTally& tally) {
    std::string_view rest = text;
    RuleTally t;
    if (!ReadWhole(NextField(rest), t.faced, 0L, kMaxStoredCount) ||
        !ReadWhole(NextField(rest), t.missed, 0L, t.faced) ||
        !ReadAmount(NextField(rest), t.cost) || !CleanName(rest)) {
        return false;
    }
    rule = std::string(rest);
    tally = t;
    return true;
}

std::string SessionText(const SessionSkill& session) {
    return CFormat("%lld,%ld,%ld,%.4f", static_cast<long long>(session.start), session.hands,
                   session.missed, session.cost);
}

// A session needs at least one hand, as SessionsToKeep leaves out an unplayed one. The cost is
// read from all the remaining text, so an extra field makes the parse fail.
bool ParseSessionText(const std::string& text, SessionSkill& session) {
    std::string_view rest = text;
    SessionSkill s;
    if (!ReadWhole(NextField(rest), s.start, std::int64_t{0}, std::int64_t{1} << 50) ||
        !ReadWhole(NextField(rest), s.hands, 1L, kMaxStoredCount) ||
        !ReadWhole(NextField(rest), s.missed, 0L, s.hands) || !ReadAmount(rest, s.cost)) {
        return false;
    }
    session = s;
    return true;
}

// No hands gives the empty text, which makes WriteRecord delete the key; ParseLuckText therefore
// accepts no count below 1.
std::string LuckText(const LuckTally& luck) {
    if (luck.hands == 0) return std::string();
    return CFormat("%ld,%.4f,%.4f,%.4f,%.4f", luck.hands, luck.won, luck.bestWon, luck.heldReturn,
                   luck.bestReturn);
}

bool ParseLuckText(const std::string& text, LuckTally& luck) {
    std::string_view rest = text;
    LuckTally t;
    if (!ReadWhole(NextField(rest), t.hands, 1L, kMaxStoredCount) ||
        !ReadAmount(NextField(rest), t.won) || !ReadAmount(NextField(rest), t.bestWon) ||
        !ReadAmount(NextField(rest), t.heldReturn) || !ReadAmount(rest, t.bestReturn)) {
        return false;
    }
    luck = t;
    return true;
}

// The start is pushed past that of every session in the list, so it stays unique and latest even
// if the clock went back: with a stored start of 100 and now 100 or less, the new one is 101. The
// session being replaced is not added to the list here.
void StartSkillSession(SkillRecords& records, std::int64_t now) {
    records.sessionRules.clear();
    records.sessionLuck = LuckTally{};
    std::int64_t start = now;
    for (const SessionSkill& s : records.sessions) start = std::max(start, s.start + 1);
    records.session = SessionSkill{start, 0, 0, 0.0};
}

// The current session goes last, and any excess is dropped from the front, so the earliest entries
// in the list go first. The records themselves are not changed.
std::vector<SessionSkill> SessionsToKeep(const SkillRecords& records) {
    std::vector<SessionSkill> kept = records.sessions;
    if (records.session.hands > 0) kept.push_back(records.session);
    if (kept.size() > static_cast<std::size_t>(kMaxSkillSessions)) {
        kept.erase(kept.begin(), kept.end() - kMaxSkillSessions);
    }
    return kept;
}

RecordRows SkillRows(const PokerGame& game) {
    const std::string& s = game.ident.statsSection;
    RecordRows rows;
    for (int i = 0; i < kMaxSkillRules; ++i) {
        // Rows are numbered by place in the name-ordered map, so a rule's key can change from one
        // save to the next. Rows past the end give the empty text, which deletes their keys.
        TextField field{
            .get =
                [i](const PokerGame& g) {
                    if (i >= static_cast<int>(g.skill.rules.size())) return std::string();
                    const auto at = std::next(g.skill.rules.begin(), i);
                    return RuleText(at->first, at->second);
                },
            .set =
                [](PokerGame& g, const std::string& text) {
                    std::string rule;
                    RuleTally tally;
                    if (text.empty()) return true;
                    // A repeated name is refused, so the first one read stands. ReadRecord then
                    // calls the setter again with the empty text, which adds nothing, and a
                    // damaged entry is simply skipped.
                    if (!ParseRuleText(text, rule, tally) || g.skill.rules.count(rule) != 0) {
                        return false;
                    }
                    g.skill.rules[rule] = tally;
                    return true;
                },
            .maxChars = 200,
        };
        rows.push_back(RecordRow{s, "SkillRule" + std::to_string(i), "%s", std::move(field)});
    }
    for (int i = 0; i < kMaxSkillSessions; ++i) {
        TextField field{
            .get =
                [i](const PokerGame& g) {
                    const std::vector<SessionSkill> kept = SessionsToKeep(g.skill);
                    return i < static_cast<int>(kept.size()) ? SessionText(kept[i]) : std::string();
                },
            .set =
                [](PokerGame& g, const std::string& text) {
                    SessionSkill session;
                    if (text.empty()) return true;
                    if (!ParseSessionText(text, session)) return false;
                    // Rows are read in the order they were written, so appending restores the
                    // order of the sessions.
                    g.skill.sessions.push_back(session);
                    return true;
                },
            .maxChars = 80,
        };
        rows.push_back(RecordRow{s, "SkillSession" + std::to_string(i), "%s", std::move(field)});
    }
    TextField luck{
        .get = [](const PokerGame& g) { return LuckText(g.skill.luck); },
        .set =
            [](PokerGame& g, const std::string& text) {
                if (text.empty()) {
                    g.skill.luck = LuckTally{};
                    return true;
                }
                // A refused text leaves the tally as it was; ReadRecord's second call with the
                // empty text then clears it.
                return ParseLuckText(text, g.skill.luck);
            },
        .maxChars = 120,
    };
    rows.push_back(RecordRow{s, "Luck", "%s", std::move(luck)});
    for (int i = 0; i < kMaxDrillItems; ++i) {
        TextField field{
            .get =
                [i](const PokerGame& g) {
                    const auto& items = g.drill.items;
                    return i < static_cast<int>(items.size()) ? DrillItemText(items[i])
                                                              : std::string();
                },
            .set =
                [](PokerGame& g, const std::string& text) {
                    DrillItem item;
                    if (text.empty()) return true;
                    if (!ParseDrillItemText(text, item)) return false;
                    g.drill.items.push_back(std::move(item));
                    return true;
                },
            .maxChars = 256,
        };
        rows.push_back(RecordRow{s, "DrillItem" + std::to_string(i), "%s", std::move(field)});
    }
    TextField drilled{
        .get =
            [](const PokerGame& g) {
                return g.drill.handsDealt > 0 ? std::to_string(g.drill.handsDealt) : std::string();
            },
        .set =
            [](PokerGame& g, const std::string& text) {
                long hands = 0;
                const auto [end, error] =
                    std::from_chars(text.data(), text.data() + text.size(), hands);
                const bool number = error == std::errc{} && end == text.data() + text.size() &&
                                    hands >= 0 && hands <= kMaxStoredCount;
                // Damaged or out-of-range text sets 0 and returns false; the empty text also sets
                // 0 but is accepted, as ReadRecord asserts. A count of 0 is written as no key.
                g.drill.handsDealt = number ? hands : 0;
                return number || text.empty();
            },
        .maxChars = 24,
    };
    rows.push_back(RecordRow{s, "DrillHands", "%s", std::move(drilled)});
    return rows;
}

}  // namespace quintor
