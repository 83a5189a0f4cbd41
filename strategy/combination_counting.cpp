/*
 * Counts, for one hold and one line of the pay table, the draws that end on that line. CountLine
 * builds a LineCounter, which picks a rule by the line's rank; the rule multiplies ways to
 * complete ranks, wild cards and patterns of untouched ranks, or calls WaysInRanks for suited and
 * five-of-a-kind hands. Hands that also fit a better line are subtracted through the totals and
 * per-wild breakdowns kept in HandStatsWork. So the lines of a hold must be counted from best to
 * worse on the same work object, after its statistics, deck counts and pattern counts are ready
 * and with totals that hold nothing from another hold.
 */
#include "strategy/combination_counting.h"

#include <algorithm>
#include <cstdint>

#include "game/combinatorics.h"
#include "game/hand_evaluator.h"

namespace quintor {

namespace {

// The ace is read here from row 14, so the rank tables must carry it there as well as in row 1.
constexpr int kRoyalRanks[5] = {10, 11, 12, 13, kAceHigh};

// A code's digits are group sizes, each group from a different rank: 210 is a pair of one rank and
// a single card of another. An unknown code gives -1, which PatternCount turns into 0.
int PatternIndex(int code) {
    for (int i = 0; i < static_cast<int>(kPatternCodes.size()); ++i) {
        if (kPatternCodes[i] == code) return i;
    }
    return -1;
}

// A rank code of the rank tables (1..14) is natural when its rank is not wild.
bool IsNaturalRow(const Rules& rules, const HandStatsWork& work, int row) {
    if (row < 1 || row > kAceHigh) return false;
    // Row 14 is the ace again, so it is wild exactly when row 1 is. Which ranks are wild depends
    // on countingWilds, so the same row can be natural for one line and wild for another.
    return !IsWildRank(rules, row == kAceHigh ? kAce : row, work.countingWilds);
}

// Everything the rules of one line read, gathered once.
class LineCounter {
  public:
    // Indexes the table's lines straight away, so the line number must be checked before;
    // CountLine does that. drawCount is copied, so the statistics must be final for the hold by
    // now.
    LineCounter(const Rules& rules, HandStatsWork& work, int line)
        : rules_(rules),
          e_(work),
          s_(work.handStats),
          line_(rules.payTable.lines[line]),
          li_(line),
          d_(work.handStats.drawCount),
          wildsOk_(line_.wildsOk != 0),
          gameWild_(rules.payTable.usesWilds != 0) {}

    int Count();
    int CountByType();

  private:
    // Column 0 holds the total over the suits, columns 1 to 4 the single suits.
    int Left(int r, int c = 0) const { return e_.deckLeft[r][c]; }
    int Held(int r, int c = 0) const { return e_.heldByRank[r][c]; }
    int R(int k, int r) const { return WaysRank(e_, k, r); }
    int W(int k) const { return WaysWild(e_, k); }
    // Pattern counts are rebuilt only when read after the histogram changed.
    int P(int code) {
        // A new counter trusts the pattern counts it finds, because stale_ starts false. Only
        // TakeOut and PutBack make them out of date, and rebuilding on read spares the work when a
        // rule takes a rank out but needs no pattern.
        if (stale_) {
            RebuildPatternCounts(e_);
            stale_ = false;
            rebuilt_ = true;
        }
        return PatternCount(e_, code);
    }
    int D(int i) const { return s_.distinctRanks[i]; }
    // The line's hands split by how many wild cards they hold. Worse lines subtract single parts
    // of this split, so a rule that corrects its count has to correct the matching part too.
    int& Breakdown(int w) { return e_.lineWildBreakdown[li_][std::clamp(w, 0, 4)]; }
    // A negative line number means that no such line has been recorded, so there is nothing to
    // subtract.
    int PartOf(int line, int w) const {
        return line < 0 ? 0 : e_.lineWildBreakdown[line][std::clamp(w, 0, 4)];
    }
    bool HeldOnlyAmong(int a, int b) const {
        for (int i = 0; i < s_.distinctCount; ++i) {
            if (D(i) != a && D(i) != b) return false;
        }
        return true;
    }
    // Takes an untouched natural rank out of the histogram (and puts it back) while a rule
    // counts the other ranks.
    void TakeOut(int r) {
        // Without this, a fifth card read from P(100) could be one more card of the rank already
        // counted as four of a kind. Rows run from 1 to 13, so a caller that works with ace high
        // must pass row 1. Held ranks are not in the histogram and are left alone.
        if (r < 1 || r > kKing || Held(r) != 0 || !IsNaturalRow(rules_, e_, r)) return;
        --e_.rankHistogram[std::clamp(Left(r), 0, 5)];
        stale_ = true;
    }
    void PutBack(int r) {
        // The same test as in TakeOut, so a call that removed nothing also puts nothing back. The
        // deck counts must not change between the two calls, or another histogram slot would be
        // raised.
        if (r < 1 || r > kKing || Held(r) != 0 || !IsNaturalRow(rules_, e_, r)) return;
        ++e_.rankHistogram[std::clamp(Left(r), 0, 5)];
        stale_ = true;
    }
    // Cards left that are neither wild nor of rank r.
    int OthersLeft(int r) const {
        int n = 0;
        // Stops at the king so that the ace, present in rows 1 and 14, is counted once. With r =
        // -1 no rank is left out.
        for (int q = 1; q <= kKing; ++q) {
            if (q != r && IsNaturalRow(rules_, e_, q)) n += Left(q);
        }
        return n;
    }
    int NaturalLeft() const { return OthersLeft(-1); }
    // A line made only naturally in a wild game: its hold is described with the wild cards as
    // the natural cards they are.
    bool NaturalLine() const { return gameWild_ && !wildsOk_; }
    // The game's own wild ranks, whatever view of the wild cards the line is counted with.
    bool TableWildRank(int row) const {
        const int r = row == kAceHigh ? kAce : row;
        for (const int w : rules_.payTable.wildRanks) {
            if (w == -1) return false;
            if (w == r) return true;
        }
        return false;
    }
    // Ways for the one wild card of a hand to be a card of suit su: the held wild card, or one
    // left.
    int OneWildOfSuit(int su) const {
        int heldWilds = 0;
        int heldOfSuit = 0;
        int leftOfSuit = 0;
        for (const int w : rules_.payTable.wildRanks) {
            if (w == -1) break;
            heldWilds += Held(w);
            heldOfSuit += Held(w, su);
            leftOfSuit += Left(w, su);
        }
        // Two held wild cards cannot belong to a hand with exactly one. With one held the result
        // is 1 for its own suit and 0 for the others.
        if (heldWilds > 1) return 0;
        return heldWilds == 1 ? heldOfSuit : leftOfSuit;
    }

    template <typename F>
    void ForEachStraightSet(int m, F&& f) const;
    void SetWays(const int* ranks, int n, int& all, int& suited) const;
    int OffSuitWildStraights(const int* ranks, int n) const;
    // Ways to draw n single cards of distinct untouched natural ranks; lowOnly keeps to the ranks
    // below MinPair other than the ace.
    int Singles(int n, bool lowOnly) const;

    int RoyalFlush();
    int FiveOfAKind();
    int BonusFourOfAKind();
    int WildRoyalFlush();
    int StraightFlush();
    int FourOfAKind();
    int FullHouse();
    int Flush();
    int Straight();
    int ThreeOfAKind();
    int TwoPair();
    int OnePair();
    int FiveWilds();
    int FourWilds();
    int BonusFiveOfAKind();
    int FiveOfAKindOneWild();
    int FourAcesBonus();
    int AllRedBlack();

