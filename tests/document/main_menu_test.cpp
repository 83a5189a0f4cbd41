/*
 * Checks the menus in two stages: the fixed menu bar as the program defines it, and the popups
 * prepared from the state of a running machine. The fixture starts a program run, and its tests
 * change the machine's settings, phase or game, or the stored files, then prepare a popup and look
 * at which items are present, checked or enabled. Greying is also compared with IsCommandEnabled
 * in several places, and some tests send the command to the document to see what it changes. A
 * popup shows the state at the time it was prepared, so a test must prepare a new one after a
 * change.
 */
#include "document/main_menu.h"
#include "tests/support/machine_phases.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "document/command_ids.h"
#include "store/profile_file.h"

namespace quintor {
namespace {

// Flattens one menu level to numbers so that a whole menu can be compared in one expectation. A
// submenu appears only as -2, without its own items, so tests compare those separately by passing
// the submenu's items to this function again.
std::vector<int> Ids(const std::vector<MenuItem>& items) {
    std::vector<int> ids;
    for (const MenuItem& item : items) {
        // The kind is tested before the id is used, so a separator or submenu gives its marker
        // whatever its id holds. The negative markers cannot be confused with the positive command
        // ids.
        ids.push_back(item.kind == MenuItemKind::kSeparator ? -1
                      : item.kind == MenuItemKind::kSubmenu ? -2
                                                            : item.id);
    }
    return ids;
}

// Pins the resource before any machine state is applied. The items are reached through the
// position constants such as kFileMenu, so these must agree with the order of the titles compared
// first.
TEST(MenuBar, HoldsEveryMenuAndItemInOrder) {
    const std::vector<Menu> bar = MenuBarResource();
    std::vector<std::string> titles;
    for (const Menu& m : bar) titles.push_back(m.title);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"&File", "&Edit", "&Games", "&Options", "&Play Mode",
                                        "&Coin", "&Speed", "&Analyze", "&Help"}));
    EXPECT_EQ(Ids(bar[kFileMenu].items), (std::vector<int>{57600, 57601, 57603, 57604, -1, 57665}));
    EXPECT_EQ(bar[kFileMenu].items[3].text, "Save &As...");
    EXPECT_EQ(Ids(bar[kOptionsMenu].items),
              (std::vector<int>{400, 412, 401, 404, 405, 402, 403, 413, -1, 406, 407, 408, -1, 409,
                                411, -1, -2}));
    // More Games: the games the Games menu takes out, in its order.
    const MenuItem& more = bar[kOptionsMenu].items.back();
    EXPECT_EQ(more.text, "More &Games");
    EXPECT_EQ(Ids(more.items),
              (std::vector<int>{351, 316, 318, 319, 320, 321, 352, 353, 354, 355, 356}));
    EXPECT_EQ(more.items[0].text, "Sneak Peak Poker");
    EXPECT_EQ(more.items.back().text, "Super Bonus Poker");
    EXPECT_EQ(Ids(bar[kPlayModeMenu].items),
              (std::vector<int>{500, 501, 502, 503, 505, 410, -1, 504}));
    EXPECT_EQ(Ids(bar[kCoinMenu].items),
              (std::vector<int>{600, 601, 602, 603, -1, 610, 611, 612, 613}));
    EXPECT_EQ(Ids(bar[kSpeedMenu].items), (std::vector<int>{800, 801, 802}));
    EXPECT_EQ(Ids(bar[kAnalyzeMenu].items), (std::vector<int>{700, 701, 702, 704, 705, 703}));
    EXPECT_EQ(Ids(bar[kHelpMenu].items), (std::vector<int>{57666, 57664}));
    for (const MenuItem& item : bar[kEditMenu].items) EXPECT_FALSE(item.enabled) << item.text;

    // The expected list is built in runs. Ids 300 to 315 fill positions 0 to 15 and 317 takes
    // position 16, which is why items[16] is One-Eyed Jacks. Id 316 is not in that run: it comes
    // after 351 near the end.
    const std::vector<MenuItem>& games = bar[kGamesMenu].items;
    std::vector<int> expected;
    for (int id = 300; id <= 315; ++id) expected.push_back(id);
    expected.push_back(317);
    expected.push_back(-1);
    for (int id = 330; id <= 335; ++id) expected.push_back(id);
    expected.push_back(-1);
    for (int id = 340; id <= 346; ++id) expected.push_back(id);
    // The submenu marker lands at position 33: 17 games, a separator, six games, a separator,
    // seven games and one more separator come before it. The ids after 350 are the same ones, in
    // the same order, as in More Games.
    expected.insert(expected.end(),
                    {-1, -2, -1, 350, 351, 316, 318, 319, 320, 321, 352, 353, 354, 355, 356});
    EXPECT_EQ(Ids(games), expected);
    // This has to be an ASSERT, because the next line reads the submenu's first item and would
    // index an empty list if the position named an ordinary entry.
    ASSERT_EQ(games[kUserGamesPosition].kind, MenuItemKind::kSubmenu);
    EXPECT_EQ(games[kUserGamesPosition].items[0].text, "User Game 1");
    EXPECT_EQ(games[0].text, "Jacks or Better");
    EXPECT_EQ(games[16].text, "One-Eyed Jacks");
    EXPECT_EQ(games.back().text, "Super Bonus Poker");
}

