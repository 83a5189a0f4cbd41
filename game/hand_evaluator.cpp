/*
 * Finds the pay table line a hand earns and measures the cards of a partial hold. FindPayLine
 * copies the hand into the work record, lets ComputeHandStats count its pairs, suits and sequence
 * links, saves the result and has MatchLines try the lines in table order. ComputeHoldStats adds
 * the held-by-rank table and the wild card counts for a hold. All of them share one HandStatsWork
 * and overwrite it, so the saved copy must exist before MatchLines runs.
 */
#include "game/hand_evaluator.h"

#include <algorithm>
#include <utility>

#include "game/combinatorics.h"

namespace quintor {

namespace {

// The ace has the low code 1 and would fail the comparison, hence its own test: with minPair 11,
// jacks to kings and aces are high.
bool IsHighRank(int rank, int minPair) {
    return rank >= minPair || rank == kAce;
}

// Row r, column w of the pair-step table read as one run of 35 entries, so that five wild cards
// read the first entry of the next row.
int PairStep(int value, int wilds) {
    // Five wild cards (a joker beside four deuces) are five alike and five of one suit; the
    // table's run of entries would make them a single pair.
    if (wilds >= 5) return 10;
    // One pair (1) with one wild card gives index 6, entry 3, three alike; two pairs (2) with one
    // gives index 11, entry 4, a full house.
    const int index = value * 5 + wilds;
    if (index < 0 || index >= 35) return 0;
    return kPairStepTable[index / 5][index % 5];
}

// Pick 'Em dealt hand: only the pairs the two piles can show are counted.
void PickEmDealtStats(const Rules& rules, HandStatsWork& work, int x) {
    // Positions 0 and 1 are the kept cards, position 2 is the first pile's card and x is the rank
    // the second pile shows.
    HandStats& s = work.handStats;
    const int minPair = rules.payTable.minPair;
    const int r0 = work.cards.rank[0];
    const int r1 = work.cards.rank[1];
    const int r2 = work.cards.rank[2];
    auto pair = [&](int rank) {
        ++s.pairMatches;
        if (IsHighRank(rank, minPair))
            ++s.highPairs;
        else
            ++s.lowPairs;
    };
    if (r0 == r1) pair(r0);
    // The else counts a kept card once even when both piles show its rank, since only one pile can
    // be taken.
    if (r0 == r2)
        pair(r0);
    else if (r0 == x)
        pair(r0);
    if (r1 == r2)
        pair(r1);
    else if (r1 == x)
        pair(r1);
    // A count of 2 means each kept card pairs with a different pile, say 9 and K kept with 9 and K
    // showing. Only one of those pairs can be made, so it becomes 1; three alike count 3 and stay.
    if (s.pairMatches == 2) s.pairMatches = 1;
}

// The list ends at the first -1, or at its last place when full.
bool InRankList(const std::array<int, kRankListPlaces>& list, int rank) {
    for (const int r : list) {
        if (r == -1) return false;
        if (r == rank) return true;
    }
    return false;
}

// The kicker (fifth card) of a four-alike hand must be in the line's Trailer list.
bool KickerTest(HandStatsWork& work, const PayLine& line) {
    if (line.trailer[0] == -1) return true;
    // Sorting puts the odd card at one end: 3 9 9 9 9 or 9 9 9 9 K. This overwrites
    // work.sortedRanks.
    SortRanks(work, work.cards.rank, work.cards.wild);
    const std::array<int, 5>& s = work.sortedRanks;
    int kicker = 0;
    int quad = 0;
    if (s[0] != s[1]) {
        kicker = s[0];
        quad = s[1];
    } else if (s[3] != s[4]) {
        kicker = s[4];
        quad = s[3];
    } else {
        return true;  // no odd card
    }
    return InRankList(line.trailer, kicker) && kicker != quad;
}

bool AcesInOrder(const HandCards& cards, int first) {
    for (int k = 0; k < 4; ++k) {
        const int p = first + k;
        if (cards.rank[p] != kAce || cards.suit[p] != kSpades + k) return false;
    }
    return true;
}

// The rank-type test of one line against the current hand statistics.
bool LineFits(HandStatsWork& work, const PayLine& line) {
    const HandStats& s = work.handStats;
    const HandCards& cards = work.cards;
    if (line.wildsOk == 0 && s.wildCards != 0) return false;
    switch (line.rank) {
        case kFourAcesBonus: {
            if (AcesInOrder(cards, 0)) return true;
            const bool spadeAceFirst = cards.rank[0] == kAce && cards.suit[0] == kSpades;
            // The aces may fill the last four places only when the first card is not itself the
            // ace of spades.
            return !spadeAceFirst && AcesInOrder(cards, 1);
        }
        case kAllRedBlack:
            return s.redCards == 5 || s.blackCards == 5;
        case kFiveOfAKindOneWild:
            return s.wildCards == 1 && s.pairMatches == 10;
        case kFiveWilds:
        case kFourWilds: {
            // The number of wild cards must match exactly; a listed rank must then account for
            // that many cards by itself, and the kicker must pass as well.
            if (s.wildCards != line.wildsNeeded) return false;
            if (line.bonusQuads[0] == -1) return true;
            for (const int r : line.bonusQuads) {
                if (r == -1) break;
                int count = 0;
                for (int p = 0; p < 5; ++p) count += cards.rank[p] == r;
                if (count == line.wildsNeeded) return KickerTest(work, line);
            }
            return false;
        }
        default:
            break;
    }
    if (line.pairMatches != 0) {
        if (s.pairMatches != line.pairMatches) return false;
        if (s.pairMatches >= 6 && line.bonusQuads[0] != -1) {
            // Four alike (6 matches) need four cards of a listed rank and five alike (10) need
            // five. Wild cards count towards each listed rank, so 9 9 9 and a wild card give 4 for
            // a listed 9.
            const int need = line.pairMatches == 6 ? 4 : 5;
            int count = 0;
            for (const int r : line.bonusQuads) {
                if (r == -1) break;
                count = 0;
                for (int p = 0; p < 5; ++p) {
                    count += cards.rank[p] == r || cards.wild[p] != 0;
                }
                if (count >= 4) break;
            }
            if (count < need) return false;
            return KickerTest(work, line);
        }
    }
    // The pair line needs a high pair besides its match count: with minPair 11, a pair of nines
    // stops here.
    if (line.rank == kOnePair && s.highPairs == 0) return false;
    // A zero in the line means the figure is not tested, so a flush line also fits a straight
    // flush. The better hand must therefore stand earlier in the table.
    if (line.straightLinks != 0 && line.straightLinks != s.straightLinks) return false;
    if (line.suitMatches != 0 && line.suitMatches != s.suitMatches) return false;
    if (line.royalCards != 0 && line.royalCards != s.royalCards) return false;
    if (line.wildsOk == 0 && s.wildCards != 0) return false;
    if (line.rank == kFiveCardCharlie) {
        const std::array<int, 5>& r = cards.rank;
        return IsTwentyOne(r[0], r[1], r[2], r[3], r[4]);
    }
    return true;
}

}  // namespace

bool IsTwentyOne(int r0, int r1, int r2, int r3, int r4) {
    const int ranks[5] = {r0, r1, r2, r3, r4};
    int sum = 0;
    bool ace = false;
    for (const int r : ranks) {
        sum += r < 11 ? r : 10;
        ace = ace || r == kAce;
    }
    // Aces were summed as 1; at most one can count 11, since two would make 22. A 2 3 4 A sums to
    // 11 and passes with the extra 10.
    return sum == 21 || (ace && sum + 10 == 21);
}

void SortRanks(HandStatsWork& work, const std::array<int, 5>& ranks,
               const std::array<std::uint8_t, 5>& wildFlags) {
    std::array<int, 5>& s = work.sortedRanks;
    // Empty places (-1) sort first, then wild cards as 0, then the ranks. Later steps find the
    // held cards and the lowest natural card by relying on this order.
    for (int i = 0; i < 5; ++i) s[i] = ranks[i] == -1 ? -1 : (wildFlags[i] != 0 ? 0 : ranks[i]);
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 5; ++j) {
            if (s[j] < s[i]) std::swap(s[i], s[j]);
        }
    }
}

