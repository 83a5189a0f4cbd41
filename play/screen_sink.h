#pragma once

// The machine's screen as the core sees it: what changed and must be shown again. The desktop
// window implements it; the core never draws.

#include <string_view>

namespace quintor {

class ScreenSink {
  public:
    virtual ~ScreenSink() = default;
    // The game or its file changed: show the title again (the game name, with the file name when
    // it is not the default game file).
    virtual void UpdateTitle() = 0;
    // The pay table or game type changed: recompute the screen layout. fullRepaint asks for the
    // whole window (a switch from or to Pick 'Em, whose screen differs), otherwise the machine
    // area.
    virtual void LayoutChanged(bool fullRepaint) = 0;
    // Put the text in the screen's message area ("GAME OVER", "Paid $1.25").
    virtual void ShowMessage(std::string_view text) = 0;
    // Redraw the machine area (cards, holds, lit line, message).
    virtual void Repaint() = 0;
    // Redraw the credit and bet meters.
    virtual void RedrawMeters() = 0;
    // Redraw the coin denomination sign.
    virtual void RedrawCoinSign() = 0;
    // The platform's default alert sound (asked for only when sounds are on).
    virtual void Beep() = 0;
};

// A screen that ignores everything, for headless machines (autoplay, the command-line tool) and a
// document without a window.
class NullScreen final : public ScreenSink {
  public:
    void UpdateTitle() override {}
    void LayoutChanged(bool) override {}
    void ShowMessage(std::string_view) override {}
    void Repaint() override {}
    void RedrawMeters() override {}
    void RedrawCoinSign() override {}
    void Beep() override {}
};

}  // namespace quintor
