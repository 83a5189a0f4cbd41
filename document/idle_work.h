#pragma once

// The machine's background work while the program waits for the player: writing the file store
// back when it holds changes, and shuffling the play game's deck. The desktop side runs up to 101
// steps after each input, from a zero-interval timer.

#include <string>

#include "play/machine.h"

namespace quintor {

class ProfileFile;
struct PokerGame;

inline constexpr int kLastIdleStep = 100;  // steps 0..100: at most 101 per wait

class IdleWork {
  public:
    IdleWork(Machine& play, ProfileFile& store)
        : playMachine_(play), play_(play.View()), store_(store) {}

    // One idle step (count counts from 0 after each input): flush the store when dirty; one shuffle
    // pass of the play game's deck unless the machine is busy (dealing, holding a hand, double
    // up: MachineFlow::Busy) or preset cards are dealt; start building the hold tables of a game or
    // table just selected on a worker thread (so that a switch never waits for them and the next
    // deal only while they are not ready). Returns true while another step is wanted (count at most
    // 100).
    bool OnIdle(int count);

    // A hand is being dealt, held or drawn, or a double-up stage runs: the deck is not shuffled
    // then, so a wait's steps would be spent for nothing (the pauses of a hand run the event loop,
    // and with it the idle timer). The caller takes no steps meanwhile, and starts a wait of its
    // own when the hand is over.
    bool HandRunning() const;
    // The store's part of a step: written back when it holds changes and no hand is running (what a
    // hand changes, its hold check's error log entry for one, is written at its end).
    void WriteBack();

    // Set by OnIdle when a write-back has just failed after writing had worked (or at the first
    // failure), a change to a file that could not be loaded included: the caller tells the player
    // once, and again only after a write succeeded. Reading clears it.
    bool TakeWriteFailure(std::string& file);

  private:
    Machine& playMachine_;
    const PokerGame& play_;  // playMachine_.View()
    ProfileFile& store_;
    bool failing_ = false;   // the last write-back failed
    bool toReport_ = false;  // a failure not yet taken by the caller
    std::string failedFile_;
};

}  // namespace quintor