int CollectDistinctRanks(const Rules& rules, const HandStatsWork& work, int start, int mode,
                         int& r1, int& r2, int& r3, int& r4, WildView wilds) {
    int* out[4] = {&r1, &r2, &r3, &r4};
    for (int* r : out) *r = -1;
    const std::array<int, 5>& s = work.sortedRanks;
    int found = 0;
    // Mode 1 copies up to four ranks, repeats included, and returns how many differ from the one
    // before.
    if (mode == 1) {
        int filled = 0;
        int previous = -2;
        for (int i = std::max(start, 0); i < 5 && filled < 4; ++i) {
            if (s[i] == -1) continue;
            *out[filled++] = s[i];
            if (filled == 1 || s[i] != previous) ++found;
            previous = s[i];
        }
        return found;
    }
    // Here each rank is kept once and wild ranks are skipped. The places fill in ascending order;
    // a fifth distinct rank is neither stored nor counted, so the result is at most 4.
    for (int i = std::max(start, 0); i < 5; ++i) {
        const int v = s[i];
        if (v == -1 || IsWildRank(rules, v, wilds)) continue;
        for (int k = 0; k < 4; ++k) {
            if (*out[k] == v) break;
            if (*out[k] == -1) {
                *out[k] = v;
                ++found;
                break;
            }
        }
    }
    return found;
}