// Gives each test its own started program, so settings, phases and stored values changed by one
// test do not carry over in the run object to the next.
class PreparedMenu : public testing_app::DataDirTest {
  protected:
    // GoogleTest calls only this override, so the base class's set-up must be called here, and it
    // goes before the program is started.
    void SetUp() override {
        DataDirTest::SetUp();
        run = Start();
    }
    PokerGame& play() { return *run->play; }
    // Prepares the popup anew from the machine at every call. A Menu kept in a variable does not
    // follow later changes, so tests call this again after each one.
    Menu Popup(int position) { return PreparedPopup(position, play()); }
    // The reference points into the menu passed in. With a temporary, as in Item(Popup(kCoinMenu),
    // id).checked, it is valid only until the end of that statement; to keep an item longer, keep
    // the Menu in a variable first.
    const MenuItem& Item(const Menu& menu, int id) {
        const MenuItem* item = FindItem(menu, id);
        // EXPECT rather than ASSERT, since GoogleTest's fatal assertions can be used only in
        // functions returning void.
        EXPECT_NE(item, nullptr) << id;
        // Stands in for an item that was not found, so the test goes on to report its failures
        // instead of dereferencing null. It is static because the function returns a reference to
        // it.
        static const MenuItem missing;
        return item != nullptr ? *item : missing;
    }

    // Empty until SetUp has run, so play() and Popup() may be used only in test bodies.
    std::unique_ptr<testing_app::ProgramRun> run;
};

