#pragma once

// The small card images of the dialogs that show cards (hand analysis, fixed hand): a rank image
// (the rank's letters, black for spades and clubs, red for hearts and diamonds, "JOK" for a joker)
// and a suit icon. A blank image stands for no card.

#include <QPixmap>

namespace quintor {

// Rank 1..13 ("A", "2".."10", "J", "Q", "K") of suit 1..5, or the joker (rank 0).
QPixmap RankImage(int rank, int suit, QSize size);
// Suit 1 spades, 2 hearts, 3 clubs, 4 diamonds, 5 stars; 0 (a joker) is blank.
QPixmap SuitImage(int suit, QSize size);
QPixmap BlankImage(QSize size);

}  // namespace quintor
