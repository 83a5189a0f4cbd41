#pragma once

// The machine's step that pays a hand: finds its pay line with the evaluator and books the result.

#include "play/poker_game.h"

namespace quintor {

// The payout in credits of the first pay line the hand makes, 0 if none; the evaluator works in
// game.eval. With no hand held (a fresh deal, and always on the analysis game) it records
// cards.dealtPayLine only; otherwise it records cards.finalPayLine and counts the hand into the
// statistics, credits and line win counters (not when flow.dealPresetCards is set, except a
// losing hand's handsPlayed). Sets cards.lineMatched, charlie21, charlie21Dealt, finalWin.
int MatchPayLine(PokerGame& game);

}  // namespace quintor