void StraightSpan(int r1, int r2, int r3, int r4, int& low, int& high) {
    const int r[4] = {r1, r2, r3, r4};
    low = r1;
    int highIndex = 0;
    for (int i = 3; i >= 1; --i) {
        if (r[i] != -1) {
            highIndex = i;
            break;
        }
    }
    high = r[highIndex];
    if (low != kAce || high <= 9) return;
    // The ace moves to the top only if no rank between it and the highest is below 10: A T Q spans
    // 10 to 14, but A 5 K keeps the ace low.
    for (int i = 1; i < highIndex; ++i) {
        if (r[i] != -1 && r[i] < 10) return;
    }
    high = kAceHigh;
    low = kAceHigh;
    for (int i = 1; i < 4; ++i) {
        if (r[i] != -1 && r[i] != kAce) {
            low = r[i];
            break;
        }
    }
}

void ComputeHandStats(const Rules& rules, HandStatsWork& work, std::optional<HoldMask> held,
                      bool countWilds, WildView wilds, std::optional<int> secondPileRank) {
    const bool useMask = held.has_value();
    HandStats& s = work.handStats;
    {
        // These three counts survive the reset because ComputeHoldStats sets them, not this
        // method.
        const int heldWilds = s.heldWilds;
        const int deckWilds = s.deckWilds;
        const int jokerWild = s.jokerWild;
        s = HandStats{};
        s.heldWilds = heldWilds;
        s.deckWilds = deckWilds;
        s.jokerWild = jokerWild;
    }
    // Copies, because the hold handling blanks ranks and clears wild marks; work.cards must stay
    // as dealt.
    std::array<int, 5> rank = work.cards.rank;
    std::array<std::uint8_t, 5> wild = work.cards.wild;
    const std::array<int, 5>& suit = work.cards.suit;
    const int minPair = rules.payTable.minPair;

    if (useMask) {
        for (int p = 0; p < 5; ++p) {
            if (!held->Holds(p)) {
                rank[p] = -1;
                continue;
            }
            if (wild[p] != 0) {
                if (countWilds) {
                    // A held wild card leaves the rank comparisons but still counts in heldCount,
                    // so pairs and suits describe the natural cards alone.
                    rank[p] = -1;
                    ++s.wildCards;
                } else {
                    wild[p] = 0;
                }
            }
            ++s.heldCount;
        }
        // The wild count is set aside while the loop below runs and comes back at the end.
        s.savedWilds = s.wildCards;
        s.wildCards = 0;
    } else if (secondPileRank.has_value() && rules.variant.pickEmPiles) {
        PickEmDealtStats(rules, work, *secondPileRank);
        return;
    }

    s.flushPossible = 1;
    s.flushSuit = 0;
    int naturalJokers = 0;
    for (int i = 0; i < 5; ++i) {
        if (rank[i] == -1) continue;
        if (s.flushSuit == 0) s.flushSuit = suit[i];
        for (int j = i + 1; j < 5; ++j) {
            if (rank[j] == -1) continue;
            const bool natural = wild[i] == 0 && wild[j] == 0;
            if (rank[i] == rank[j]) {
                // Each equal pair of positions adds one: a pair gives 1, two pairs 2, three alike
                // 3, a full house 3 + 1 = 4, four alike 6 and five alike 10. Suit matches work the
                // same way, so a flush is 10.
                if (natural && rank[i] != 0) ++s.pairMatches;
                if (!IsHighRank(rank[i], minPair))
                    ++s.lowPairs;
                else
                    ++s.highPairs;
            }
            if (natural) {
                if (suit[i] == suit[j]) {
                    ++s.suitMatches;
                } else {
                    // A later card can fill flushSuit again after a clash, so in a hold the suit
                    // means something only while flushPossible is 1.
                    s.flushPossible = 0;
                    s.flushSuit = 0;
                }
            }
        }
        if (rank[i] == kAce) ++s.aces;
        if (rank[i] == kJack) ++s.jacks;
        if (wild[i] == 0 && (rank[i] > 9 || rank[i] == kAce)) ++s.royalCards;
        if (!IsHighRank(rank[i], minPair))
            ++s.lowCards;
        else
            ++s.highCards;
        if (wild[i] != 0) ++s.wildCards;
        if (rank[i] == kJokerRank && wild[i] == 0) ++naturalJokers;
        if (suit[i] == kHearts || suit[i] == kDiamonds) ++s.redCards;
        if (suit[i] == kSpades || suit[i] == kClubs) ++s.blackCards;
    }

    SortRanks(work, rank, wild);
    if (s.flushSuit == 0 || s.heldCount == 0) s.flushPossible = 1;
    s.drawCount = 5 - s.heldCount;
    s.heldNaturals = s.heldCount - s.wildCards;

    if (useMask) {
        std::array<int, 4>& d = s.distinctRanks;
        // Blanked places sort to the front, so the held cards start at 5 - heldCount.
        s.distinctCount =
            CollectDistinctRanks(rules, work, 5 - s.heldCount, 2, d[0], d[1], d[2], d[3], wilds);
        StraightSpan(d[0], d[1], d[2], d[3], s.spanLow, s.spanHigh);
    }
    // A single card has no partner to compare with, so its counts are set to 1 by hand.
    if (s.heldNaturals == 1) {
        s.suitMatches = 1;
        s.straightLinks = 1;
    }

    std::array<int, 5>& sr = work.sortedRanks;
    if (s.pairMatches == 0) {
        // With five natural cards, A T J Q K sorts as 1 10 11 12 13 and is rewritten as 10 11 12
        // 13 14, which gives the four links of a straight.
        if (sr[0] == kAce && sr[4] > 9) {
            for (int i = 0; i < 4; ++i) sr[i] = sr[i + 1];
            sr[4] = kAceHigh;
        }
        const bool endsHere = rules.payTable.usesWilds == 0 && sr[0] != -1 && sr[4] - sr[0] > 4;
        if (!endsHere) {
            // A 0 is a wild card, whose link to an ace the wild cards' part below relies on, or a
            // joker seen naturally (a line that takes no wild card, a table without them), which
            // runs with no rank: a joker below an ace is no straight. The two never meet.
            const int lowest = naturalJokers == 0 ? 0 : 1;
            for (int i = 0; i < 4; ++i) {
                // The lower bound also keeps an empty place (-1) from linking to a 0.
                if (sr[i] >= lowest && sr[i] + 1 == sr[i + 1]) ++s.straightLinks;
            }
        }
    }

    const int w = s.wildCards;
    if (!useMask && rules.payTable.usesWilds != 0 && w > 0) {
        if (w < 5) {
            // The w wild cards fill the first places, so sr[w] is the lowest natural card. An ace
            // below a card over 5 can only run high.
            if (sr[w] == kAce && sr[4] > 5) {
                for (int i = w; i < 4; ++i) sr[i] = sr[i + 1];
                sr[4] = kAceHigh;
            }
            // Each wild card adds two links, capped at 4 below. A T Q K and a wild card have the
            // links 0-1 and 12-13, plus 2 makes 4, and the span 14 - 10 fits. This must precede
            // the pair step, which makes pairMatches nonzero.
            if (sr[4] - sr[w] < 5 && s.pairMatches == 0) s.straightLinks += 2 * w;
        } else {
            s.straightLinks = 4;  // five wild cards run as any five in sequence
        }
        s.straightLinks = std::min(s.straightLinks, 4);
        s.pairMatches = PairStep(s.pairMatches, w);
        s.suitMatches = PairStep(s.suitMatches, w);
        // A wild card pairs with any high card in the hand, so the pair line can be met.
        if (s.highCards > 0 && s.highPairs == 0) s.highPairs = 1;
        s.royalCards += w;
    }

    if (useMask) s.wildCards = s.savedWilds;
}