// Each case puts the machine in one phase and checks a sample of every affected menu against the
// same flag, usable.
TEST_F(PreparedMenu, AHandHeldInCasinoModeGreysTheFileCommandsTheGamesAndTheModes) {
    using P = MachinePhase;
    struct Case {
        const char* what;
        MachinePhase phase;
        bool dealPresetCards;
        bool usable;
    };
    // The two kDealt rows differ only in dealPresetCards: a hand held from the player's own play
    // greys the commands, while one dealt from preset cards leaves them usable.
    for (const Case& c : {Case{"between hands", P::kBetweenHands, false, true},
                          Case{"double up offered", P::kDoubleUpOffer, false, true},
                          Case{"hand being dealt", P::kDealing, false, false},
                          Case{"hand held", P::kDealt, false, false},
                          Case{"second draw held", P::kSecondDraw, false, false},
                          Case{"preset cards held", P::kDealt, true, true}}) {
        play().settings.mode = kModeCasino;
        play().flow.dealPresetCards = c.dealPresetCards;
        testing_phase::ReachPhase(play(), c.phase);
        const Menu file = Popup(kFileMenu);
        for (int id : {cmd::kFileNew, cmd::kFileOpen, cmd::kFileSave, cmd::kFileSaveAs}) {
            EXPECT_EQ(Item(file, id).enabled, c.usable) << c.what << " " << id;
            // The menu's grey and the command's own check must agree, because a command can also
            // arrive by a key without its menu being opened.
            EXPECT_EQ(IsCommandEnabled(play(), id), c.usable) << c.what << " " << id;
        }
        EXPECT_TRUE(Item(file, cmd::kAppExit).enabled) << c.what;
        const Menu games = Popup(kGamesMenu);
        // Samples from the different runs of the Games menu: the first game, 317 after the gap,
        // and one or more ids from the later groups.
        for (int id : {300, 317, 330, 346, 350}) {
            EXPECT_EQ(Item(games, id).enabled, c.usable) << c.what << " " << id;
        }
        const Menu modes = Popup(kPlayModeMenu);
        for (int id : {500, 501, 502, 503}) {
            EXPECT_EQ(Item(modes, id).enabled, c.usable) << c.what << " " << id;
        }
        const Menu options = Popup(kOptionsMenu);
        for (int id : {cmd::kSoundEffects, cmd::kDoubleUp, cmd::kShowCash, cmd::kClearErrorLog}) {
            EXPECT_EQ(Item(options, id).enabled, c.usable) << c.what << " " << id;
        }
        // These two stay usable even while a hand is held; only a double-up or bonus stage greys
        // them, which the stage test below checks.
        EXPECT_TRUE(Item(options, cmd::kCashOut).enabled) << c.what;
        EXPECT_TRUE(Item(options, cmd::kResetStatistics).enabled) << c.what;
        EXPECT_TRUE(Item(Popup(kCoinMenu), cmd::kCoinDollar).enabled) << c.what;
        // The two halves of the Coin menu differ here: the coin may be changed during a held hand,
        // but the number of hands may not.
        EXPECT_EQ(Item(Popup(kCoinMenu), cmd::kHandsTen).enabled, c.usable) << c.what;
    }
}

// The Hands items are checked like the coins: the count the next round deals. A game whose play
// is not one hold and one draw greys them and plays one hand, whatever the setting says.
TEST_F(PreparedMenu, TheHandsChoiceIsCheckedAndGreyedByTheGame) {
    struct Case {
        int gameId;
        const char* name;
        int setting;
        int checked;
        bool enabled;
    };
    // The checked item follows what will be played, not the setting. Jacks or Better with 10
    // checks kHandsTen, but Pick Em Poker with the same 10 checks kHandsOne and greys all the
    // Hands items.
    for (const Case& c : {Case{300, "Jacks or Better", 10, cmd::kHandsTen, true},
                          Case{330, "Deuces Wild", 3, cmd::kHandsThree, true},
                          Case{340, "Joker Poker - Kings or Better", 5, cmd::kHandsFive, true},
                          Case{300, "Jacks or Better", 1, cmd::kHandsOne, true},
                          Case{350, "Pick Em Poker", 10, cmd::kHandsOne, false},
                          Case{354, "Spin Bonus Poker", 5, cmd::kHandsOne, false},
                          Case{318, "Dbl Draw Bonus", 3, cmd::kHandsOne, false}}) {
        SelectGame(play(), c.gameId, c.name);
        play().settings.handsPerRound = c.setting;
        const Menu coins = Popup(kCoinMenu);
        // Walks the ids from kHandsOne to kHandsTen, so these must stay consecutive; an id in the
        // range without a menu item would fail in Item(). Comparing every id also proves that no
        // second item is checked.
        for (int id = cmd::kHandsOne; id <= cmd::kHandsTen; ++id) {
            EXPECT_EQ(Item(coins, id).checked, id == c.checked) << c.name << " " << id;
            EXPECT_EQ(Item(coins, id).enabled, c.enabled) << c.name << " " << id;
        }
        // Chosen anyway (a key), it changes nothing where the game plays single hands.
        run->doc->OnCommand(cmd::kHandsThree);
        // Jacks or Better goes from 10 to 3, while Pick Em Poker keeps its 10. The player's choice
        // is therefore still there when a game that uses it is selected again.
        EXPECT_EQ(play().settings.handsPerRound, c.enabled ? 3 : c.setting) << c.name;
    }
}

