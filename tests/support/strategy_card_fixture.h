#pragma once

// A small strategy card for Jacks or Better made by hand: five rules and made-up figures. It is
// not what the generator makes (it plays far from best); it is what the dialogs and the
// play-error check are tested with, without the seconds a real card takes to make.

#include "strategy/strategy_card.h"

namespace quintor::testing_support {

// High pair (J-A), 4 to a flush, low pair, 2 high cards, discard everything; with flushFirst the
// first two change places. Every tier holds the same rules; the full list has two exceptions.
StrategyCard SmallJacksCard(bool flushFirst = false);

// A small card for Pick 'Em Poker made the same way: high pair (9-A) + 1 kicker, 3 to a flush,
// either pile.
StrategyCard SmallPickEmCard();

}  // namespace quintor::testing_support