// Needs deckLeft filled for the current deal beforehand: with one-eyed jacks this method takes the
// wild jacks out of it, so a second call on the same table would not find them.
void ComputeHoldStats(const Rules& rules, HandStatsWork& work, HoldMask hold, bool countWilds,
                      WildView wilds) {
    ComputeHandStats(rules, work, hold, countWilds, wilds);
    work.holdMask = hold;
    HandStats& s = work.handStats;
    RankTable& held = work.heldByRank;
    RankTable& left = work.deckLeft;
    for (auto& row : held) row.fill(0);
    for (int p = 0; p < 5; ++p) {
        if (!hold.Holds(p)) continue;
        const int r = work.cards.rank[p];
        const int su = work.cards.suit[p];
        if (r >= 0 && r < kRankRows) {
            // Column 0 holds the total of a rank and the other columns its suits.
            ++held[r][0];
            if (su > 0 && su < kRankColumns) ++held[r][su];
        }
        // This changes work.cards itself, so a caller that still needs the wild marks must restore
        // them.
        if (!countWilds) work.cards.wild[p] = 0;
    }
    // The ace is entered under both its codes so that sequences can be looked up at either end;
    // the row is copied once the counts are complete.
    for (int c = 0; c < 5; ++c) held[kAceHigh][c] = held[kAce][c];
    s.heldWilds = 0;
    s.deckWilds = 0;
    s.savedWilds = 0;
    s.jokerWild = 0;
    if (countWilds) {
        if (rules.variant.oneEyedJacks) {
            // Only two particular jacks are wild, so they are counted by suit and taken out of the
            // jack rows, leaving the natural jacks there.
            for (const int su : {kSpades, kHearts}) {
                if (left[kJack][su] != 0) {
                    ++s.deckWilds;
                    (su == kSpades ? s.spadeJackWild : s.heartJackWild) = 1;
                    --left[kJack][su];
                    --left[kJack][0];
                }
                if (held[kJack][su] != 0) {
                    ++s.heldWilds;
                    --held[kJack][0];
                    --held[kJack][su];
                }
            }
        } else {
            for (int r = 0; r <= kKing; ++r) {
                if (!IsWildRank(rules, r, wilds)) continue;
                s.deckWilds += left[r][0];
                s.heldWilds += held[r][0];
                if (r == kJokerRank) ++s.jokerWild;
            }
        }
    }
    s.drawCount = 5 - s.heldCount;
    // ComputeHandStats worked this out with the wild count still at 0. A natural card beside one
    // wild card now gives 2 - 1 = 1 and gets the single-card counts.
    s.heldNaturals = s.heldCount - s.wildCards;
    if (s.heldNaturals == 1) {
        s.suitMatches = 1;
        s.straightLinks = 1;
    }
}

