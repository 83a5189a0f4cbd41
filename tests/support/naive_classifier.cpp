#include "naive_classifier.h"

#include <algorithm>
#include <cstdint>

#include "game/hand_rank.h"

namespace quintor::testing_support {

namespace {

// Whether a card is wild in this game: only when the table uses wild cards, and then the jokers,
// the cards of the table's wild ranks, and in One-Eyed Jacks the jacks of spades and hearts.
bool IsWild(const Rules& rules, int rank, int suit) {
    if (rules.payTable.usesWilds == 0) return false;
    if (rank == kJokerRank) return true;
    if (rules.variant.oneEyedJacks && rank == kJack && (suit == kSpades || suit == kHearts)) {
        return true;
    }
    for (const int r : rules.payTable.wildRanks) {
        if (r == -1) break;
        if (r == rank) return true;
    }
    return false;
}

// What five cards with no wild card among them make. A joker that is not wild is a dead card: it
// has no rank to pair or to run with.
struct Made {
    std::array<int, 14> count{};  // cards by rank 1..13
    bool flush = false;
    bool straight = false;
    bool tenToAce = false;  // a straight from the ten to the ace
};

Made Describe(const std::array<int, 5>& ranks, bool flush) {
    Made m;
    for (const int r : ranks) {
        if (r >= 1 && r <= 13) ++m.count[r];
    }
    m.flush = flush;
    int distinct = 0;
    int low = 14;
    int high = 0;
    for (int r = 1; r <= 13; ++r) {
        if (m.count[r] == 0) continue;
        ++distinct;
        low = std::min(low, r);
        high = std::max(high, r);
    }
    if (distinct == 5) {
        const bool aceToFive = high - low == 4;  // also covers A-2-3-4-5
        m.tenToAce = m.count[kAce] == 1 && m.count[10] == 1 && m.count[kJack] == 1 &&
                     m.count[kQueen] == 1 && m.count[kKing] == 1;
        m.straight = aceToFive || m.tenToAce;
    }
    return m;
}

// How many ranks have exactly n cards, and the lowest of them (0 when none).
int RanksWith(const Made& m, int n) {
    int k = 0;
    for (int r = 1; r <= 13; ++r) k += m.count[r] == n;
    return k;
}
int RankWith(const Made& m, int n) {
    for (int r = 1; r <= 13; ++r) {
        if (m.count[r] == n) return r;
    }
    return 0;
}

// The of-a-kind hands from the best down; what the wild cards make is the best of them they can.
enum Kind : int {
    kNoKind,
    kOnePairKind,
    kTwoPairKind,
    kTripsKind,
    kFullHouseKind,
    kFourKind,
    kFiveKind
};

Kind KindOf(const Made& m) {
    if (RanksWith(m, 5) == 1) return kFiveKind;
    if (RanksWith(m, 4) == 1) return kFourKind;
    if (RanksWith(m, 3) == 1) return RanksWith(m, 2) == 1 ? kFullHouseKind : kTripsKind;
    if (RanksWith(m, 2) == 2) return kTwoPairKind;
    if (RanksWith(m, 2) == 1) return kOnePairKind;
    return kNoKind;
}

// The of-a-kind hand a line pays, kNoKind for the lines of straights and flushes.
Kind KindOfLine(int rank) {
    switch (rank) {
        case kFiveOfAKind:
        case kBonusFiveOfAKind:
        case kFiveOfAKindOneWild:
            return kFiveKind;
        case kFourOfAKind:
        case kBonusFourOfAKind:
            return kFourKind;
        case kFullHouse:
            return kFullHouseKind;
        case kThreeOfAKind:
            return kTripsKind;
        case kTwoPair:
            return kTwoPairKind;
        case kOnePair:
            return kOnePairKind;
        default:
            return kNoKind;
    }
}

// A list of ranks ends at the first -1; an empty list allows every rank.
bool Allows(const std::array<int, kRankListPlaces>& list, int rank) {
    if (list[0] == -1) return true;
    for (const int r : list) {
        if (r == -1) return false;
        if (r == rank) return true;
    }
    return false;
}

// The tests of the lines whose hands the wild cards can make by standing for other cards.
bool MakesHand(const PayLine& line, const Made& m, int minPair) {
    switch (line.rank) {
        case kRoyalFlush:
        case kWildRoyalFlush:
            return m.flush && m.tenToAce;
        case kStraightFlush:
            return m.flush && m.straight;
        case kFiveOfAKind:
        case kBonusFiveOfAKind:
        case kFiveOfAKindOneWild: {
            const int five = RankWith(m, 5);
            return five != 0 && Allows(line.bonusQuads, five);
        }
        case kFourOfAKind:
        case kBonusFourOfAKind: {
            const int four = RankWith(m, 4);
            return four != 0 && Allows(line.bonusQuads, four) &&
                   Allows(line.trailer, RankWith(m, 1));
        }
        case kFullHouse:
            return KindOf(m) == kFullHouseKind;
        case kFlush:
            return m.flush;
        case kStraight:
            return m.straight;
        case kThreeOfAKind:
            return KindOf(m) == kTripsKind;
        case kTwoPair:
            return KindOf(m) == kTwoPairKind;
        case kOnePair: {
            if (KindOf(m) != kOnePairKind) return false;
            const int pair = RankWith(m, 2);
            return pair == kAce || pair >= minPair;
        }
        default:
            return false;
    }
}

bool IsTwentyOne(const std::array<int, 5>& ranks) {
    int total = 0;
    bool ace = false;
    for (const int r : ranks) {
        total += std::min(r, 10);  // jacks, queens and kings count ten, a joker nothing
        ace = ace || r == kAce;
    }
    return total == 21 || (ace && total + 10 == 21);
}

// The lines read from the cards as they are, whatever the wild cards could stand for.
bool MakesByTheCards(const PayLine& line, const std::array<int, 5>& ranks,
                     const std::array<int, 5>& suits, int wilds) {
    switch (line.rank) {
        case kFiveWilds:
        case kFourWilds: {
            const int need = line.rank == kFiveWilds ? 5 : 4;
            if (wilds != need) return false;
            if (line.bonusQuads[0] == -1) return true;
            // Listed ranks: that many cards of one listed rank (the four deuces), and the fifth
            // card a kicker the line allows.
            for (const int r : line.bonusQuads) {
                if (r == -1) break;
                int of = 0;
                int other = 0;
                for (int p = 0; p < 5; ++p) {
                    if (ranks[p] == r)
                        ++of;
                    else
                        other = ranks[p];
                }
                if (of == need) return need == 5 || Allows(line.trailer, other);
            }
            return false;
        }
        case kFourAcesBonus: {
            // The aces of spades, hearts, clubs and diamonds in this order, from the first or the
            // second position on.
            auto inOrder = [&](int first) {
                for (int k = 0; k < 4; ++k) {
                    if (ranks[first + k] != kAce || suits[first + k] != kSpades + k) return false;
                }
                return true;
            };
            return inOrder(0) || inOrder(1);
        }
        case kAllRedBlack: {
            int red = 0;
            int black = 0;
            for (const int s : suits) {
                red += s == kHearts || s == kDiamonds;
                black += s == kSpades || s == kClubs;
            }
            return red == 5 || black == 5;
        }
        case kFiveCardCharlie:
            return IsTwentyOne(ranks);
        default:
            return false;
    }
}

bool ReadByTheCards(int rank) {
    return rank == kFiveWilds || rank == kFourWilds || rank == kFourAcesBonus ||
           rank == kAllRedBlack || rank == kFiveCardCharlie;
}

// All five cards of one suit (a card without a suit, a dead joker, spoils it).
bool OneSuit(const std::array<int, 5>& suits) {
    for (const int s : suits) {
        if (s < kSpades || s != suits[0]) return false;
    }
    return true;
}

}  // namespace

int NaivePayLine(const Rules& rules, const std::array<int, 5>& ranks,
                 const std::array<int, 5>& suits) {
    const PayTable& table = rules.payTable;
    const int lines =
        std::min({table.payLineCount, static_cast<int>(table.lines.size()), kMaxPayLines});
    const int minPair = table.minPair;

    std::array<bool, 5> wild{};
    int wilds = 0;
    for (int p = 0; p < 5; ++p) {
        wild[p] = IsWild(rules, ranks[p], suits[p]);
        wilds += wild[p];
    }
    // Lines that take no wild card see every card as what it is; a joker is then a dead card.
    const Made asDealt = Describe(ranks, OneSuit(suits));

    // The natural cards, and whether they share one suit: a wild card's suit matters only for a
    // flush, which needs all five of one suit, so every wild card takes the natural cards' suit.
    std::array<int, 5> natural{};
    int naturals = 0;
    bool suited = true;
    int suit = 0;
    for (int p = 0; p < 5; ++p) {
        if (wild[p]) continue;
        natural[naturals++] = ranks[p];
        if (suits[p] < kSpades || (suit != 0 && suits[p] != suit)) suited = false;
        suit = suits[p];
    }

    // The lines that do not depend on what the wild cards stand for are decided once.
    enum class Fit : std::uint8_t { kNo, kYes, kByStandIns };
    std::array<Fit, kMaxPayLines> fit{};
    for (int i = 0; i < lines; ++i) {
        const PayLine& line = table.lines[i];
        const bool wildsPlay = line.wildsOk != 0 && wilds > 0;
        if (ReadByTheCards(line.rank)) {
            fit[i] = MakesByTheCards(line, ranks, suits, line.wildsOk != 0 ? wilds : 0) ? Fit::kYes
                                                                                        : Fit::kNo;
        } else if (line.rank == kFiveOfAKindOneWild) {
            fit[i] = wildsPlay && wilds == 1 ? Fit::kByStandIns : Fit::kNo;
        } else if (!wildsPlay) {
            fit[i] = MakesHand(line, asDealt, minPair) ? Fit::kYes : Fit::kNo;
        } else {
            fit[i] = Fit::kByStandIns;
        }
    }

    // Every rank each wild card can stand for; wild cards are alike, so the ranks they stand for
    // are taken in ascending order (each set of ranks once). `visit` gets what each set makes and
    // returns false to stop.
    auto everyStandIn = [&](auto&& visit) {
        std::array<int, 5> standIn{};
        standIn.fill(1);
        for (;;) {
            std::array<int, 5> hand = natural;
            for (int k = 0; k < wilds; ++k) hand[naturals + k] = standIn[k];
            if (!visit(Describe(hand, suited))) return;
            int k = wilds - 1;
            while (k >= 0 && standIn[k] == 13) --k;
            if (k < 0) return;
            ++standIn[k];
            for (int j = k + 1; j < wilds; ++j) standIn[j] = standIn[k];
        }
    };
    // Wild cards make the best of-a-kind hand they can: three of a kind and a wild card are four
    // of a kind, never three of a kind again. Straights and flushes are made whenever some set of
    // stand-ins makes them.
    Kind bestKind = kNoKind;
    everyStandIn([&](const Made& made) {
        bestKind = std::max(bestKind, KindOf(made));
        return true;
    });

    int best = -1;
    everyStandIn([&](const Made& made) {
        const Kind kind = KindOf(made);
        const int upTo = best < 0 ? lines : best;
        for (int i = 0; i < upTo; ++i) {
            if (fit[i] == Fit::kNo) continue;
            if (fit[i] == Fit::kByStandIns) {
                const PayLine& line = table.lines[i];
                const Kind lineKind = KindOfLine(line.rank);
                if (lineKind != kNoKind && (kind != bestKind || lineKind != bestKind)) continue;
                if (!MakesHand(line, made, minPair)) continue;
            }
            best = i;
            break;
        }
        return best != 0;
    });
    return best;
}

}  // namespace quintor::testing_support