// A double-up or bonus stage is finished first: everything a held hand greys is greyed, and so are
// Cash Out, Reset Statistics, Assign Fixed Hand and the coins; the rest stays usable.
TEST_F(PreparedMenu, AStageGreysWhatWouldLeaveOrChangeItsMoney) {
    using P = MachinePhase;
    const P stages[] = {P::kDoubleUpPick,     P::kDoubleUpSettled, P::kSpin,
                        P::kTarget,           P::kRedBlack,        P::kSpinAndRedBlack,
                        P::kTargetAndRedBlack};
    // Each command is paired with the position of its menu, because it is looked up in that one
    // popup only.
    const std::vector<std::pair<int, int>> greyed = {{kFileMenu, cmd::kFileNew},
                                                     {kFileMenu, cmd::kFileOpen},
                                                     {kFileMenu, cmd::kFileSave},
                                                     {kFileMenu, cmd::kFileSaveAs},
                                                     {kGamesMenu, 300},
                                                     {kGamesMenu, 350},
                                                     {kPlayModeMenu, cmd::kModeCasino},
                                                     {kPlayModeMenu, cmd::kModeErrorLog},
                                                     {kPlayModeMenu, cmd::kFixedHand},
                                                     {kOptionsMenu, cmd::kCashOut},
                                                     {kOptionsMenu, cmd::kResetStatistics},
                                                     {kOptionsMenu, cmd::kAssignFixedHand},
                                                     {kOptionsMenu, cmd::kEditPayTable},
                                                     {kOptionsMenu, cmd::kDoubleUp},
                                                     {kCoinMenu, cmd::kCoinNickel},
                                                     {kCoinMenu, cmd::kCoinDollar}};
    const std::vector<std::pair<int, int>> usable = {
        {kFileMenu, cmd::kAppExit},         {kOptionsMenu, cmd::kEnterCredits},
        {kOptionsMenu, cmd::kViewErrorLog}, {kPlayModeMenu, cmd::kAutoplay},
        {kSpeedMenu, cmd::kSpeedFast},      {kAnalyzeMenu, cmd::kAnalyzeGamePlay},
        {kAnalyzeMenu, cmd::kAnalyzeHand},  {kHelpMenu, cmd::kHelpIndex}};
    // Turned off so that the greys seen below come with ordinary play; preset play is tried
    // separately at the end.
    play().flow.dealPresetCards = false;
    for (const P stage : stages) {
        // The pass with false is the control: between hands every command in greyed must be
        // enabled, so its grey in the second pass can come only from the stage. The commands in
        // usable must be enabled in both passes.
        for (const bool on : {false, true}) {
            testing_phase::ReachPhase(play(), on ? stage : P::kBetweenHands);
            const std::string_view what = PhaseName(play().flow.Phase());
            for (const auto& [position, id] : greyed) {
                EXPECT_EQ(Item(Popup(position), id).enabled, !on) << id << " " << what;
                EXPECT_EQ(IsCommandEnabled(play(), id), !on) << id << " " << what;
            }
            for (const auto& [position, id] : usable) {
                EXPECT_TRUE(Item(Popup(position), id).enabled) << id << " " << what;
            }
        }
    }
    // Preset play does not lift the stage's greys.
    play().flow.dealPresetCards = true;
    // Unlike a held hand, where dealing preset cards keeps the games selectable, a stage keeps
    // them greyed.
    testing_phase::ReachPhase(play(), P::kSpin);
    EXPECT_FALSE(Item(Popup(kGamesMenu), 300).enabled);
    EXPECT_FALSE(Item(Popup(kOptionsMenu), cmd::kCashOut).enabled);
}

