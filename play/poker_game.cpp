/*
 * Sets a machine up for a game and table, and carries hands to the hold engines and their answers
 * back. Both SelectGame forms set the identity and end in LoadGame, which replaces the rules,
 * rebuilds the deck from them, clears the session's counts and then reads the table's records.
 * HoldInputOf and TakeHoldChoice are the two ends of a hold analysis: one copies the hand out, the
 * other books the result.
 */
#include "play/poker_game.h"

#include <string>
#include <utility>

#include "play/record_codec.h"
#include "play/skill_rows.h"

namespace quintor {

namespace {

std::string StatsSectionOf(const GameIdentity& ident) {
    return ident.gameName + "(" + std::to_string(ident.activeTable) + ")";
}

}  // namespace

void ReadLineWins(PokerGame& game) {
    game.stats.lineWins.fill(0);
    game.stats.lineSessionWins.fill(0);
    if (game.files.gameFile.empty()) return;
    ReadRecords(game, LineWinRows(game));
}

void LoadGame(PokerGame& game) {
    game.ident.statsSection = StatsSectionOf(game.ident);
    PhaseReset(game);
    game.cards.lineMatched = false;
    game.cards.dealtPayLine = -1;
    game.cards.finalPayLine = -1;

    PayTable table;
    table.Load(PayTableSource{game.files.store, game.files.settingsFile, game.files.gameFile},
               game.ident.gameName, game.ident.activeTable);
    game.rules =
        MakeRules(game.ident.gameId, game.ident.gameName, game.ident.activeTable, std::move(table));
    // Without a store no meter is read below, so the former table's meter would otherwise stay on
    // for this one.
    game.progressive = ProgressiveState{};
    game.stats.lineSessionWins.fill(0);

    game.deck.clock = game.files.clock;
    game.deck.Bind(game.rules->Deck());
    game.deck.Build(game.rules->payTable.jokers);

    game.stats.session = Counters{};
    game.stats.sessionCreditsEntered = 0;
    game.stats.bonusWon = 0;

    game.skill = SkillRecords{};
    game.drill = DrillSchedule{};
    if (game.files.store != nullptr) {
        ReadRecords(game, StatisticsRows(game));
        ReadRecords(game, SkillRows(game));
    } else {
        game.stats.game = Counters{};
        game.stats.lineWins.fill(0);
        game.stats.countedCoinCents = 0;
        // The preset draws take cards 5 to 9, clear of the preset hand's 0 to 4.
        for (int i = 0; i < 5; ++i) {
            game.cards.setCards[i] = i;
            game.cards.setDraws[i] = 5 + i;
        }
    }
    if (game.files.store != nullptr) ReadRecords(game, ProgressiveRows(game));
    // Needs the new rules, the meter just read and the coin, so it comes after all of them.
    SyncRulesToMeter(game);
    StartSkillSession(game.skill, game.files.clock->NowSeconds());
    game.errorLog.replayError = 0;
    game.cards.dealtHand = game.cards.setCards;
}

void SelectGame(PokerGame& game, int id, const std::string& name) {
    game.ident.gameName = name;
    game.ident.activeTable = 0;
    ReadRecord(game, ActiveTableRow(game));
    SelectGame(game, id, name, game.ident.activeTable);
}

void SelectGame(PokerGame& game, int id, const std::string& name, int table) {
    game.ident.gameId = id;
    game.ident.gameName = name;
    game.ident.activeTable = table;
    LoadGame(game);
}

int TakeRandomCard(PokerGame& game, int c0, int c1, int c2, int c3, int c4, int x) {
    return game.deck.TakeRandomCard(c0, c1, c2, c3, c4, x);
}

// Takes the faces, not the deck indices, so they must already match the cards in hand.
HoldInput HoldInputOf(const PokerGame& game, bool placed) {
    const HandState& c = game.cards;
    HoldInput input;
    input.hand = c.faces;
    input.draw = c.drawFaces;
    input.bet = game.settings.bet;
    input.coinValue = game.settings.coinValue;
    input.placed = placed;
    return input;
}

void TakeHoldChoice(PokerGame& game, bool handIsSet, const HoldChoice& choice) {
    // Reset before the choice is booked, because a known line may set it again below. A patLine of
    // 0 is a match, -1 is none; when the line is not known, lineMatched keeps its earlier value.
    if (handIsSet) game.cards.dealtPayLine = -1;
    game.cards.bestHold = choice.bestHold;
    if (choice.patLineKnown) {
        game.cards.lineMatched = choice.patLine >= 0;
        if (game.flow.HandOver()) game.cards.dealtPayLine = choice.patLine;
    }
}

}  // namespace quintor
