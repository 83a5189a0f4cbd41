// The view's drawing order, sounds, questions and money over a fixed set of played hands, compared
// byte for byte with the recording in tests/golden/. Run with QUINTOR_GOLDEN_WRITE=1 to record it
// again after a deliberate change (scripts/make-golden.sh does).

#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "play/game_settings.h"
#include "view_fixture.h"

namespace quintor {
namespace {

using testing_screen::ViewTest;

// Sends a left press and release straight to the widget. The point lies one pixel inside the
// rectangle's top left corner, so it does not sit on the edge. sendEvent is synchronous: both
// events have been handled on return.
void ClickOn(QWidget& w, const Rect& r) {
    const QPointF pt(r.left + 1, r.top + 1);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt reports the buttons still down after the event, so the release carries NoButton while
        // the press carries LeftButton.
        QMouseEvent e(type, pt, w.mapToGlobal(pt), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(&w, &e);
    }
}

struct Scene {
    const char* title;
    // Takes the base fixture because GoldenDrawLog is declared further down. The scenes cast it
    // back with static_cast, which holds because Play passes its own *this.
    std::function<void(ViewTest&)> play;
};

class GoldenDrawLog : public ViewTest {
  protected:
    // The recording's own copy of the settings file, so that a change to the shipped pay tables
    // does not move it.
    GoldenDrawLog() {
        // The base class is constructed first, so dir is set by now. Without overwrite_existing,
        // copy_file would throw if a Quintor.ini were already there.
        std::filesystem::copy_file(
            std::string(QUINTOR_SOURCE_DIR) + "/tests/golden/input/Quintor.114",
            dir / "Quintor.ini", std::filesystem::copy_options::overwrite_existing);
    }

    void Play(const Scene& scene, std::ostringstream& out) {
        // One fixture plays all the scenes, so what the last scene left in these two lists would
        // otherwise be written again under this title.
        sounds.played.clear();
        prompts.asked.clear();
        scene.play(*this);  // every scene loads its game: a fresh view with an empty log
        out << "== " << scene.title << '\n';
        for (const std::string& entry : view->DrawLog()) out << entry << '\n';
        for (const std::string& sound : sounds.played) out << "played " << sound << '\n';
        for (const std::string& question : prompts.asked) out << "asked " << question << '\n';
        // The closing state catches a change in the money or the counters that leaves the drawing
        // as it was.
        out << "credits " << game.settings.credits << " played " << game.stats.game.handsPlayed
            << " won " << game.stats.game.creditsWon << " errors " << game.stats.game.playErrors
            << " hand";
        for (const int c : game.cards.hand) out << ' ' << c;
        out << '\n';
    }