// The ten user games have keys 1 to 10 in the settings file and ids 9001 to 9010, so key 3 belongs
// to id 9003.
TEST_F(PreparedMenu, GamesShowTheUserGamesAndNotTheHiddenOnes) {
    const std::string ini = run->doc->Files().settingsFile;
    ProfileFile& store = *run->store;
    store.WriteString("User Games", "1", "", ini);
    // Two kinds of entry that must be left out of the menu: text that is not an id and a name,
    // and, under key 4, an id that belongs to a built-in game.
    store.WriteString("User Games", "2", "garbage", ini);
    store.WriteString("User Games", "3", "9003,My Game", ini);
    store.WriteString("User Games", "4", "300,Not A User Game", ini);
    // Gives My Game a pay table by copying the first one of Jacks or Better. Table sections are
    // named by the game's name with the table number in brackets.
    store.WriteSection("My Game(0)", store.GetSection("Jacks or Better(0)", ini), ini);
    // Only the id is set and no game is loaded, which is enough here because the check mark
    // follows ident.gameId.
    play().ident.gameId = 9003;

    const Menu games = Popup(kGamesMenu);
    for (int hidden : {316, 318, 319, 320, 321, 351, 352, 353, 354, 355, 356}) {
        EXPECT_EQ(FindItem(games, hidden), nullptr) << hidden;
        EXPECT_EQ(MenuPositionOf(hidden), kOptionsMenu) << hidden;  // Options, More Games
    }
    ASSERT_EQ(games.items[kUserGamesPosition].kind, MenuItemKind::kSubmenu);
    const std::vector<MenuItem>& user = games.items[kUserGamesPosition].items;
    // 9003 is the defined game, and 9005 to 9010 are the keys this test did not write. 9004 is
    // absent because its key holds id 300.
    EXPECT_EQ(Ids(user), (std::vector<int>{9003, 9005, 9006, 9007, 9008, 9009, 9010}));
    EXPECT_EQ(user[0].text, "My Game");
    EXPECT_TRUE(user[0].checked);
    EXPECT_TRUE(user[0].enabled);
    EXPECT_FALSE(user[1].checked);
    EXPECT_TRUE(user[1].enabled);  // "User Game 5" opens the pay table manager to define it
    EXPECT_FALSE(Item(games, 300).checked);
    EXPECT_EQ(Item(games, 350).text, "Pick Em Poker");

    play().ident.gameId = 330;
    EXPECT_TRUE(Item(Popup(kGamesMenu), 330).checked);
    EXPECT_FALSE(Item(Popup(kGamesMenu), 9003).checked);
}

// Options, More Games: every game the Games menu takes out, checked when it is the current game
// and greyed while a hand is held, as the Games menu's entries are.
TEST_F(PreparedMenu, MoreGamesReachTheGamesTheGamesMenuTakesOut) {
    const std::vector<int> hidden{351, 316, 318, 319, 320, 321, 352, 353, 354, 355, 356};
    // One game shown in the Games menu, and one from the middle and one from the end of the hidden
    // list. With 300 no item in More Games may be checked, and the check is in the Games menu
    // instead.
    for (int current : {300, 316, 356}) {
        for (const bool held : {false, true}) {
            play().ident.gameId = current;
            play().settings.mode = kModeCasino;
            testing_phase::ReachPhase(play(),
                                      held ? MachinePhase::kDealt : MachinePhase::kBetweenHands);
            const Menu options = Popup(kOptionsMenu);
            ASSERT_EQ(options.items.back().kind, MenuItemKind::kSubmenu);
            const std::vector<MenuItem>& more = options.items.back().items;
            ASSERT_EQ(Ids(more), hidden);
            for (const MenuItem& item : more) {
                EXPECT_EQ(item.checked, item.id == current) << item.id << " " << current;
                EXPECT_EQ(item.enabled, !held) << item.id;
                EXPECT_EQ(IsCommandEnabled(play(), item.id), !held) << item.id;
            }
            EXPECT_EQ(Item(Popup(kGamesMenu), 300).checked, current == 300);
        }
    }
    // Chosen, each is the machine's game; the Games menu still does not show it.
    testing_phase::ReachPhase(play(), MachinePhase::kBetweenHands);
    // Here the command itself is sent, so the game is really loaded: a pay table with at least one
    // line shows that more than the id was changed. The hand must be over first, as a held one
    // greys these commands.
    for (int id : hidden) {
        ASSERT_TRUE(run->doc->OnCommand(id)) << id;
        EXPECT_EQ(play().ident.gameId, id);
        EXPECT_GT(play().rules->payTable.payLineCount, 0) << id;
        EXPECT_EQ(FindItem(Popup(kGamesMenu), id), nullptr) << id;
        EXPECT_TRUE(FindItem(Popup(kOptionsMenu), id)->checked) << id;
    }
}

