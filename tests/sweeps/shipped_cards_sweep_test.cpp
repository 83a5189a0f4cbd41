// The shipped strategy cards ("Strategy Cards.114", written by scripts/make-strategy-cards.sh) are
// what the generator makes today: a table of each kind of game (a short pay table, the bonus
// family, deuces and joker wild, double draw, Pick 'Em, one-eyed jacks, a second table), made
// afresh, gives the same section byte for byte, and every built-in game the rules can describe
// has its first table in the file. Making all of them takes minutes; the script does that.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/game_catalogue.h"
#include "game_analysis/strategy_cache.h"
#include "game_analysis/strategy_generator.h"
#include "tests/game_analysis/strategy_cards_fixture.h"

namespace quintor {
namespace {

using testing_support::ReadFile;
using testing_support::StrategyCards;

const std::string kShipped = QUINTOR_SOURCE_DIR "/resources/Strategy Cards.114";

// "Name(3)" of each section, in file order.
std::vector<std::string> SectionsOf(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            names.push_back(line.substr(1, line.size() - 2));
        }
    }
    return names;
}

TEST_F(StrategyCards, ShippedCardsAreWhatTheGeneratorMakes) {
    const std::vector<std::string> sections = SectionsOf(ReadFile(kShipped));
    ASSERT_FALSE(sections.empty());
    std::set<std::string> shipped(sections.begin(), sections.end());
    const char* const kinds[] = {
        "Jacks or Better(4)", "Double Double Bonus Poker(0)",
        "Deuces Wild(0)",     "Joker Poker - Kings or Better(0)",
        "Dbl Draw Bonus(0)",  "Pick Em Poker(0)",
        "One-Eyed Jacks(0)",  "Bonus Poker Deluxe(1)",
    };
    for (const std::string section : kinds) {
        ASSERT_EQ(shipped.count(section), 1u) << section;
        SCOPED_TRACE(section);
        const std::size_t open = section.rfind('(');
        ASSERT_NE(open, std::string::npos);
        const std::string name = section.substr(0, open);
        const int table = std::stoi(section.substr(open + 1));
        PokerGame game;
        Load(game, name);
        SelectGame(game, game.ident.gameId, name, table);
        game.settings.bet = 5;
        game.settings.coinValue = 0.25;
        SilentProgress quiet;
        const StrategyCard card = GenerateStrategyCard(AnalysisInputOf(game), table, quiet, {0});
        ASSERT_EQ(card.status, CardStatus::kReady) << card.reason;
        ASSERT_TRUE(SaveCachedCard(AnalysisInputOf(game), table, card));
        // A section keeps the blank line before the next one; the file's last has none.
        const auto text = [&](const std::string& file) {
            std::string t = store_.GetSection(section, file);
            while (!t.empty() && t.back() == '\n') t.pop_back();
            return t;
        };
        EXPECT_EQ(text(StrategyCacheFile(AnalysisInputOf(game))), text(kShipped));
    }
    for (const BuiltInGame& g : kBuiltInGames) {
        if (g.menuOnly) continue;  // no name to load it by
        PokerGame game;
        Load(game, g.name);
        std::string why;
        if (!StrategySupported(AnalysisInputOf(game), why)) continue;
        EXPECT_EQ(shipped.count(std::string(g.name) + "(0)"), 1u) << g.name;
    }
}

}  // namespace
}  // namespace quintor
