// Error Log mode retiring an entry held right often enough: the replay goes past it, the log keeps
// it, and the count beside it reads as 0 where it is missing, damaged or another entry's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "machine_fixture.h"
#include "play/error_log_text.h"
#include "play/hand_sequence.h"
#include "play/play_check.h"
#include "play/play_sequence.h"
#include "play/record_codec.h"

namespace quintor {
namespace {

class Verdicts final : public HandDriver {
  public:
    void ErrorLogEmpty() override { empty = true; }
    void PresetHandJudged(bool right) override { verdicts.push_back(right); }
    bool empty = false;
    std::vector<bool> verdicts;
};

// Answers the Best Play Error dialog: true draws the wrong hold anyway, false takes it back.
class Answers final : public Prompter {
  public:
    bool AskYesNo(std::string_view) override {
        ++asked;
        return drawAnyway;
    }
    bool drawAnyway = true;
    int asked = 0;
};

// Three logged errors; each entry's first dealt card tells it apart (deck indices 1, 2, 3).
const char* const kEntries[] = {
    "1,14,4,20,33,5,6,7,8,9,24,0,0.4000,0.3000",
    "2,15,27,40,10,11,12,13,16,17,31,0,0.5000,0.2000",
    "3,16,29,42,21,22,23,24,25,26,1,0,0.5000,0.2000",
};

class ErrorRetire : public testing_play::MachineTest {
  protected:
    void SetUpLog(int retireAfter) {
        Load(300, "Jacks or Better", 100, kModeErrorLog);
        game.flow.dealPresetCards = true;
        // The count the replay follows is the one loaded from the game file.
        store.WriteInt("main", "RetireErrors", retireAfter, game.files.gameFile);
        ReadRecord(game, RetireErrorsRow());
        ASSERT_EQ(game.errorLog.retireAfter, retireAfter);
        for (int slot = 0; slot < 3; ++slot) {
            store.WriteString(game.ident.statsSection.c_str(), ErrorLogKey(slot).c_str(),
                              kEntries[slot], game.files.gameFile);
        }
    }
    // Deals the next replay and holds it right when `right(slot)`, wrong otherwise; returns the
    // slot replayed, -1 when nothing was dealt.
    template <class Right>
    int PlayOne(Right right) {
        if (!DealPresetHand(game, answers, driver)) return -1;
        const int slot = game.cards.hand[0] - 1;
        const int best = game.cards.bestHold.Bits();
        const int mask = right(slot) ? best : (best == 0 ? 31 : 0);
        for (int i = 0; i < 5; ++i) game.cards.held[i] = (mask & HoldBit(i)) != 0 ? 1 : 0;
        EXPECT_TRUE(DealPresetHand(game, answers, driver));
        EXPECT_EQ(driver.verdicts.back(), right(slot));
        return slot;
    }