    const Rules& rules_;
    HandStatsWork& e_;
    HandStats& s_;
    const PayLine& line_;
    int li_;
    int d_;
    // wildsOk_ belongs to the line and gameWild_ to the whole game. A wild game can have a line
    // that must be made naturally, which NaturalLine detects.
    bool wildsOk_;
    bool gameWild_;
    bool stale_ = false;
    bool rebuilt_ = false;  // patternCounts describe a histogram with a rank taken out
};

// Counts royals without wild cards. Held cards must all be royal ranks of one suit, which leaves
// at most one royal: ten and jack of hearts give 1 if the queen, king and ace of hearts can still
// be drawn, else 0. With nothing held, each suit whose five cards are all left adds 1.
int LineCounter::RoyalFlush() {
    if (!wildsOk_ && s_.heldWilds > 0) return 0;
    for (const int r : kRoyalRanks) {
        if (!IsNaturalRow(rules_, e_, r)) return 0;
    }
    int c = 0;
    if (s_.heldCount > 0) {
        if (s_.pairMatches == 0 && s_.royalCards == s_.heldCount && s_.wildCards == 0 &&
            s_.flushPossible != 0 && s_.flushSuit >= 1 && s_.flushSuit <= 5) {
            c = 1;
            for (const int r : kRoyalRanks) {
                if (Held(r, s_.flushSuit) != 1 && Left(r, s_.flushSuit) != 1) c = 0;
            }
        }
    } else {
        for (int su = 1; su <= 4; ++su) {
            bool all = true;
            for (const int r : kRoyalRanks) all = all && Left(r, su) == 1;
            c += all;
        }
    }
    Breakdown(0) += c;
    // WildRoyalFlush and Flush subtract this count, so the natural royal line has to be counted
    // before them.
    e_.accum.royalCount = c;
    return c;
}

// Counts five of one rank with up to four wild cards. A held natural rank fixes the rank;
// otherwise the rows from 2 to 14 are summed, which takes the ace once as row 14.
int LineCounter::FiveOfAKind() {
    if (!wildsOk_ || s_.heldWilds > 4) return 0;
    if (!gameWild_ && s_.heldWilds + s_.deckWilds == 0) return 0;
    int c = 0;
    if (s_.heldNaturals > 0) {
        if (s_.distinctCount > 1) return 0;
        c = WaysInRanks(rules_, e_, d_, D(0), D(0), 4, 0, li_);
    } else {
        for (int r = 2; r <= kAceHigh; ++r) {
            if (IsNaturalRow(rules_, e_, r)) c += WaysInRanks(rules_, e_, d_, r, r, 4, 0, li_);
        }
    }
    // Bonus lines for five of a kind counted earlier already own these hands. Four wild cards with
    // one royal card are five of a kind too, but stay with the wild royal line, so they leave both
    // the count and the four-wild part.
    c -= e_.accum.fiveKindTotal;
    const int wildRoyalFour = PartOf(e_.accum.wildRoyalLine, 4);
    c -= wildRoyalFour;
    Breakdown(4) -= wildRoyalFour;
    return c;
}

// Counts four natural cards of a listed rank and a fifth card. With two aces held and three other
// cards discarded, 45 other cards are left: an aces line without kickers has 1 x 45 = 45 hands. If
// a line above paid aces with a two, three or four, with all twelve of those left, it took 12 and
// this one keeps 33.
int LineCounter::BonusFourOfAKind() {
    if ((!wildsOk_ && s_.heldWilds > 0) || s_.distinctCount > 2) return 0;
    const bool kickers = line_.trailer[0] != -1;
    int c = 0;
    for (const int b : line_.bonusQuads) {
        if (b == -1) break;
        if (b < 1 || b > kKing) continue;
        TakeOut(b);
        if (kickers) {
            for (const int k : line_.trailer) {
                if (k == -1) break;
                if (k == b || k < 1 || k > kKing || !HeldOnlyAmong(b, k)) continue;
                const int amount = R(4, b) * R(1, k);
                // Kept per rank and kicker; entry 0 is the rank's sum over kickers, which the line
                // without kickers subtracts below.
                c += amount;
                e_.rankKickerCounts[b][0] += amount;
                e_.rankKickerCounts[b][k] += amount;
            }
        } else {
            int fifth = 0;
            // Three cases: no other rank is held, so the fifth card is any untouched one; one
            // other rank is held, which must then be the single card; or a held rank b leaves the
            // second held rank as the fifth. Other holds keep fifth at 0.
            if (s_.distinctCount == 0 || (s_.distinctCount == 1 && D(0) == b)) {
                fifth = P(100);
            } else if (s_.distinctCount == 1) {
                fifth = R(1, D(0));
            } else if (D(0) == b) {
                fifth = R(1, D(1));
            } else if (D(1) == b) {
                fifth = R(1, D(0));
            }
            int amount = fifth * R(4, b);
            if (amount != 0) {
                amount -= e_.rankKickerCounts[b][0];
                c += amount;
                e_.rankKickerCounts[b][0] += amount;
            }
        }
        PutBack(b);
    }
    Breakdown(0) += c;
    return c;
}

// Counts royals in one suit with up to four wild cards, natural ones included, then takes the
// natural royals back out. A held natural card fixes the suit; otherwise the four suits are added.
int LineCounter::WildRoyalFlush() {
    if (!gameWild_ || !wildsOk_ || s_.heldWilds + s_.deckWilds == 0 || s_.heldWilds > 4) {
        return 0;
    }
    int c = 0;
    if (s_.heldNaturals > 0 && d_ < 5) {
        if (!(s_.pairMatches == 0 && s_.royalCards > 0 &&
              s_.royalCards == s_.heldCount - s_.heldWilds && s_.flushPossible != 0)) {
            return 0;
        }
        c = WaysInRanks(rules_, e_, d_, 10, kAceHigh, 4, s_.flushSuit, li_);
    } else {
        for (int su = 1; su <= 4; ++su) c += WaysInRanks(rules_, e_, d_, 10, kAceHigh, 4, su, li_);
    }
    c -= e_.accum.royalCount;
    Breakdown(0) -= e_.accum.royalCount;
    // The flush lines subtract this total, while four of a kind, three of a kind and five of a
    // kind read the line's breakdown by number of wild cards.
    e_.accum.wildRoyalTotal += c;
    e_.accum.wildRoyalLine = li_;
    return c;
}

// Sorts straight flushes by their lowest natural rank l, so a hand that wild cards could complete
// in several ways is counted once. The lowest rank stops at 9, because suited cards from ten
// upwards make a royal.
int LineCounter::StraightFlush() {
    if ((!wildsOk_ && s_.heldWilds > 0) || s_.flushPossible == 0 || s_.heldWilds > 3 ||
        s_.pairMatches > 0) {
        return 0;
    }
    int c = 0;
    int withWildRank = 0;  // natural line: straight flushes holding a card of a wild rank
    auto window = [&](int l, int amount) {
        c += amount;
        if (NaturalLine()) {
            for (int r = l; r <= l + 4; ++r) {
                if (TableWildRank(r)) {
                    withWildRank += amount;
                    break;
                }
            }
        }
    };
    if (s_.heldNaturals > 0 && d_ < 5) {
        if (s_.spanHigh - s_.spanLow > 4) return 0;
        const int fs = s_.flushSuit;
        // The window must reach the highest held rank and may not start above the lowest. Holding
        // 6 and 8 gives lowest ranks 4, 5 and 6.
        const int first = std::max(1, s_.spanHigh - 4);
        const int last = std::min(s_.spanLow, 9);
        for (int l = first; l <= last; ++l) {
            if (!IsNaturalRow(rules_, e_, l)) continue;
            if (Held(l, fs) != 0) {
                window(l, WaysInRanks(rules_, e_, d_, l + 1, l + 4, 4, fs, li_));
            } else if (Left(l, fs) != 0) {
                // The single draw is the card l itself, so nothing is left for WaysInRanks to
                // choose. Its bookkeeping, the breakdown and the one-wild sets, is therefore done
                // here.
                if (d_ == 1) {
                    window(l, 1);
                    Breakdown(s_.heldWilds) += 1;
                    if (s_.heldWilds == 1 && wildsOk_) e_.accum.oneWildSuitedSets[fs] += 1;
                } else {
                    // One draw is spent on the card l, the others come from the four ranks above
                    // it or from wild cards.
                    window(l, WaysInRanks(rules_, e_, d_ - 1, l + 1, l + 4, 4, fs, li_));
                }
            }
        }
    } else {
        for (int l = 1; l <= 9; ++l) {
            if (!IsNaturalRow(rules_, e_, l)) continue;
            for (int su = 1; su <= 4; ++su) {
                if (Left(l, su) != 0)
                    window(l, WaysInRanks(rules_, e_, d_ - 1, l + 1, l + 4, 4, su, li_));
            }
        }
    }
    c -= e_.accum.straightFlushTotal;
    // Four wild cards and a natural card already make five of a kind, so those hands do not stay
    // on this line. Clearing the part also keeps them out of later subtractions.
    const int four = Breakdown(4);
    c -= four;
    Breakdown(4) = 0;
    e_.accum.straightFlushTotal += c;
    // A natural line keeps separate totals, because the natural flush must treat straight flushes
    // with a wild-rank card differently. Only a line that takes wild cards becomes
    // straightFlushLine, whose breakdown the worse lines read.
    if (NaturalLine()) {
        e_.accum.naturalStraightFlushTotal += c;
        e_.accum.naturalStraightFlushWithWild += withWildRank;
    } else {
        e_.accum.straightFlushLine = li_;
    }
    return c;
}

// Sums the patterns 4-1 and, with wild cards, 3-1, 2-1 and 1-1 plus one, two or three wild cards.
// The cases go by the number of held ranks, and each product names five cards that include the
// held ones, so the number of draws fits without a test. Terms that do not suit the hold vanish by
// themselves: with a pair of a held, R(1, a) is 0.
int LineCounter::FourOfAKind() {
    if (!wildsOk_ && s_.heldWilds > 0) return 0;
    if (s_.heldWilds > 3) return 0;
    // W(0) is 1 with no wild card held and 0 otherwise, so it switches the natural terms off for a
    // hold with a wild card.
    const int w0 = W(0);
    const bool wilds = wildsOk_ && gameWild_;
    int c = 0;
    if (s_.distinctCount == 2) {
        const int a = D(0), b = D(1);
        c = w0 * (R(4, a) * R(1, b) + R(4, b) * R(1, a));
        if (wilds) {
            // W(3) with one card each of a and b appears once, not mirrored as the other terms
            // are: either card can be the one that makes four, and it is the same hand.
            c += W(1) * R(3, a) * R(1, b) + W(2) * R(2, a) * R(1, b) + W(3) * R(1, a) * R(1, b) +
                 W(1) * R(3, b) * R(1, a) + W(2) * R(2, b) * R(1, a);
        }
    } else if (s_.distinctCount == 1) {
        const int a = D(0);
        c = w0 * (R(4, a) * P(100) + P(400) * R(1, a));
        if (wilds) {
            const int others = OthersLeft(a);
            c += W(1) * R(3, a) * others + W(1) * R(1, a) * P(300) + W(2) * R(2, a) * others +
                 W(2) * R(1, a) * P(200) + W(3) * R(1, a) * others;
        }
    } else if (s_.distinctCount == 0) {
        c = w0 * P(410);
        if (wilds) c += W(1) * P(310) + W(2) * P(210) + W(3) * P(110);
    } else {
        return 0;
    }
    if (wilds) {
        // Three wild cards and two suited cards close enough in rank make a wild royal or a
        // straight flush, counted earlier.
        c -= PartOf(e_.accum.wildRoyalLine, 3) + PartOf(e_.accum.straightFlushLine, 3);
    }
    c -= e_.accum.fourKindTotal;
    e_.accum.fourKindTotal += c;
    e_.accum.fourKindLine = li_;
    return c;
}

// Sums 3-2 and, with one wild card, 2-2. A wild card with three of a kind, or two with a pair,
// would make four of a kind. Holding a pair after discarding three other ranks: R(3, a) x P(200) =
// 2 x 63 and R(2, a) x P(300) = 1 x 39, together 165.
int LineCounter::FullHouse() {
    if (!wildsOk_ && s_.heldWilds > 0) return 0;
    if (s_.heldWilds > 2 || s_.distinctCount > 2) return 0;
    const bool wilds = wildsOk_ && gameWild_;
    const int w0 = W(0);
    int c = 0;
    if (s_.distinctCount == 1) {
        const int a = D(0);
        c = w0 * (R(3, a) * P(200) + R(2, a) * P(300));
        if (wilds) c += W(1) * R(2, a) * P(200);
    } else if (s_.distinctCount == 2) {
        const int a = D(0), b = D(1);
        c = w0 * (R(3, a) * R(2, b) + R(3, b) * R(2, a));
        if (wilds) c += W(1) * R(2, a) * R(2, b);
    } else {
        c = w0 * P(320);
        if (wilds) c += W(1) * P(220);
    }
    return c;
}

// Counts five cards of one suit with at most two wild cards, since three would make at least four
// of a kind, then removes the better suited hands. From a whole 52-card deck this is 4 x 1287 =
// 5148, less 36 straight flushes and 4 royals, so 5108.
int LineCounter::Flush() {
    if ((!wildsOk_ && s_.heldWilds > 0) || s_.heldWilds > 2 || s_.pairMatches > 0 ||
        s_.flushPossible == 0) {
        return 0;
    }
    int c = 0;
    if (s_.heldNaturals > 0 && d_ < 5) {
        c = WaysInRanks(rules_, e_, d_, 1, kKing, 2, s_.flushSuit, li_);
    } else {
        for (int su = 1; su <= 4; ++su) c += WaysInRanks(rules_, e_, d_, 1, kKing, 2, su, li_);
    }
    const HoldAccumulators& a = e_.accum;
    if (NaturalLine()) {
        // Five cards of one suit, wild ones counted as themselves, less the royals and natural
        // straight flushes above and the wild royals and straight flushes whose one wild card
        // has the suit of the others.
        c -= a.royalCount;
        // A straight flush holding a suited card of a wild rank is also four suited cards plus one
        // wild, and is removed by the loop below. Subtracting it here as well would take it out
        // twice.
        c -= a.naturalStraightFlushTotal - a.naturalStraightFlushWithWild;
        for (int su = 1; su <= 4; ++su) c -= a.oneWildSuitedSets[su] * OneWildOfSuit(su);
        e_.accum.flushTotal += c;
        return c;
    }
    // The earlier total includes hands with three wild cards, which were not counted above, so
    // that part is left out of the subtraction. The wild royals below lose their three-wild and
    // four-wild parts for the same reason.
    c -= a.straightFlushTotal - PartOf(a.straightFlushLine, 3);
    c -= a.royalCount;
    c -= a.wildRoyalTotal - PartOf(a.wildRoyalLine, 3) - PartOf(a.wildRoyalLine, 4);
    c -= a.flushTotal;  // flush lines above: every natural flush is a flush with wild cards too
    for (int w = 0; w <= 2; ++w) {
        // Keeps the breakdown in step with the count; ThreeOfAKind reads the two-wild part later.
        Breakdown(w) -= PartOf(a.straightFlushLine, w) + PartOf(a.wildRoyalLine, w);
    }
    Breakdown(0) -= a.royalCount;
    e_.accum.flushTotal += c;
    e_.accum.flushLine = li_;
    return c;
}

// Every straight is counted once, by its set of natural ranks: the lowest natural rank l names
// the window (the ace is low when every other natural rank is five or less, else high), the other
// natural ranks lie in l+1..l+4, and wild cards fill the rest. Calls f(ranks, n) for every set of m
// natural ranks that keeps the held natural ranks; row 14 stands for the ace high.
// Bits set in 0..15: the picks of up to four candidate ranks. A table, since without a popcount
// instruction in the target the builtin is a library call, and this is the hottest loop of a
// whole-game analysis.
constexpr int kBitsSet[16] = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4};

template <typename F>
void LineCounter::ForEachStraightSet(int m, F&& f) const {
    int heldRanks[4];
    int heldN = 0;
    for (int i = 0; i < s_.distinctCount; ++i) heldRanks[heldN++] = D(i);
    for (int l = 1; l <= kKing; ++l) {
        if (!IsNaturalRow(rules_, e_, l)) continue;
        int cand[4];
        int nc = 0;
        // An ace as lowest rank takes only 2 to 5. A hand such as queen, king, ace is found at l =
        // 12, where the ace is the candidate in row 14.
        if (l == kAce) {
            for (int r = 2; r <= 5; ++r) cand[nc++] = r;
        } else {
            for (int r = l + 1; r <= std::min(l + 4, kAceHigh); ++r) {
                if (r == kAceHigh && l < 10) break;
                cand[nc++] = r;
            }
        }
        // Candidates the set must take: the held ranks other than l; a held rank outside the
        // window rules the window out.
        int required = 0;
        bool fits = true;
        for (int h = 0; h < heldN && fits; ++h) {
            const int r = heldRanks[h];
            if (r == l) continue;
            bool in = false;
            for (int k = 0; k < nc; ++k) {
                // Held ranks store the ace as 1, so the high ace is folded back before comparing.
                const int c = cand[k] == kAceHigh ? kAce : cand[k];
                if (c == r) {
                    required |= 1 << k;
                    in = true;
                }
            }
            fits = in;
        }
        if (!fits) continue;
        // Each bit of pick chooses one candidate. With l = 5, a 7 held and m = 4, the candidates
        // are 6, 7, 8, 9 and required is 2. Three picks have three bits including that one, giving
        // 5-6-7-8, 5-6-7-9 and 5-7-8-9.
        for (int pick = 0; pick < (1 << nc); ++pick) {
            if (kBitsSet[pick] != m - 1 || (pick & required) != required) continue;
            int ranks[5];
            int n = 0;
            ranks[n++] = l;
            bool ok = true;
            for (int k = 0; k < nc; ++k) {
                if ((pick >> k & 1) == 0) continue;
                if (!IsNaturalRow(rules_, e_, cand[k])) ok = false;
                ranks[n++] = cand[k];
            }
            if (ok) f(ranks, n, l);
        }
    }
}

// Ways to complete a set of natural ranks with one card each, and those of one suit (a straight
// flush when the ranks make a straight): all suits when nothing natural is held, else the held
// suit, none when the held cards are of two suits.
void LineCounter::SetWays(const int* ranks, int n, int& all, int& suited) const {
    // A held rank gives one way, an untouched one its cards left. Five untouched ranks with four
    // cards each give all = 4^5 = 1024 and suited = 4, so 1020 straights of mixed suits.
    all = 1;
    for (int k = 0; k < n && all != 0; ++k) all *= WaysRank(e_, 1, ranks[k]);
    suited = 0;
    if (all == 0) return;
    const bool suitedHold = s_.heldNaturals > 0 && s_.flushPossible != 0;
    if (s_.heldNaturals > 0 && !suitedHold) return;
    for (int su = 1; su <= 4; ++su) {
        if (suitedHold && su != s_.flushSuit) continue;
        int p = 1;
        for (int k = 0; k < n && p != 0; ++k) p *= WaysRankSuit(e_, 1, ranks[k], su);
        suited += p;
    }
}

// Adds up the rank sets with zero, one or two wild cards, starting from the number held. Only
// hands of mixed suits stay here, because the suited ones are straight flushes or royals. From a
// whole deck the ten natural windows give 10 x 1020 = 10200.
int LineCounter::Straight() {
    if ((!wildsOk_ && s_.heldWilds > 0) || s_.heldWilds > 2 || s_.pairMatches > 0) return 0;
    for (auto& w : e_.straightWindows) w.fill(0);
    const int maxWilds = wildsOk_ && gameWild_ ? 2 : 0;
    int c = 0;
    for (int wilds = s_.heldWilds; wilds <= maxWilds; ++wilds) {
        const int wildWays = W(wilds);
        if (wildWays == 0) continue;
        ForEachStraightSet(5 - wilds, [&](const int* ranks, int n, int l) {
            int all = 0, suited = 0;
            SetWays(ranks, n, all, suited);
            int amount = (all - suited) * wildWays;
            if (NaturalLine()) amount -= OffSuitWildStraights(ranks, n);
            c += amount;
            Breakdown(wilds) += amount;
            // Windows are stored by lowest natural rank, with 10 and above sharing a row. Slots 0,
            // 10 and 20 hold the counts for no, one and two wild cards.
            StraightWindow& rec = e_.straightWindows[std::min(l, 10)];
            rec[wilds == 0 ? 0 : (wilds == 1 ? 10 : 20)] += amount;
        });
    }
    // A natural line subtracts nothing here but still adds to straightTotal, so a later line that
    // takes wild cards removes the straights paid above it.
    if (!NaturalLine()) {
        c -= e_.accum.straightTotal;  // straight lines above: natural straights are straights too
        Breakdown(0) -= e_.accum.straightTotal;
        e_.accum.straightLine = li_;
    }
    e_.accum.straightTotal += c;
    return c;
}

// A natural straight holding one card of a wild rank whose other four cards share a suit the wild
// card lacks: with the card wild it is a straight flush, paid above.
int LineCounter::OffSuitWildStraights(const int* ranks, int n) const {
    // For each suit, the four other ranks must be of that suit and the wild-rank card of another.
    // With twos wild, nothing held and 2 to 6 all left, a suit gives 1 x 1 x 1 x 1 x 3 = 3, so 12
    // hands in all.
    int wildAt = -1;
    for (int k = 0; k < n; ++k) {
        if (TableWildRank(ranks[k])) wildAt = k;
    }
    if (wildAt < 0) return 0;
    const int wr = ranks[wildAt];
    int total = 0;
    for (int su = 1; su <= 4; ++su) {
        int ways = 1;
        for (int k = 0; k < n && ways != 0; ++k) {
            if (k == wildAt) continue;
            const int r = ranks[k];
            ways *= Held(r) > 0 ? (Held(r, su) == Held(r) ? 1 : 0) : Left(r, su);
        }
        if (ways == 0) continue;
        ways *= Held(wr) > 0 ? (Held(wr, su) == 0 ? 1 : 0) : Left(wr) - Left(wr, su);
        total += ways;
    }
    return total;
}

// Sums 3-1-1 and, with wild cards, 2-1-1 plus one or 1-1-1 plus two. The cases go by the number of
// held ranks. Holding a pair after discarding three other ranks: R(3, a) = 2 and P(110) = 927 give
// 1854, and the term for three of another rank is 0.
int LineCounter::ThreeOfAKind() {
    if (!wildsOk_ && s_.heldWilds > 0) return 0;
    if (s_.heldWilds > 2 || s_.pairMatches > 3 || s_.distinctCount > 3) return 0;
    const bool wilds = wildsOk_ && gameWild_;
    const int w0 = W(0);
    int c = 0;
    if (s_.distinctCount == 1) {
        const int a = D(0);
        c = w0 * (R(3, a) * P(110) + R(1, a) * P(310));
        if (wilds) {
            c += W(1) * R(2, a) * P(110) + W(2) * R(1, a) * P(110) + W(1) * R(1, a) * P(210);
        }
    } else if (s_.distinctCount == 2) {
        const int a = D(0), b = D(1);
        c = w0 *
            (R(3, a) * R(1, b) * P(100) + R(3, b) * R(1, a) * P(100) + R(1, a) * R(1, b) * P(300));
        if (wilds) {
            c += W(1) * R(2, a) * R(1, b) * P(100) + W(1) * R(2, b) * R(1, a) * P(100) +
                 W(1) * R(1, a) * R(1, b) * P(200) + W(2) * R(1, a) * R(1, b) * P(100);
        }
    } else if (s_.distinctCount == 3) {
        const int a = D(0), b = D(1), x = D(2);
        c = w0 * (R(3, a) * R(1, b) * R(1, x) + R(3, b) * R(1, a) * R(1, x) +
                  R(3, x) * R(1, a) * R(1, b));
        if (wilds) {
            c += W(1) * (R(2, a) * R(1, b) * R(1, x) + R(2, b) * R(1, a) * R(1, x) +
                         R(2, x) * R(1, a) * R(1, b)) +
                 W(2) * R(1, a) * R(1, b) * R(1, x);
        }
    } else {
        c = w0 * P(311);
        if (wilds) c += W(1) * P(211) + W(2) * P(111);
    }
    if (wilds) {
        const HoldAccumulators& a = e_.accum;
        // Two wild cards with three different natural ranks may also be a royal, straight flush,
        // flush or straight. With one wild card there is a natural pair, which rules those hands
        // out, so only the two-wild parts are subtracted.
        c -= PartOf(a.wildRoyalLine, 2) + PartOf(a.straightFlushLine, 2) + PartOf(a.flushLine, 2) +
             PartOf(a.straightLine, 2);
    }
    return c;
}

// Counts natural hands only, as a wild card beside a pair makes three of a kind. Holding a pair
// after discarding three other ranks, R(2, a) = 1 and P(210) = 2592 give 2592 hands.
int LineCounter::TwoPair() {
    if (s_.heldWilds > 0 || s_.pairMatches >= 3 || s_.distinctCount > 3) return 0;
    const int w0 = W(0);
    int c = 0;
    if (s_.distinctCount == 1) {
        const int a = D(0);
        c = R(2, a) * P(210) + R(1, a) * P(220);
    } else if (s_.distinctCount == 2) {
        const int a = D(0), b = D(1);
        c = R(2, a) * R(2, b) * P(100) + R(2, a) * R(1, b) * P(200) + R(1, a) * R(2, b) * P(200);
    } else if (s_.distinctCount == 3) {
        const int a = D(0), b = D(1), x = D(2);
        c = R(2, a) * R(2, b) * R(1, x) + R(2, a) * R(1, b) * R(2, x) + R(1, a) * R(2, b) * R(2, x);
    } else {
        c = P(221);
    }
    return c * w0;
}

int LineCounter::Singles(int n, bool lowOnly) const {
    if (n < 0 || n > 4) return 0;
    const int minPair = rules_.payTable.minPair;
    std::int64_t e[5] = {1, 0, 0, 0, 0};
    for (int r = 1; r <= kKing; ++r) {
        if (!IsNaturalRow(rules_, e_, r) || Held(r) != 0) continue;
        if (lowOnly && (r >= minPair || r == kAce)) continue;
        const int x = Left(r);
        // Runs from 4 down to 1 so that a rank is used at most once: e[k - 1] does not yet include
        // the current rank. Two ranks with four cards each give e[1] = 8 and e[2] = 16.
        for (int k = 4; k >= 1; --k) e[k] += e[k - 1] * x;
    }
    return static_cast<int>(e[n]);
}

// A pair at or above MinPair: a natural high pair and three odd cards, or (with wild cards) four
// natural cards of distinct ranks with a high one among them and one wild card, less the straights
// and flushes such a hand makes.
int LineCounter::OnePair() {
    if (gameWild_ && !wildsOk_ && s_.heldWilds > 0) return 0;
    if (s_.heldWilds > 1 || s_.pairMatches > 1 || (s_.heldWilds > 0 && s_.pairMatches > 0) ||
        s_.lowPairs > 0 || s_.lowCards == 4) {
        return 0;
    }
    const int minPair = rules_.payTable.minPair;
    auto singles = [&](int m) {
        switch (m) {
            case 0:
                return 1;
            case 1:
                return P(100);
            case 2:
                return P(110);
            case 3:
                return P(111);
            default:
                return 0;
        }
    };
    const int w0 = W(0);
    int c = 0;
    // With the high pair held, the draws must all be single cards of untouched ranks. Otherwise
    // the loop tries each rank that could still become the pair.
    if (s_.highPairs > 0) {
        c = w0 * singles(d_);
    } else if (w0 != 0) {
        for (int r = std::max(minPair, 2); r <= kAceHigh; ++r) {
            if (!IsNaturalRow(rules_, e_, r)) continue;
            if (Held(r) + Left(r) < 2) continue;
            // Odd cards still to draw once the pair is complete; held cards of other ranks already
            // fill places. Holding one king, a king pair leaves 5 - 1 - 1 = 3, while a queen pair
            // leaves 5 - 2 - 1 = 2. A negative value means the pair does not fit.
            const int m = 5 - (2 - Held(r)) - s_.highCards - s_.lowCards - s_.heldWilds;
            if (m < 0) continue;
            // The histogram knows the ace only as row 1. The pair's rank is taken out so that an
            // odd card cannot turn the pair into three of a kind.
            const int row = r == kAceHigh ? kAce : r;
            TakeOut(row);
            c += w0 * R(2, r) * singles(m);
            PutBack(row);
        }
    }
    Breakdown(0) += c;
    if (!(wildsOk_ && gameWild_) || s_.pairMatches > 0) return c;
    const int w1 = W(1);
    if (w1 == 0) return c;
    const int n = 4 - s_.heldNaturals;  // natural cards still to draw
    if (n < 0) return c;
    const bool highHeld = s_.highCards > 0;
    auto isHigh = [&](int row) { return row == kAceHigh || row == kAce || row >= minPair; };
    // All sets of different ranks less those without a high card. When a high card is held, each
    // set qualifies and nothing is subtracted.
    int hands = Singles(n, false) - (highHeld ? 0 : Singles(n, true));
    // Straights and flushes among them belong to the better lines.
    ForEachStraightSet(4, [&](const int* ranks, int k, int) {
        bool high = highHeld;
        for (int i = 0; i < k; ++i) high = high || isHigh(ranks[i]);
        if (!high) return;
        int all = 0, suited = 0;
        SetWays(ranks, k, all, suited);
        hands -= all;  // the suited ones are counted with the flushes below and added back
        hands += suited;
    });
    // Removes four suited natural cards, which the wild card would turn into a flush. Sets made
    // only of low cards were not in hands, so they are not subtracted again.
    if (s_.flushPossible != 0) {
        for (int su = 1; su <= 4; ++su) {
            if (s_.heldNaturals > 0 && su != s_.flushSuit) continue;
            int avail = 0, availLow = 0;
            for (int r = 1; r <= kKing; ++r) {
                if (!IsNaturalRow(rules_, e_, r) || Held(r, su) != 0 || Held(r) != 0) continue;
                avail += Left(r, su);
                if (!isHigh(r)) availLow += Left(r, su);
            }
            hands -= static_cast<int>(Binomial(avail, n) - (highHeld ? 0 : Binomial(availLow, n)));
        }
    }
    const int wild = w1 * hands;
    // Recorded as the one-wild part, while the natural pairs above went into part 0.
    Breakdown(1) += wild;
    return c + wild;
}

// Five wild cards leave no room for a natural one, so a held natural card gives 0. Otherwise it is
// the ways to complete the held wild cards to five.
int LineCounter::FiveWilds() {
    if (s_.heldNaturals > 0) return 0;
    return W(5);
}

// Counts four wild cards and a natural fifth, either of a listed rank or of any kind. With twos
// wild, nothing held and five natural cards discarded, the four twos can be drawn in 1 way beside
// 43 natural cards, which gives 43.
int LineCounter::FourWilds() {
    if (s_.heldWilds + s_.deckWilds < 4 || s_.distinctCount > 1) return 0;
    const bool listed = line_.bonusQuads[0] != -1;
    if (listed && Held(kJokerRank) > 0) return 0;
    int c = 0;
    if (listed) {
        const bool kickers = line_.trailer[0] != -1;
        for (const int b : line_.bonusQuads) {
            if (b == -1) break;
            if (b < 0 || b > kKing) continue;
            // Completing the rank needs more cards than are drawn. WaysRank looks only at the
            // cards left, so this has to be tested here.
            if (4 - Held(b) > d_) continue;
            if (kickers) {
                for (const int k : line_.trailer) {
                    if (k == -1) break;
                    if (k < 1 || k > kKing) continue;
                    if (s_.distinctCount == 1 && D(0) != b && D(0) != k) break;
                    const int amount = s_.heldNaturals > 0 ? R(4, b) * R(1, k) : R(4, b) * Left(k);
                    c += amount;
                    e_.rankKickerCounts[b][0] += amount;
                    e_.rankKickerCounts[b][k] += amount;
                }
            } else {
                int amount = s_.heldNaturals > 0 ? R(4, b) * R(1, D(0)) : R(4, b) * NaturalLeft();
                // Hands with a listed kicker were counted by a line above; entry 0 holds their sum
                // for this rank.
                amount -= e_.rankKickerCounts[b][0];
                e_.rankKickerCounts[b][0] += amount;
                c += amount;
            }
        }
    } else {
        if (4 - s_.heldWilds > d_) return 0;
        c = s_.heldNaturals > 0 ? W(4) * R(1, D(0)) : W(4) * NaturalLeft();
    }
    Breakdown(4) += c;
    return c;
}

// Counts five of a listed rank with at most three wild cards; four wild cards are left to other
// lines. When the line or game has no wild cards, five natural cards of the held rank are needed.
int LineCounter::BonusFiveOfAKind() {
    if (s_.heldWilds == 4) return 0;
    auto listed = [&](int r) {
        for (const int q : line_.bonusQuads) {
            if (q == -1) return false;
            if (q == r) return true;
        }
        return false;
    };
    int c = 0;
    if (s_.heldNaturals > 0) {
        if (gameWild_ && wildsOk_) {
            if (s_.distinctCount > 1 || !listed(D(0))) return 0;
            c = WaysInRanks(rules_, e_, d_, D(0), D(0), 3, 0, li_);
        } else if (listed(D(0)) && s_.distinctCount < 2) {
            c = R(5, D(0));
            Breakdown(0) += c;
        }
    } else {
        for (const int q : line_.bonusQuads) {
            if (q == -1) break;
            if (q < 1 || q > kKing) continue;
            c += WaysInRanks(rules_, e_, d_, q, q, 3, 0, li_);
        }
    }
    // FiveOfAKind subtracts this total, so the listed ranks have to be counted first.
    e_.accum.fiveKindTotal += c;
    return c;
}

// Counts four natural cards of a listed rank and exactly one wild card. With nothing natural held
// the listed ranks are added up; with four of a rank and four wild cards left, one rank gives 4 x
// 1 = 4.
int LineCounter::FiveOfAKindOneWild() {
    if (!gameWild_ || !wildsOk_ || s_.heldWilds > 1) return 0;
    auto listed = [&](int r) {
        for (const int q : line_.bonusQuads) {
            if (q == -1) return false;
            if (q == r) return true;
        }
        return false;
    };
    int c = 0;
    if (s_.heldNaturals > 0) {
        if (s_.distinctCount > 1 || !listed(D(0))) return 0;
        c = R(4, D(0)) * W(1);
    } else {
        for (const int q : line_.bonusQuads) {
            if (q == -1) break;
            if (q < 1 || q > kKing) continue;
            c += W(1) * Choose(Left(q), 4);
        }
    }
    Breakdown(1) += c;
    e_.accum.fiveKindTotal += c;
    return c;
}

// Counts ordered draws, not combinations: the aces must stand in four neighbouring positions in a
// fixed order of suits. With nothing held and five other cards discarded, the odd card is one of
// 43 and stands first or last, which gives 86.
int LineCounter::FourAcesBonus() {
    if ((!wildsOk_ && s_.heldWilds > 0) || s_.distinctCount > 2) return 0;
    const int heldAces = Held(kAce);
    if (s_.distinctCount == 2 && D(0) != kAce && D(1) != kAce) return 0;
    if (heldAces + Left(kAce) < 4 || 4 - heldAces > d_) return 0;
    int c = 0;
    if (s_.heldCount > 0) {
        const std::array<int, 5>& rank = e_.cards.rank;
        const std::array<int, 5>& suit = e_.cards.suit;
        // Aces of spades, hearts, clubs, diamonds in positions first..first+3; the fifth card is
        // the held odd card or one drawn into the remaining position.
        for (int first = 0; first <= 1; ++first) {
            bool possible = true;
            for (int k = 0; k < 4 && possible; ++k) {
                const int p = first + k;
                const int aceSuit = kSpades + k;
                if (e_.holdMask.Holds(p)) {
                    possible = rank[p] == kAce && suit[p] == aceSuit;
                } else {
                    possible = Left(kAce, aceSuit) == 1;
                }
            }
            if (!possible) continue;
            const bool otherHeld = (s_.distinctCount == 1 && D(0) != kAce) || s_.distinctCount == 2;
            // Assigned, not added, because a held card fits at most one of the two placements: an
            // ace's suit fixes its position, and an odd card must be at one end.
            c = otherHeld ? 1 : P(100);
        }
    } else if (Left(kAce) >= 4) {
        TakeOut(kAce);
        c = 2 * P(100);
        PutBack(kAce);
    }
    e_.accum.orderedAcesBonus += c;
    return c;
}

int LineCounter::AllRedBlack() {
    return 0;
}

int LineCounter::Count() {
    // TakeOut and PutBack restore the histogram, but the pattern counts may still describe it with
    // a rank removed. The next line's counter would read them as they are, so the saved copy goes
    // back.
    const std::array<int, 14> patterns = e_.patternCounts;
    const int c = CountByType();
    if (rebuilt_) e_.patternCounts = patterns;  // every rank taken out was put back
    return c;
}

int LineCounter::CountByType() {
    int c = 0;
    switch (line_.rank) {
        case kRoyalFlush:
            c = RoyalFlush();
            break;
        case kFiveOfAKind:
            c = FiveOfAKind();
            break;
        case kBonusFourOfAKind:
            c = BonusFourOfAKind();
            break;
        case kWildRoyalFlush:
            c = WildRoyalFlush();
            break;
        case kStraightFlush:
            c = StraightFlush();
            break;
        case kFourOfAKind:
            c = FourOfAKind();
            break;
        case kFullHouse:
            c = FullHouse();
            break;
        case kFlush:
            c = Flush();
            break;
        case kStraight:
            c = Straight();
            break;
        case kThreeOfAKind:
            c = ThreeOfAKind();
            break;
        case kTwoPair:
            c = TwoPair();
            break;
        case kOnePair:
            c = OnePair();
            break;
        case kFiveWilds:
            c = FiveWilds();
            break;
        case kFourWilds:
            c = FourWilds();
            break;
        case kBonusFiveOfAKind:
            c = BonusFiveOfAKind();
            break;
        case kFiveOfAKindOneWild:
            c = FiveOfAKindOneWild();
            break;
        case kFourAcesBonus:
            return FourAcesBonus();  // ordered already
        case kAllRedBlack:
            c = AllRedBlack();
            break;
        default:
            return 0;
    }
    // In this variant the order of the drawn cards matters, so a combination of d_ cards counts
    // d_! times. FourAcesBonus returned earlier because its count is ordered already.
    if (rules_.variant.acesBonusOrder) {
        c *= Factorial(d_);
        if (line_.rank == kBonusFourOfAKind && line_.trailer[0] == -1) {
            for (const int b : line_.bonusQuads) {
                if (b == -1) break;
                if (b == kAce) {
                    // The ordered aces hands are paid by their own line and leave the plain
                    // four-aces line: with nothing held, 43 x 120 = 5160 less 86 leaves 5074.
                    // Setting the total to 0 stops a second line from subtracting it again.
                    c -= e_.accum.orderedAcesBonus;
                    e_.accum.orderedAcesBonus = 0;
                }
            }
        }
    }
    return c;
}

}  // namespace

