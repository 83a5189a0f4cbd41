#pragma once

namespace quintor {

// Game types of a pay table.
enum GameType : int {
    kTypeStandard = 1,
    kTypeFiveAces = 2,
    kTypeOneEyedJacks = 3,
    kTypePickEm = 4,
    kTypeAcesBonus = 5,
    kTypeDoubleDraw = 6,
};

}  // namespace quintor