    Answers answers;
    Verdicts driver;
};

// Only entry 0 is held right: once held right `retireAfter` times it is left out, the others
// still come round, the place counts only the entries still replayed, and the log keeps entry 0.
TEST_F(ErrorRetire, TheReplaySkipsAnEntryHeldRightOftenEnoughAndTheLogKeepsIt) {
    struct Case {
        int retireAfter;
        std::vector<int> slots;  // replayed, in order
    };
    const Case cases[] = {
        {3, {0, 1, 2, 0, 1, 2, 0, 1, 2, 1, 2, 1}},
        {1, {0, 1, 2, 1, 2, 1, 2, 1, 2, 1, 2, 1}},
        {0, {0, 1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.retireAfter);
        SetUpLog(c.retireAfter);
        std::vector<int> slots;
        for (std::size_t k = 0; k < c.slots.size(); ++k) {
            slots.push_back(PlayOne([](int slot) { return slot == 0; }));
        }
        EXPECT_EQ(slots, c.slots);
        EXPECT_EQ(ReadErrorRight(game, 0), c.retireAfter == 0 ? 4 : c.retireAfter);
        EXPECT_EQ(ReadErrorRight(game, 1), 0);
        EXPECT_EQ(ErrorEntryRetired(game, 0), c.retireAfter > 0);
        EXPECT_TRUE(HasErrorLogEntry(game, 0));
        EXPECT_EQ(ErrorLogEntries(game), 3);
        ASSERT_TRUE(ErrorLogHandReady(game));
        const ErrorLogPlace place = ErrorLogReplayPlace(game);
        EXPECT_EQ(place.replayed, c.retireAfter > 0 ? 2 : 3);
        EXPECT_EQ(place.entry, c.retireAfter > 0 ? 2 : 1);  // entry 2 is due (or entry 0)
        // Due past the entries (as after a shorter log was loaded): the first still replayed.
        game.errorLog.replayError = 7;
        EXPECT_EQ(ErrorLogReplayPlace(game).entry, 1);
        ASSERT_TRUE(ErrorLogHandReady(game));
        EXPECT_EQ(game.errorLog.replayError, c.retireAfter > 0 ? 1 : 0);
        EXPECT_FALSE(driver.empty);
    }
}

// Every entry retired: nothing is dealt. A right hold made only after the dialog took a wrong
// one back does not count.
TEST_F(ErrorRetire, AllRetiredDealsNothingAndOnlyAFirstHoldCounts) {
    SetUpLog(1);
    answers.drawAnyway = false;
    ASSERT_TRUE(DealPresetHand(game, answers, driver));
    const int best = game.cards.bestHold.Bits();
    const int wrong = best == 0 ? 31 : 0;
    for (int i = 0; i < 5; ++i) game.cards.held[i] = (wrong & HoldBit(i)) != 0 ? 1 : 0;
    EXPECT_FALSE(DealPresetHand(game, answers, driver));  // taken back
    EXPECT_EQ(answers.asked, 1);
    for (int i = 0; i < 5; ++i) game.cards.held[i] = (best & HoldBit(i)) != 0 ? 1 : 0;
    ASSERT_TRUE(DealPresetHand(game, answers, driver));
    EXPECT_TRUE(driver.verdicts.back());
    EXPECT_EQ(ReadErrorRight(game, 0), 0);

    for (int k = 0; k < 3; ++k) PlayOne([](int) { return true; });
    EXPECT_TRUE(ErrorEntryRetired(game, 0));
    EXPECT_TRUE(ErrorEntryRetired(game, 1));
    EXPECT_TRUE(ErrorEntryRetired(game, 2));
    EXPECT_EQ(PlayOne([](int) { return true; }), -1);
    EXPECT_TRUE(driver.empty);
    EXPECT_EQ(ErrorLogReplayPlace(game).replayed, 0);
}

// Files from before the count have none; a damaged count, or one of other dealt cards (left by a
// program that moved the entries without it), reads as 0. A new entry in a slot starts at 0, and
// a count moves with its entry when the full log drops its oldest.
TEST_F(ErrorRetire, MissingOrDamagedCountsReadAsZeroAndCountsFollowTheirEntries) {
    SetUpLog(3);
    struct Case {
        const char* text;  // nullptr: no key
        int count;
    };
    const Case cases[] = {
        {nullptr, 0},
        {"1.14.4.20.33|2", 2},
        {"2.15.27.40.10|2", 0},
        {"1.14.4.20.33|", 0},
        {"1.14.4.20.33|two", 0},
        {"1.14.4.20.33|-4", 0},
        {"1.14.4.20.33|2|1", 0},
        {"1.14.4.20.33|99999999999999999999", 0},
        {"1.14.4.20.33", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text == nullptr ? "<none>" : c.text);
        store.WriteString(game.ident.statsSection.c_str(), ErrorRightKey(0).c_str(), c.text,
                          game.files.gameFile);
        EXPECT_EQ(ReadErrorRight(game, 0), c.count);
        CountErrorHeldRight(game, 0);
        EXPECT_EQ(ReadErrorRight(game, 0), c.count + 1);
    }
    // A damaged entry has no count, and none is written for it.
    store.WriteString(game.ident.statsSection.c_str(), ErrorLogKey(2).c_str(), "3,16,x",
                      game.files.gameFile);
    CountErrorHeldRight(game, 2);
    EXPECT_EQ(ReadErrorRight(game, 2), 0);
    EXPECT_FALSE(ErrorEntryRetired(game, 2));

    // A full log drops entry 0: entry 1 and its count move to slot 0, the new entry has none.
    store.WriteString(game.ident.statsSection.c_str(), ErrorLogKey(2).c_str(), kEntries[2],
                      game.files.gameFile);
    game.errorLog.errorLogSize = 3;
    game.errorLog.nextError = 2;
    CountErrorHeldRight(game, 1);
    CountErrorHeldRight(game, 1);
    CountErrorHeldRight(game, 2);
    AppendErrorLogEntry(game, "4,17,30,43,34,35,36,37,38,39,24,0,0.5000,0.2000");
    EXPECT_EQ(ReadErrorLogText(game, 0), kEntries[1]);
    EXPECT_EQ(ReadErrorRight(game, 0), 2);
    EXPECT_EQ(ReadErrorRight(game, 1), 1);
    EXPECT_EQ(ReadErrorRight(game, 2), 0);
}

}  // namespace
}  // namespace quintor