// Combinations as an int: a table for small values, factorials with rounding for larger ones. For
// k = 0 the result is 0 unless n is 0 too, unlike the usual definition, so callers that may need
// no cards handle that case themselves.
int Choose(int n, int k) {
    if (n == k) return 1;
    if (!(n >= k && n >= 1 && k >= 1)) return 0;
    if (k == 1) return n;
    if (n < 14 && k < 6) return kSmallCombinations[n][k];
    if (n > 57) return 0;
    return static_cast<int>(kFactorials[n] / (kFactorials[n - k] * kFactorials[k]) + 0.5);
}

// The exact 64-bit form. It returns false, with count untouched, when n is beyond the factorial
// table. As in Choose, k = 0 gives 0 unless n is 0. For n = 47 and k = 2 the steps are 46, then 46
// x 47 / 2 = 1081.
bool CountCombinations(int n, int k, std::int64_t& count) {
    constexpr int kLargestCardCount = static_cast<int>(kFactorials.size()) - 1;
    if (n > kLargestCardCount) return false;
    if (n == k) {
        count = 1;
        return true;
    }
    if (!(n >= k && k >= 1)) {
        count = 0;
        return true;
    }
    // Multiplying before dividing keeps every step a whole number: after step i the value is
    // C(n - k + i, i). The largest product, C(57, 28) x 57, stays below 2^63.
    const int steps = std::min(k, n - k);
    std::int64_t value = 1;
    for (int i = 1; i <= steps; ++i) value = value * (n - steps + i) / i;
    count = value;
    return true;
}

