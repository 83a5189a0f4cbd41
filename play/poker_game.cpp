#include "play/poker_game.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "play/game_settings.h"
#include "store/profile_file.h"

namespace quintor {

namespace {

std::string StatsSectionOf(const GameIdentity& ident) {
    return ident.gameName + "(" + std::to_string(ident.activeTable) + ")";
}

// A stored card index is used only when it names a card of this deck, or -1 (a random card).
int CheckedCardIndex(int value, int deckSize, int fallback) {
    return value >= -1 && value < deckSize ? value : fallback;
}

// A stored counter is used only when it is a count a machine can reach; the limit leaves every
// later addition far from overflowing. Anything else reads as no count.
long CheckedCount(long value) {
    return value >= 0 && value <= kMaxStoredCount ? value : 0;
}

double FiniteOr(double value, double fallback) {
    return std::isfinite(value) ? value : fallback;
}

void ReadGameCounters(PokerGame& game) {
    ProfileFile& store = *game.files.store;
    const std::string& file = game.files.gameFile;
    const std::string& section = game.ident.statsSection;
    Counters& c = game.stats.game;
    const auto count = [&](const char* key) {
        return CheckedCount(store.GetLong(section, key, 0, file));
    };
    c.creditsPlayed = count("CreditsPlayed");
    c.creditsWon = count("CreditsWon");
    c.handsPlayed = count("HandsPlayed");
    c.handsWon = count("HandsWon");
    c.dblUpCredits = count("DblUpCredits");
    c.bonusCredits = count("BonusCredits");
    c.dblUpCreditsLost = count("DblUpCreditsLost");
    c.dblUpTrys = count("DblUpTrys");
    c.dblUpsLost = count("DblUpsLost");
    c.dblUpsTied = count("DblUpsTied");
    c.bonusTrys = count("BonusTrys");
    c.playErrors = count("PlayErrors");
    game.stats.countedCoinCents = CoinCentsOf(store.GetDouble(section, "StatsCoin", 0.0, file));
    game.stats.bestER = FiniteOr(store.GetDouble(section, "BestER", 0.0, file), 0.0);
    game.stats.errCost = FiniteOr(store.GetDouble(section, "ErrCost", 0.0, file), 0.0);

    const int nextError = store.GetInt(section, "NextError", 0, file);
    game.errorLog.nextError =
        nextError >= 0 && nextError < game.errorLog.errorLogSize ? nextError : 0;

    const int deckSize = game.deck.Size();
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i);
        game.cards.setCards[i] =
            CheckedCardIndex(store.GetInt(section, "SetCard" + n, i, file), deckSize, i);
        game.cards.setDraws[i] =
            CheckedCardIndex(store.GetInt(section, "SetDraw" + n, 5 + i, file), deckSize, 5 + i);
    }
}

}  // namespace

void ReadLineWins(PokerGame& game) {
    game.stats.lineWins.fill(0);
    game.stats.lineSessionWins.fill(0);
    if (game.files.store == nullptr || game.files.gameFile.empty()) return;
    ProfileFile& store = *game.files.store;
    // Kept by line as loaded, the way the statistics are saved, so that a refused line does not
    // move the counters of the lines after it.
    const int lines = game.rules->payTable.payLineCount;
    for (int i = 0; i < lines && i < kMaxPayLines; ++i) {
        const std::string won =
            store.GetString(game.ident.statsSection, "Payline" + std::to_string(i) + "Won", "0", 32,
                            game.files.gameFile);
        game.stats.lineWins[i] = CheckedCount(std::strtol(won.c_str(), nullptr, 10));
    }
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
    ReadLineWins(game);

    game.deck.clock = game.files.clock;
    game.deck.Bind(game.rules->Deck());
    game.deck.Build(game.rules->payTable.jokers);

    game.stats.session = Counters{};
    game.stats.sessionCreditsEntered = 0;
    game.stats.bonusWon = 0;

    if (game.files.store != nullptr) {
        ReadGameCounters(game);
    } else {
        game.stats.game = Counters{};
        game.stats.countedCoinCents = 0;
        for (int i = 0; i < 5; ++i) {
            game.cards.setCards[i] = i;
            game.cards.setDraws[i] = 5 + i;
        }
    }
    game.errorLog.replayError = 0;
    game.cards.dealtHand = game.cards.setCards;
}

void SelectGame(PokerGame& game, int id, const std::string& name) {
    int table = 0;
    if (game.files.store != nullptr) {
        table = game.files.store->GetInt("ActiveTbl", name, 0, game.files.gameFile);
        if (table < 0) table = 0;
    }
    SelectGame(game, id, name, table);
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

HoldInput HoldInputOf(const PokerGame& game, bool placed) {
    const HandState& c = game.cards;
    HoldInput input;
    input.hand = DealtCardsOf(c);
    input.draw = DrawCardsOf(c);
    input.bet = game.settings.bet;
    input.coinValue = game.settings.coinValue;
    input.placed = placed;
    return input;
}

void TakeHoldChoice(PokerGame& game, bool handIsSet, const HoldChoice& choice) {
    if (handIsSet) game.cards.dealtPayLine = -1;
    game.cards.bestHold = static_cast<std::uint8_t>(choice.bestHold.Bits());
    if (choice.patLineKnown) {
        game.cards.lineMatched = choice.patLine >= 0;
        if (game.flow.HandOver()) game.cards.dealtPayLine = choice.patLine;
    }
}

}  // namespace quintor
