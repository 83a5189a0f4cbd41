#include "cards/card.h"

namespace quintor {

const char* RankChar(int rank) {
    // Index is the rank code; 14 is the ace counted high.
    static constexpr const char* kRankText[] = {"W", "A", "2", "3", "4", "5", "6", "7",
                                                "8", "9", "T", "J", "Q", "K", "A"};
    if (rank < 0 || rank > kAceHigh) return "?";
    return kRankText[rank];
}

}  // namespace quintor
