/*
 * Translates between cards and short text in both directions. CardFromText reads a rank and a suit
 * character through RankFromChar and SuitFromChar and looks the pair up in the deck, while
 * HoldPicture and PlayPicture draw a hold as five characters, with an underscore for each empty
 * slot.
 */
#include "strategy/hand_text.h"

#include <cctype>

#include "game/variants.h"

namespace quintor {

int RankFromChar(char c) {
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'A':
            return kAce;
        case 'T':
            return 10;
        case 'J':
            return kJack;
        case 'Q':
            return kQueen;
        case 'K':
            return kKing;
        default:
            break;
    }
    // Ten is read only as T; 0 and 1 are rejected.
    if (c >= '2' && c <= '9') return c - '0';
    return -1;
}

int SuitFromChar(char c) {
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'S':
            return kSpades;
        case 'H':
            return kHearts;
        case 'C':
            return kClubs;
        case 'D':
            return kDiamonds;
        case '$':
            return kStars;
        default:
            return -1;
    }
}

int CardFromText(const Deck& deck, std::string_view text, int jokerNumber) {
    const int n = deck.Size();
    if (text.size() == 1 && std::toupper(static_cast<unsigned char>(text[0])) == 'W') {
        int seen = 0;
        for (int i = 0; i < n; ++i) {
            // The rank test comes first, so seen advances on jokers alone: jokerNumber 0 gives the
            // first joker in deck order, 1 the second.
            if (deck.cards[i].rank == kJokerRank && seen++ == jokerNumber) return i;
        }
        return -1;
    }
    if (text.size() != 2) return -1;
    const int rank = RankFromChar(text[0]);
    const int suit = SuitFromChar(text[1]);
    if (rank < 0 || suit < 0) return -1;
    if (suit == kStars && rank != kAce) return -1;
    return deck.FindCard(rank, suit);
}

std::string HoldPicture(const HandCards& hand, HoldMask hold) {
    std::string picture(5, '_');
    for (int p = 0; p < 5; ++p) {
        if (hold.Holds(p)) picture[p] = RankChar(hand.rank[p])[0];
    }
    return picture;
}

std::string PlayPicture(const HandCards& hand, const HandCards& draw, bool piles, HoldMask hold) {
    if (!piles) return HoldPicture(hand, hold);
    std::string picture(5, '_');
    picture[0] = RankChar(hand.rank[0])[0];
    picture[1] = RankChar(hand.rank[1])[0];
    // Slot 2 stays blank as a gap between the two shared cards and the pile's card. Any hold other
    // than kFirstPile is drawn as the second pile.
    if (hold == pick_em::kFirstPile)
        picture[3] = RankChar(hand.rank[2])[0];
    else
        picture[4] = RankChar(draw.rank[0])[0];
    return picture;
}

}  // namespace quintor