  public:
    // Public wrappers so that the scenes (free lambdas) can drive the fixture.
    void DoLoad(int id, const std::string& name, int credits) { Load(id, name, credits); }
    void DoStack(std::initializer_list<const char*> codes) { Stack(codes); }
    void DoHold(std::initializer_list<int> positions) { HoldPositions(positions); }
    int Card(const std::string& code) const { return C(code); }
    CQuintorView& View() { return *view; }
    PokerGame& Game() { return game; }
    testing_screen::ScriptedPrompts& Prompts() { return prompts; }
};

// Built on the first call and kept for the run. The order here is the order of the recording, so a
// scene moved or inserted shifts the text after it.
const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes = {
        {"jacks: deal, hold the ace, win, double up offered",
         [](ViewTest& base) {
             auto& t = static_cast<GoldenDrawLog&>(base);
             t.DoLoad(300, "Jacks or Better", 100);
             // The first five codes are the hand, the rest are drawn in order. Holding position 1
             // keeps AS and brings AH, 2C, 3S and 8D: a pair of aces, which wins.
             t.DoStack({"AS", "KD", "7C", "4D", "9S", "AH", "2C", "3S", "8D", "TH"});
             t.View().PressDealDraw();
             t.DoHold({1});
             t.View().PressDealDraw();
             // The scene holds nothing this time. Drawing all five gives 3H, 4C, 8S, KD and QH,
             // which has no pair.
             t.DoStack({"2S", "5D", "7C", "9D", "JC", "3H", "4C", "8S", "KD", "QH"});
             t.View().PressDealDraw();
             t.View().PressDealDraw();
         }},
        {"jacks: warning mode refuses a wrong hold, then draws",
         [](ViewTest& base) {
             auto& t = static_cast<GoldenDrawLog&>(base);
             t.DoLoad(300, "Jacks or Better", 100);
             t.Game().settings.mode = kModeWarning;
             t.DoStack({"AS", "AH", "7C", "4D", "9S", "2C", "3D", "5S", "8H", "TC"});
             t.View().PressDealDraw();
             // Each press with nothing held goes against the dealt aces and uses up one answer:
             // false keeps the hand as it is, true lets the draw go through.
             t.Prompts().bestPlayAnswers = {false, true};
             t.View().PressDealDraw();
             t.View().PressDealDraw();
         }},
        {"jacks: auto hold, fast speed, too few credits",
         [](ViewTest& base) {
             auto& t = static_cast<GoldenDrawLog&>(base);
             t.DoLoad(300, "Jacks or Better", 7);
             t.Game().settings.mode = kModeAutoHold;
             t.Game().settings.speed = 3;
             // No DoHold follows, since AutoHold picks the held cards itself; a pair of jacks is
             // dealt so that it has something to hold.
             t.DoStack({"JS", "JH", "4C", "7D", "9S", "2C", "3D", "5S", "8H", "TC"});
             t.View().PressDealDraw();
             t.View().PressDealDraw();
             t.View().PressDealDraw();
         }},
        {"double draw: a second draw after two aces",
         [](ViewTest& base) {
             auto& t = static_cast<GoldenDrawLog&>(base);
             t.DoLoad(318, "Dbl Draw Bonus", 100);
             t.DoStack({"AS", "AH", "7C", "4D", "9S", "AC", "2D", "3S", "8H", "TC"});
             t.View().PressDealDraw();
             t.DoHold({1, 2});
             // The answer is queued before the press because the question has to be answered
             // inside the call that asks it.
             t.Prompts().questionAnswers = {true};
             t.View().PressDealDraw();
             t.View().PressDealDraw();
         }},
        {"pick em: the second pile",
         [](ViewTest& base) {
             auto& t = static_cast<GoldenDrawLog&>(base);
             t.DoLoad(350, "Pick Em Poker", 100);
             t.DoStack({"AS", "AH", "7C", "4D", "9S", "KC", "3D", "5S", "8H", "TC"});
             t.View().PressDealDraw();
             // The layout counts cards from 0, so this is the fifth card, whereas DoHold counts
             // positions from 1.
             ClickOn(t.View(), t.View().Layout().cards[4]);
         }},
        {"sneak peak: the first draw card shown",
         [](ViewTest& base) {
             auto& t = static_cast<GoldenDrawLog&>(base);
             t.DoLoad(351, "Sneak Peak Poker", 100);
             t.DoStack({"2S", "5D", "7C", "9D", "JC", "KH", "4C", "8S", "KD", "QH"});
             t.View().PressDealDraw();
             // Keeping JC replaces the other four with KH, 4C, 8S and KD, a pair of kings; KH is
             // the first card to come.
             t.DoHold({5});
             t.View().PressDealDraw();
         }},
        {"deuces and joker: a wild hand",
         [](ViewTest& base) {
             auto& t = static_cast<GoldenDrawLog&>(base);
             t.DoLoad(331, "Deuces and Joker Wild", 100);
             t.DoStack({"JK", "2H", "7C", "7D", "9S", "7S", "3D", "5S", "8H", "TC"});
             t.View().PressDealDraw();
             // With 9S replaced by 7S, the joker and the deuce stand beside three sevens.
             t.DoHold({1, 2, 3, 4});
             t.View().PressDealDraw();
         }},
        {"fixed hand and the error log replay",
         [](ViewTest& base) {
             auto& t = static_cast<GoldenDrawLog&>(base);
             t.DoLoad(300, "Jacks or Better", 100);
             t.Game().settings.mode = kModeWarning;
             t.DoStack({"AS", "AH", "7C", "4D", "9S", "2C", "3D", "5S", "8H", "TC"});
             t.View().PressDealDraw();
             // The dealt aces are not held, so this hand is a play error, and replayError 0 below
             // can point at the first log entry.
             t.Prompts().bestPlayAnswers = {true};
             t.View().PressDealDraw();
             t.Game().settings.mode = kModeErrorLog;
             t.Game().flow.dealPresetCards = 1;
             t.Game().errorLog.replayError = 0;
             t.View().PressDealDraw();
             t.Prompts().bestPlayAnswers = {false};
             t.View().PressDealDraw();
         }},
    };
    return scenes;
}

// Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an empty
// string, which the caller has to check.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(GoldenDrawLog, TheRecordedPlayIsDrawnTheSame) {
    std::ostringstream out;
    for (const Scene& scene : Scenes()) Play(scene, out);
    const std::string path = std::string(QUINTOR_SOURCE_DIR) + "/tests/golden/screen-draw-log.txt";
    // A value starting with 1 records; an empty value or 0 compares as usual. The skip also leaves
    // the test, so a recording run does not count as a pass.
    if (const char* write = std::getenv("QUINTOR_GOLDEN_WRITE"); write && *write == '1') {
        std::ofstream(path, std::ios::binary) << out.str();
        GTEST_SKIP() << "recorded " << path;
    }
    const std::string recorded = ReadFile(path);
    ASSERT_FALSE(recorded.empty()) << "no recording at " << path;
    // Line by line, so that a difference shows where the drawing order first departs.
    std::istringstream want(recorded), got(out.str());
    std::string w, g;
    int line = 0;
    for (;;) {
        // Both texts are read in every round, before either result is looked at, so that they stay
        // in step.
        const bool moreWant = static_cast<bool>(std::getline(want, w));
        const bool moreGot = static_cast<bool>(std::getline(got, g));
        ++line;
        if (!moreWant && !moreGot) break;
        ASSERT_EQ(g, w) << "line " << line << " of " << path;
        // Needed when one text ends and the other goes on with an empty line: the strings can then
        // be equal although the lengths differ.
        ASSERT_EQ(moreGot, moreWant) << "line " << line << " of " << path;
    }
    // Splitting into lines hides a missing line end after the last line, which this comparison of
    // the whole text still finds.
    EXPECT_EQ(out.str(), recorded);
}

}  // namespace
}  // namespace quintor