// Ways to end with exactly k cards of rank r. Holding k already gives 1, holding more gives 0,
// which is what removes unsuitable terms in the rules above. One held, three left and k = 3 give
// Choose(3, 2) = 3. A rank of -1 is an unused place and counts as 1.
int WaysRank(const HandStatsWork& work, int k, int r) {
    if (r == -1 || k == 0) return 1;
    const int held = work.heldByRank[r][0];
    if (held == k) return 1;
    if (held > k) return 0;
    return Choose(work.deckLeft[r][0], k - held);
}

int WaysRankSuit(const HandStatsWork& work, int k, int r, int s) {
    if (r == -1) return 1;
    const int heldSuit = work.heldByRank[r][s];
    if (heldSuit == k) return 1;
    if (heldSuit > k) return 0;
    // k is not looked at here, so the result fits only k = 1, the value passed by the callers in
    // this file.
    if (heldSuit == 0) return work.deckLeft[r][s];
    if (work.heldByRank[r][0] >= k) return 0;
    return Choose(work.deckLeft[r][s], k - heldSuit);
}

// Ways to end with exactly k wild cards. One held, three left and k = 2 give 3; k = 0 gives 1 only
// when none is held.
int WaysWild(const HandStatsWork& work, int k) {
    const HandStats& s = work.handStats;
    if (s.heldWilds == k) return 1;
    if (s.heldWilds > k) return 0;
    return Choose(s.deckWilds, k - s.heldWilds);
}

