/*
 * Keeps a progress line on a terminal and routes SIGINT to a cancel flag for the length of a
 * scope.
 */
#include "cli/terminal_progress.h"

namespace quintor::cli {

namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

// The one flag Ctrl-C can reach.
std::atomic<bool>* gInterruptible = nullptr;

// Does no more than a lock-free store, as a signal handler may do very little.
extern "C" void OnInterrupt(int) {
    if (gInterruptible != nullptr) gInterruptible->store(true);
}

}  // namespace

void TerminalLine::Show(const std::string& text) {
    if (!terminal_) return;
    out_ << '\r' << text << std::flush;
    shown_ = true;
}

void TerminalLine::Finish() {
    if (shown_) out_ << '\n' << std::flush;
    shown_ = false;
}

InterruptScope::InterruptScope(std::atomic<bool>& cancelled) {
    // Set before the handler is installed, and cleared only after it is removed.
    gInterruptible = &cancelled;
    previous_ = std::signal(SIGINT, OnInterrupt);
}

InterruptScope::~InterruptScope() {
    // SIG_ERR is no handler to restore, so the default is used then.
    std::signal(SIGINT, previous_ == SIG_ERR ? SIG_DFL : previous_);
    gInterruptible = nullptr;
}

}  // namespace quintor::cli