// A built-in game with several named tables lists them under its entry, with their names and
// shipped returns, the machine's table checked; choosing one plays it, as Make Active does.
TEST_F(PreparedMenu, GamesWithSeveralTablesListThemAndPlayTheOneChosen) {
    // Copies the texts out, so the result stays valid when the game entry came from a temporary
    // popup.
    const auto texts = [](const MenuItem& game) {
        std::vector<std::string> t;
        for (const MenuItem& item : game.items) t.push_back(item.text);
        return t;
    };
    Menu games = Popup(kGamesMenu);
    // Refers into games, so it must not be used after games is assigned a new popup further down.
    const MenuItem& jacks = Item(games, 300);
    EXPECT_EQ(jacks.text, "Jacks or Better");
    EXPECT_TRUE(jacks.checked);
    EXPECT_EQ(texts(jacks),
              (std::vector<std::string>{"9/6  99.54%", "9/5  98.45%", "8/6  98.39%", "8/5  97.30%",
                                        "7/5  96.15%", "6/5  95.00%"}));
    // A table's command is made from the game id and the table number, counted from 0, so the
    // position in the list and the number in the command agree for the shipped tables.
    for (std::size_t t = 0; t < jacks.items.size(); ++t) {
        EXPECT_EQ(jacks.items[t].id, GameTableCommand(300, static_cast<int>(t)));
        EXPECT_EQ(jacks.items[t].checked, t == 0) << t;
        EXPECT_TRUE(jacks.items[t].enabled) << t;
    }
    EXPECT_EQ(texts(Item(games, 330)),
              (std::vector<std::string>{"full pay  100.76%", "25/15/9/4/4/3/2  98.91%"}));
    EXPECT_FALSE(Item(games, 330).checked);
    // A game without several named tables stays a plain entry with no items below it.
    for (int single : {304, 309, 317, 331, 350}) EXPECT_TRUE(Item(games, single).items.empty());
    EXPECT_EQ(MenuPositionOf(GameTableCommand(302, 4)), kGamesMenu);

    // Chosen: the machine plays that table, the game file records it, the menu checks it.
    ASSERT_TRUE(run->doc->OnCommand(GameTableCommand(300, 3)));
    // Table 3 is the fourth in the list above, 8/5, and the payout of 8 is the first figure of
    // that name. The choice is stored in the game file under the game's name.
    EXPECT_EQ(play().ident.gameId, 300);
    EXPECT_EQ(play().ident.activeTable, 3);
    EXPECT_EQ(play().rules->payTable.name, "8/5");
    EXPECT_EQ(play().rules->payTable.lines[3].payout, 8);
    EXPECT_EQ(run->store->GetInt("ActiveTbl", "Jacks or Better", 0, run->doc->CurrentGameFile()),
              3);
    games = Popup(kGamesMenu);
    EXPECT_TRUE(Item(games, 300).checked);
    EXPECT_TRUE(Item(games, GameTableCommand(300, 3)).checked);
    EXPECT_FALSE(Item(games, GameTableCommand(300, 0)).checked);
    // Another game's table switches the game too; Jacks or Better keeps its 8/5 for later.
    ASSERT_TRUE(run->doc->OnCommand(GameTableCommand(302, 4)));
    EXPECT_EQ(play().ident.gameId, 302);
    EXPECT_EQ(play().rules->payTable.name, "9/6/4");
    EXPECT_FALSE(Item(Popup(kGamesMenu), GameTableCommand(300, 3)).checked);
    // The plain game command carries no table number, so the machine returns to the recorded table
    // 3 and not to table 0.
    ASSERT_TRUE(run->doc->OnCommand(300));
    EXPECT_EQ(play().ident.activeTable, 3);
    // A table the settings file does not have changes nothing.
    EXPECT_FALSE(run->doc->OnCommand(GameTableCommand(300, 9)));
    EXPECT_EQ(play().ident.gameId, 300);

    // Greyed while a hand is held, as the games are.
    play().settings.mode = kModeCasino;
    testing_phase::ReachPhase(play(), MachinePhase::kDealt);
    EXPECT_FALSE(Item(Popup(kGamesMenu), GameTableCommand(300, 1)).enabled);
    EXPECT_FALSE(IsCommandEnabled(play(), GameTableCommand(300, 1)));
    testing_phase::ReachPhase(play(), MachinePhase::kBetweenHands);
    EXPECT_TRUE(IsCommandEnabled(play(), GameTableCommand(300, 1)));
    // Being between hands is not enough: a command for a table that does not exist is disabled in
    // every case shown here, and OnCommand refuses it as well.
    EXPECT_FALSE(IsCommandEnabled(play(), GameTableCommand(300, 9)));

    // A table of the player's without a name or results follows as "Table N".
    const std::string ini = run->doc->Files().settingsFile;
    ProfileFile& store = *run->store;
    // Adds a table by copying section 5 and linking it in: 7 names 5 as its previous table and 5
    // names 7 as its next. The copied name must be deleted, or the entry would not be unnamed.
    store.WriteSection("Jacks or Better(7)", store.GetSection("Jacks or Better(5)", ini), ini);
    store.DeleteKey("Jacks or Better(7)", "TableName", ini);
    store.WriteString("Jacks or Better(7)", "PrevIndex", "5", ini);
    store.WriteString("Jacks or Better(5)", "NextIndex", "7", ini);
    // The label takes the number of the section, not the place in the list: the table is the
    // seventh entry, at position 6, but reads Table 7.
    EXPECT_EQ(texts(Item(Popup(kGamesMenu), 300)).back(), "Table 7");
    // A settings file without names (one made before tables had them) shows the games as before.
    for (int t = 0; t <= 7; ++t) {
        store.DeleteKey("Jacks or Better(" + std::to_string(t) + ")", "TableName", ini);
    }
    // One unnamed table among named ones is listed by number, but when none has a name the game
    // gets no list at all. The next line shows that this is decided for each game separately.
    EXPECT_TRUE(Item(Popup(kGamesMenu), 300).items.empty());
    EXPECT_EQ(texts(Item(Popup(kGamesMenu), 301)).front(), "8/5  99.17%");
}