// Turns the histogram, the number of untouched ranks by cards left, into the ways to draw each
// pattern. Products of sums also count groups taken from the same rank, so those are removed, and
// equal-sized groups are divided by their orderings. Two ranks with four cards each: s1 = 8, t11 =
// 32, so pattern 110 is (64 - 32) / 2 = 16.
void RebuildPatternCounts(HandStatsWork& work) {
    const std::array<int, 6>& h = work.rankHistogram;
    // S(g): ways to take g cards of one untouched rank, over all of them; T and U: the same for
    // two and three groups taken from one rank (removed by inclusion and exclusion).
    auto S = [&](int g) {
        std::int64_t sum = 0;
        for (int k = 1; k <= 5; ++k) sum += h[k] * Binomial(k, g);
        return sum;
    };
    auto T = [&](int g1, int g2) {
        std::int64_t sum = 0;
        for (int k = 1; k <= 5; ++k) sum += h[k] * Binomial(k, g1) * Binomial(k, g2);
        return sum;
    };
    auto U = [&](int g1, int g2, int g3) {
        std::int64_t sum = 0;
        for (int k = 1; k <= 5; ++k)
            sum += h[k] * Binomial(k, g1) * Binomial(k, g2) * Binomial(k, g3);
        return sum;
    };
    const std::int64_t s1 = S(1), s2 = S(2), s3 = S(3), s4 = S(4);
    const std::int64_t t11 = T(1, 1), t21 = T(2, 1), t31 = T(3, 1), t41 = T(4, 1), t22 = T(2, 2),
                       t32 = T(3, 2);
    std::array<std::int64_t, 14> v{};
    v[0] = s1;                                                              // 100
    v[1] = (s1 * s1 - t11) / 2;                                             // 110
    // The cube counts ordered triples. Triples that share a rank in two places are subtracted for
    // the three pairs of places, which removes those from a single rank three times instead of
    // once, so they are added back twice. The six orders are then divided out.
    v[2] = (s1 * s1 * s1 - 3 * t11 * s1 + 2 * U(1, 1, 1)) / 6;              // 111
    v[3] = s2;                                                              // 200
    v[4] = s2 * s1 - t21;                                                   // 210
    v[5] = (s2 * s1 * s1 - 2 * t21 * s1 - t11 * s2 + 2 * U(2, 1, 1)) / 2;   // 211
    v[6] = (s2 * s2 - t22) / 2;                                             // 220
    v[7] = (s2 * s2 * s1 - 2 * t21 * s2 - t22 * s1 + 2 * U(2, 2, 1)) / 2;   // 221
    v[8] = s3;                                                              // 300
    v[9] = s3 * s1 - t31;                                                   // 310
    v[10] = (s3 * s1 * s1 - 2 * t31 * s1 - t11 * s3 + 2 * U(3, 1, 1)) / 2;  // 311
    v[11] = s3 * s2 - t32;                                                  // 320
    v[12] = s4;                                                             // 400
    v[13] = s4 * s1 - t41;                                                  // 410
    for (int i = 0; i < 14; ++i) work.patternCounts[i] = static_cast<int>(v[i]);
}

