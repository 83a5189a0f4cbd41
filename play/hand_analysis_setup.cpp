/*
 * Copies one machine's game and last deal onto a second machine, and decides whether a hand has
 * the cards an analysis needs. The source is only read. PrepareHandAnalysis fills both the hand
 * and the preset cards, so TakeFixedHand can later replace the first from the second.
 */
#include "play/hand_analysis_setup.h"

#include <algorithm>

#include "game/game_catalogue.h"
#include "play/game_names.h"
#include "play/game_settings.h"

namespace quintor {

namespace {

// When the smaller of the two limits is 52, index 51 passes while 52 and -1 count as not assigned.
bool Known(const PokerGame& game, int index) {
    return index >= 0 && index < std::min(game.deck.Size(), kMaxDeckSize);
}

bool Complete(const PokerGame& game, const std::array<int, 5>& hand, int firstDraw) {
    for (const int card : hand) {
        if (!Known(game, card)) return false;
    }
    // Pick 'Em's second pile and Sneak Peak's previewed card are the first replacement card.
    return !game.rules->variant.dealsFirstReplacementCard || Known(game, firstDraw);
}

}  // namespace

void PrepareHandAnalysis(PokerGame& analysis, const PokerGame& source) {
    const std::string name = source.ident.gameName;
    int id = PlayableGameId(analysis, name);
    // Zero means the name gave no identifier here, so the source's own is used.
    if (id == 0) id = source.ident.gameId;
    SelectGame(analysis, id, name, source.ident.activeTable);
    LoadSettings(analysis);
    // Set after LoadSettings, so that the source's current values win over those read from the
    // game file.
    analysis.settings.bet = source.settings.bet;
    analysis.settings.coinValue = source.settings.coinValue;
    // The meter as the machine has it now, which its game file may not hold yet.
    if (source.ident.gameName == analysis.ident.gameName &&
        source.ident.activeTable == analysis.ident.activeTable) {
        analysis.progressive.meter = source.progressive.meter;
    }
    SyncRulesToMeter(analysis);

    HandState& c = analysis.cards;
    c.hand = source.cards.dealtHand;
    c.dealtHand = source.cards.dealtHand;
    c.drawCards = source.cards.setDraws;
    c.setDraws = source.cards.setDraws;
    c.setCards = c.hand;
}

bool HandComplete(const PokerGame& game) {
    return Complete(game, game.cards.hand, game.cards.drawCards[0]);
}

bool TakeFixedHand(PokerGame& analysis) {
    HandState& c = analysis.cards;
    if (!Complete(analysis, c.setCards, c.setDraws[0])) return false;
    c.hand = c.setCards;
    c.drawCards = c.setDraws;
    c.dealtHand = c.hand;
    return true;
}

}  // namespace quintor
