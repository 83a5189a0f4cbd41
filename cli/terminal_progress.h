#pragma once

// What the long commands (analyze-game, autoplay) share: a percentage rewritten in place on a
// terminal, and Ctrl-C turned into a cancel of the run instead of the end of the process, so
// that the hands done so far are still written and printed.

#include <atomic>
#include <csignal>
#include <ostream>
#include <string>

#include "analysis/progress_sink.h"

namespace quintor::cli {

// "Analyzing game...42%" rewritten in place on a terminal; nothing elsewhere.
class TerminalLine {
  public:
    TerminalLine(std::ostream& out, bool terminal) : out_(out), terminal_(terminal) {}
    void Show(const std::string& text);
    // Ends the progress line, when one was shown.
    void Finish();

  private:
    std::ostream& out_;
    bool terminal_;
    bool shown_ = false;
};

// A long command's progress shown on its TerminalLine (the percentage is in the text).
class TerminalProgress final : public ProgressSink {
  public:
    explicit TerminalProgress(TerminalLine& line) : line_(line) {}
    void Show(const std::string& text, int) override { line_.Show(text); }

  private:
    TerminalLine& line_;
};

// While it lives, Ctrl-C sets `cancelled`; the previous handler comes back afterwards.
class InterruptScope {
  public:
    explicit InterruptScope(std::atomic<bool>& cancelled);
    ~InterruptScope();
    InterruptScope(const InterruptScope&) = delete;
    InterruptScope& operator=(const InterruptScope&) = delete;

  private:
    void (*previous_)(int) = SIG_DFL;
};

// The exit status of a run stopped by Ctrl-C, as a shell reports a process ended by SIGINT.
inline constexpr int kCancelledStatus = 130;

}  // namespace quintor::cli