// Only natural ranks with no held card enter, each under its number of cards left. It has to run
// after the held and deck tables and countingWilds are set for the hold, and again when the view
// of the wild cards changes.
void BuildPatternCounts(const Rules& rules, HandStatsWork& work) {
    std::array<int, 6>& h = work.rankHistogram;
    h.fill(0);
    for (int r = 1; r <= kKing; ++r) {
        if (!IsWildRank(rules, r, work.countingWilds) && work.heldByRank[r][0] == 0) {
            ++h[std::clamp(work.deckLeft[r][0], 0, 5)];
        }
    }
    RebuildPatternCounts(work);
}

int PatternCount(const HandStatsWork& work, int code) {
    const int i = PatternIndex(code);
    return i < 0 ? 0 : work.patternCounts[i];
}

// Ways to fill the draws with cards of the ranks low to high, in one suit or all, and with wild
// cards up to maxWilds. Holding two kings with two kings and four wild cards left, three draws
// give 0 natural, 4 with three wilds, 2 x 6 = 12 with two and 1 x 4 = 4 with one, so 20. Besides
// returning the sum it adds to the line's breakdown and the one-wild suited sets, so a repeated
// call counts twice there.
int WaysInRanks(const Rules& rules, HandStatsWork& work, int draws, int low, int high, int maxWilds,
                int column, int line) {
    HandStatsWork& e = work;
    const HandStats& s = e.handStats;
    const PayLine& l = rules.payTable.lines[line];
    auto& breakdown = e.lineWildBreakdown[line];
    const bool wildsOk = l.wildsOk != 0;
    const int firstWildRank = rules.payTable.wildRanks[0];
    if (wildsOk && s.heldWilds == 4) {
        if (firstWildRank >= 1 && firstWildRank <= kKing && e.heldByRank[firstWildRank][0] == 4) {
            return 0;
        }
        if (rules.payTable.jokers >= 4 && e.heldByRank[kJokerRank][0] >= 4) return 0;
    }
    int useful = 0;
    if (low == high) {
        useful = e.deckLeft[low][column];
    } else {
        for (int r = low; r <= high; ++r) {
            // Held ranks are skipped because the window needs different ranks. For a single rank,
            // above, further cards of the held rank are what is wanted.
            if (e.heldByRank[r][column] == 0 && IsNaturalRow(rules, work, r))
                useful += e.deckLeft[r][column];
        }
    }
    int result = s.heldWilds > maxWilds ? 0 : Choose(useful, draws);
    // Choose gives 0 for k = 0 when cards are left, but drawing nothing is one way.
    if (draws == 0) result = s.heldWilds > maxWilds ? 0 : 1;
    breakdown[std::clamp(s.heldWilds, 0, 4)] += result;
    if (!wildsOk) return result;
    const bool suitedLine =
        (l.rank == kWildRoyalFlush || l.rank == kStraightFlush) && column >= 1 && column <= 4;
    // Records sets of four suited natural cards, not multiplied by the choice of wild card. The
    // natural Flush multiplies them by the wild cards of that suit.
    if (suitedLine && s.heldWilds == 1) e.accum.oneWildSuitedSets[column] += result;

    const bool hasWildRanks = firstWildRank != -1;
    const bool jokerHeld = e.heldByRank[kJokerRank][0] > 0;
    // Draws whose wild cards make four of one wild rank belong to the four-wild lines.
    auto removals = [&](int w) {
        int r = 0;
        // Only draws that bring the wild cards to four or more can be affected. Holding one king
        // with four twos and a joker left, four wild draws can be made in 5 ways; one of them is
        // the four twos, so 4 remain.
        if (s.deckWilds > 0 && s.heldWilds + s.deckWilds >= 4 && w >= 4 - s.heldWilds) {
            if (hasWildRanks && !jokerHeld) {
                for (const int wr : rules.payTable.wildRanks) {
                    if (wr == -1) break;
                    r += WaysRank(work, 4, wr);
                }
            }
            if (rules.payTable.jokers >= 4) r += Choose(s.deckWilds, w);
        }
        return r;
    };
    // The draws are all wild cards. The loop below covers the mixed draws, and the natural ones
    // were counted above, so the three cases do not overlap.
    if (draws > 0 && draws <= s.deckWilds && s.heldWilds + draws <= maxWilds) {
        if (suitedLine && draws == 1 && s.heldWilds == 0) e.accum.oneWildSuitedSets[column] += 1;
        const int x = Choose(s.deckWilds, draws) - removals(draws);
        result += x;
        breakdown[std::clamp(s.heldWilds + draws, 0, 4)] += x;
    }
    for (int j = 1; j <= draws - 1; ++j) {
        const int w = draws - j;
        if (w > s.deckWilds || s.heldWilds + w > maxWilds) continue;
        const int naturals = Choose(useful, j);
        if (suitedLine && w == 1 && s.heldWilds == 0) e.accum.oneWildSuitedSets[column] += naturals;
        const int x = naturals * Choose(s.deckWilds, w) - naturals * removals(w);
        result += x;
        breakdown[std::clamp(s.heldWilds + w, 0, 4)] += x;
    }
    return result;
}