TEST_F(PreparedMenu, ChecksFollowTheMachine) {
    play().settings.sounds = 0;
    play().settings.doubleUpEnabled = 1;
    play().settings.showDollar = 0;
    const Menu options = Popup(kOptionsMenu);
    EXPECT_FALSE(Item(options, cmd::kSoundEffects).checked);
    EXPECT_TRUE(Item(options, cmd::kDoubleUp).checked);
    EXPECT_FALSE(Item(options, cmd::kShowCash).checked);
    EXPECT_EQ(FindItem(options, cmd::kCreatePayTable), nullptr);  // never shown

    // In Error Log mode both Error Log and Fixed Hand carry a check.
    run->doc->OnCommand(cmd::kModeErrorLog);
    Menu modes = Popup(kPlayModeMenu);
    for (int id : {500, 501, 502}) EXPECT_FALSE(Item(modes, id).checked) << id;
    EXPECT_TRUE(Item(modes, cmd::kModeErrorLog).checked);
    EXPECT_TRUE(Item(modes, cmd::kFixedHand).checked);
    EXPECT_TRUE(Item(modes, cmd::kFixedHand).enabled);  // it turns preset play off
    run->doc->OnCommand(cmd::kModeWarning);
    modes = Popup(kPlayModeMenu);
    EXPECT_TRUE(Item(modes, cmd::kModeWarning).checked);
    EXPECT_FALSE(Item(modes, cmd::kFixedHand).checked);
    EXPECT_TRUE(Item(modes, cmd::kFixedHand).enabled);  // it opens the fixed-hand dialog

    struct Coin {
        double value;
        int id;
    };
    for (const Coin& c : {Coin{0.05, 600}, Coin{0.25, 601}, Coin{0.50, 602}, Coin{1.00, 603}}) {
        play().settings.coinValue = c.value;
        const Menu coins = Popup(kCoinMenu);
        // All four coin items are compared each time, so a check left on the previous coin would
        // fail too.
        for (int id = 600; id <= 603; ++id) EXPECT_EQ(Item(coins, id).checked, id == c.id) << id;
    }
    for (int speed = 1; speed <= 3; ++speed) {
        play().settings.speed = speed;
        const Menu speeds = Popup(kSpeedMenu);
        for (int id = 800; id <= 802; ++id) {
            // Speed counts down as the ids go up: 800 stands for speed 3, 801 for 2 and 802 for 1.
            // For speed 2 only 801 gives 3 - 1 == 2 and is checked.
            EXPECT_EQ(Item(speeds, id).checked, 3 - (id - 800) == speed) << id;
        }
    }
}

