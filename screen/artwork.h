#pragma once

// The machine's pictures, drawn by our own code with QPainter the first time they are needed and
// kept as pixmaps: card faces and backs in three sizes, suit symbols, face pictures, the five
// buttons in three sizes and two looks, the green cloth, coin signs, the target and the 5 Card
// Charlie cartoon.

#include <QPixmap>
#include <map>
#include <tuple>

#include "screen/screen_layout.h"

namespace quintor {

// kPick: the double-up stage's buttons under the player's four cards.
enum class ButtonKind { kHoldCancel, kDeal, kBet1, kMaxBet, kDblUp, kPick };

// Pixel sizes of each size class.
int CardWidth(CardSize size);
int CardHeight(CardSize size);
int ButtonWidth(ButtonSize size);
int ButtonHeight(ButtonSize size);

class Artwork {
  public:
    // The 20 x 19 cloth tile of the window background.
    const QPixmap& Cloth();
    // A card with nothing on it yet; onCard is the variant that lies on another card.
    const QPixmap& BlankFace(CardSize size, bool onCard);
    // The joker: jester picture and "JOKER".
    const QPixmap& JokerFace(CardSize size);
    const QPixmap& Back(CardSize size, bool onCard);
    // Suit 1 spades, 2 hearts, 3 clubs, 4 diamonds, 5 stars (half red, half black); pixels is 20,
    // 30, 40, 60 or 80 (any size is drawn, those are the ones the cards use).
    const QPixmap& SuitSymbol(int suit, int pixels);
    // Rank 11 jack, 12 queen, 13 king, 1 ace (a shield with crossed swords); pixels 35, 50 or 70.
    const QPixmap& FacePicture(int rank, int pixels);
    const QPixmap& Button(ButtonKind kind, ButtonSize size, bool pressed);
    // The denomination sign for a coin value in dollars: 5¢, 25¢, 50¢, otherwise $1.
    const QPixmap& CoinSign(double coinValue);
    const QPixmap& Target();   // 50 x 50
    const QPixmap& Charlie();  // 100 x 100

  private:
    std::map<std::tuple<int, int, int>, QPixmap> cache_;
    template <typename Paint>
    const QPixmap& Cached(int kind, int a, int b, int w, int h, Paint paint);
};

}  // namespace quintor