// Straights over five given ranks, where -1 marks a place filled by a wild card, less those of one
// suit. With one such place, wildWays = 4 and four untouched ranks of four cards, 4 x 256 = 1024
// less 4 x 4 = 16 gives 1008.
int StraightWays(const HandStatsWork& work, int r0, int r1, int r2, int r3, int r4, int wildSlots,
                 int wildWays) {
    const HandStats& s = work.handStats;
    if (s.heldWilds > wildSlots) return 0;
    const int ranks[5] = {r0, r1, r2, r3, r4};
    int product = wildWays;
    for (const int r : ranks) product *= WaysRank(work, 1, r);
    const bool nothingNatural = s.drawCount == 5 || s.heldCount == s.heldWilds;
    for (int su = 1; su <= 4; ++su) {
        // Held natural cards allow at most their own suit; with none held all four suits are taken
        // off.
        if (!nothingNatural && (s.flushPossible == 0 || su != s.flushSuit)) continue;
        int p = wildWays;
        for (const int r : ranks) p *= WaysRankSuit(work, 1, r, su);
        product -= p;
    }
    return product;
}

// A line number outside the table counts as 0. The call also changes the totals in work, so each
// line should be counted once per hold, in table order.
int CountLine(const Rules& rules, HandStatsWork& work, int line) {
    if (line < 0 || line >= static_cast<int>(rules.payTable.lines.size())) return 0;
    LineCounter counter(rules, work, line);
    return counter.Count();
}

}  // namespace quintor