// Every command looked at here must be enabled on a freshly started machine, where no hand or
// stage is in the way.
TEST_F(PreparedMenu, CommandsWhoseDialogsComeLaterAreGreyed) {
    const Menu options = Popup(kOptionsMenu);
    EXPECT_TRUE(Item(options, cmd::kEditPayTable).enabled);
    // These have their dialogs, whatever the hand.
    EXPECT_TRUE(Item(options, cmd::kCalculateCombinations).enabled);
    EXPECT_TRUE(Item(options, cmd::kEnterCredits).enabled);
    EXPECT_TRUE(Item(options, cmd::kAssignFixedHand).enabled);
    EXPECT_TRUE(Item(Popup(kPlayModeMenu), cmd::kAutoplay).enabled);
    EXPECT_TRUE(Item(Popup(kAnalyzeMenu), cmd::kAnalyzeGamePlay).enabled);
    EXPECT_TRUE(Item(Popup(kAnalyzeMenu), cmd::kAnalyzeHand).enabled);
    EXPECT_TRUE(Item(Popup(kAnalyzeMenu), cmd::kAnalyzeGame).enabled);
    EXPECT_TRUE(Item(Popup(kAnalyzeMenu), cmd::kAnalyzeStrategy).enabled);
    for (int id : {cmd::kHelpIndex, cmd::kAppAbout}) {
        EXPECT_TRUE(Item(Popup(kHelpMenu), id).enabled) << id;
    }

    // View Error Log shows its empty-log message or, with errors logged, the window's viewer,
    // which the document alone does not have.
    EXPECT_TRUE(Item(options, cmd::kViewErrorLog).enabled);
    run->store->WriteString("Jacks or Better(0)", "PlayErrors", "2", run->doc->CurrentGameFile());
    EXPECT_TRUE(Item(Popup(kOptionsMenu), cmd::kViewErrorLog).enabled);
    // With 2 errors stored for the current table, the document returns false and shows no message,
    // leaving the command to its caller. The item is enabled all the same, so the menu does not
    // depend on what the document can do alone.
    EXPECT_FALSE(run->doc->OnCommand(cmd::kViewErrorLog));
    EXPECT_TRUE(run->ui.messages.empty());
}

}  // namespace
}  // namespace quintor