// holdMask and deckLeft are not part of the copy, so restoring leaves them as the last calculation
// set them.
void SaveHandStats(HandStatsWork& work) {
    SavedHandStats& b = work.heldStats;
    b.stats = work.handStats;
    b.cards = work.cards;
    b.sortedRanks = work.sortedRanks;
    b.heldByRank = work.heldByRank;
}

void RestoreHandStats(HandStatsWork& work) {
    const SavedHandStats& b = work.heldStats;
    work.handStats = b.stats;
    work.cards = b.cards;
    work.sortedRanks = b.sortedRanks;
    work.heldByRank = b.heldByRank;
}

// Returns the index of the first line that fits, or -1. SaveHandStats must have run on this hand,
// because every natural line ends by restoring that copy.
int MatchLines(const Rules& rules, HandStatsWork& work) {
    const int n = rules.LineCount();
    const bool gameWild = rules.payTable.usesWilds != 0;
    for (int i = 0; i < n; ++i) {
        const PayLine& line = rules.payTable.lines[i];
        // A line made only naturally sees the wild ranks as the cards they are; the record of the
        // whole hand comes back from the saved copy for the next line.
        const bool natural = gameWild && line.wildsOk == 0;
        if (natural) {
            ComputeHoldStats(rules, work, HoldMask::All(), false, WildView::kNatural);
            work.handStats.heldWilds = 0;
        }
        // The test must come before the restore, since it reads the natural figures and the
        // cleared wild marks.
        const bool fits = LineFits(work, line);
        if (natural) RestoreHandStats(work);
        if (fits) return i;
    }
    return -1;
}

int FindPayLine(const Rules& rules, const HandCards& hand, HandStatsWork& work,
                std::optional<int> secondPileRank) {
    work.cards = hand;
    // No mask means the whole hand is counted; in a Pick 'Em game a given second pile rank selects
    // the dealt-hand count instead.
    ComputeHandStats(rules, work, std::nullopt, rules.payTable.usesWilds != 0, WildView::kTable,
                     secondPileRank);
    SaveHandStats(work);
    return MatchLines(rules, work);
}

}  // namespace quintor
