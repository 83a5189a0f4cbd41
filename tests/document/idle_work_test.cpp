#include "document/idle_work.h"
#include "tests/support/machine_phases.h"

#include <gtest/gtest.h>

#include <string>

#include "app_fixture.h"
#include "store/profile_file.h"

namespace quintor {
namespace {

using IdleWorkTest = testing_app::DataDirTest;

TEST_F(IdleWorkTest, TakesUpTo101StepsAndShufflesOncePerStepUnlessAHandIsBeingDealt) {
    auto run = Start();
    PokerGame& play = *run->play;
    IdleWork idle(*run->playMachine, *run->store);
    const int before = play.deck.shuffleCount;
    int steps = 0;
    for (int count = 0; idle.OnIdle(count); ++count) ++steps;
    EXPECT_EQ(steps, 101);  // counts 0..100 ask for more, 101 ends the wait
    EXPECT_EQ(play.deck.shuffleCount - before, 102);

    // A hand being dealt or held, and double up, wait for the shuffle; so does preset play.
    struct Case {
        MachinePhase phase;
        bool dealPresetCards;
    };
    for (const Case& c :
         {Case{MachinePhase::kDealing, false}, Case{MachinePhase::kDealt, false},
          Case{MachinePhase::kDoubleUpPick, false}, Case{MachinePhase::kBetweenHands, true}}) {
        testing_phase::ReachPhase(play, c.phase);
        play.flow.dealPresetCards = c.dealPresetCards;
        const auto order = play.deck.order;
        const int count = play.deck.shuffleCount;
        idle.OnIdle(0);
        EXPECT_EQ(play.deck.shuffleCount, count);
        EXPECT_EQ(play.deck.order, order);
    }
    play.flow.dealPresetCards = false;
    for (const MachinePhase phase : {MachinePhase::kDoubleUpOffer, MachinePhase::kSpin}) {
        testing_phase::ReachPhase(play, phase);
        const int count = play.deck.shuffleCount;
        idle.OnIdle(0);
        EXPECT_EQ(play.deck.shuffleCount, count + 1) << PhaseName(phase);
    }
}

TEST_F(IdleWorkTest, WritesTheStoreBackAndTellsAFailedWriteOnce) {
    auto run = Start();
    ProfileFile& store = *run->store;
    IdleWork idle(*run->playMachine, store);
    const std::string game = run->doc->CurrentGameFile();
    store.WriteString("main", "Credits", "321", game);
    ASSERT_TRUE(store.IsDirty());
    idle.OnIdle(0);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(ProfileFile().GetInt("main", "Credits", 0, game), 321);
    std::string file;
    EXPECT_FALSE(idle.TakeWriteFailure(file));

    // While a hand is held (its hold check may have logged an error) nothing is written back: the
    // hand's end writes it all.
    testing_phase::ReachPhase(*run->play, MachinePhase::kDealt);
    store.WriteString("main", "Credits", "322", game);
    idle.OnIdle(0);
    idle.WriteBack();
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(ProfileFile().GetInt("main", "Credits", 0, game), 321);
    testing_phase::ReachPhase(*run->play, MachinePhase::kBetweenHands);
    idle.OnIdle(0);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(ProfileFile().GetInt("main", "Credits", 0, game), 322);

    // A file whose temporary file cannot be made: every write-back fails, the player hears once.
    const std::string stuck = InDir(std::string(246, 'w') + ".qgm");
    dir.File(std::string(246, 'w') + ".qgm", "[main]\nCredits=1\n");
    store.WriteString("main", "Credits", "2", stuck);
    for (int count = 0; count < 5; ++count) idle.OnIdle(count);
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(idle.TakeWriteFailure(file));
    EXPECT_EQ(file, stuck);
    idle.OnIdle(0);
    EXPECT_FALSE(idle.TakeWriteFailure(file));

    // Leaving the stuck file drops its change: that loss is part of the failure already told.
    store.WriteString("main", "Credits", "3", game);
    idle.OnIdle(0);
    EXPECT_FALSE(idle.TakeWriteFailure(file));
    EXPECT_FALSE(store.IsDirty());
    // Once writing works again a later failure is told again.
    store.WriteString("main", "Credits", "5", game);
    idle.OnIdle(0);
    store.WriteString("main", "Credits", "4", stuck);
    idle.OnIdle(0);
    EXPECT_TRUE(idle.TakeWriteFailure(file));
    EXPECT_EQ(file, stuck);
}

// A change to a file that cannot be loaded never reaches the disk: the idle work tells it once,
// naming the file, and does not try again at every step.
TEST_F(IdleWorkTest, AChangeToAFileThatIsNotThereIsToldOnce) {
    auto run = Start();
    ProfileFile& store = *run->store;
    IdleWork idle(*run->playMachine, store);
    const std::string gone = InDir("gone.qgm");
    EXPECT_EQ(store.WriteInt("main", "Credits", 7, gone), 0);
    for (int count = 0; count < 5; ++count) idle.OnIdle(count);
    std::string file;
    EXPECT_TRUE(idle.TakeWriteFailure(file));
    EXPECT_EQ(file, gone);
    EXPECT_FALSE(store.IsDirty());
    for (int count = 0; count < 5; ++count) idle.OnIdle(count);
    EXPECT_FALSE(idle.TakeWriteFailure(file));
    EXPECT_FALSE(testing_app::FileExists(gone));
}

}  // namespace
}  // namespace quintor
