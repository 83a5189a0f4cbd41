// The machine screen's drawing: a full repaint of a 1920 x 1080 window with a dealt hand, the
// layout of that window, and one card drawn. Offscreen Qt, the shipped settings file.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "play/game_settings.h"
#include "play/machine.h"
#include "play/poker_game.h"
#include "screen/quintor_view.h"
#include "store/profile_file.h"

namespace {

using namespace quintor;

// Members are built in the order declared and destroyed in reverse, so the machine, pacer and
// sounds, which the view is handed by reference or pointer, must stay declared above it.
struct ViewedMachine {
    ViewedMachine() {
        // The process id in the folder name keeps two runs at once from sharing files.
        dir = std::filesystem::temp_directory_path() /
              ("quintor-screen-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The run works on a copy of the shipped settings; without overwrite_existing, a copy left
        // in a folder of the same name would make copy_file throw.
        std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/Quintor.114",
                                   dir / "Quintor.ini",
                                   std::filesystem::copy_options::overwrite_existing);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the game is given its path.
        std::ofstream(dir / "Bench.qgm") << "[main]\nCredits=1000\nBet=5\nCoin=0.25\n";
        game.files.store = &store;
        game.files.settingsFile = (dir / "Quintor.ini").string();
        game.files.gameFile = (dir / "Bench.qgm").string();
        SelectGame(game, 330, "Deuces Wild");
        LoadSettings(game);
        ApplySpeed(game, 3);
        view = std::make_unique<CQuintorView>(machine, dir.string());
        view->SetPacer(&pacer);
        view->SetSoundPlayer(&sounds);
        view->OnResize(1920, 1080);
        view->PressDealDraw();  // a dealt hand: five faces, held labels, the message
    }
    ~ViewedMachine() {
        // The view goes while the machine and store still exist, and the store is flushed while
        // its folder does. The error_code overload keeps a failed removal from throwing out of a
        // destructor.
        view.reset();
        store.Flush();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::filesystem::path dir;
    ProfileFile store;
    Machine machine;
    // Refers to the machine's own state, so the machine must be declared first.
    PokerGame& game = machine.State();  // the set-up
    ZeroPacer pacer;
    RecordingSoundPlayer sounds;
    std::unique_ptr<CQuintorView> view;
};

ViewedMachine& TheMachine() {
    // Built on the first call, after main has made the QApplication, and then shared, so the
    // set-up runs once.
    static ViewedMachine m;
    return m;
}

void BM_FullRepaint1920x1080(benchmark::State& state) {
    ViewedMachine& m = TheMachine();
    for (auto _ : state) {
        m.view->Repaint();
        // constBits gives the pixels without detaching the image, so no copy is timed.
        benchmark::DoNotOptimize(m.view->Canvas().constBits());
    }
}
BENCHMARK(BM_FullRepaint1920x1080)->Unit(benchmark::kMillisecond);

void BM_ComputeLayout1920x1080(benchmark::State& state) {
    ViewedMachine& m = TheMachine();
    QtTextMeasurer fonts;
    ScreenLayout layout;
    for (auto _ : state) {
        ComputeLayout(1920, 1080, static_cast<int>(m.game.rules->payTable.lines.size()), fonts,
                      layout);
        benchmark::DoNotOptimize(layout.fontA);
    }
}
BENCHMARK(BM_ComputeLayout1920x1080)->Unit(benchmark::kMicrosecond);

void BM_DrawOneCard(benchmark::State& state) {
    ViewedMachine& m = TheMachine();
    const Rect& r = m.view->Layout().cards[2];
    for (auto _ : state) m.view->DrawCard(m.game.cards.hand[2], r.left, r.top, false);
}
BENCHMARK(BM_DrawOneCard)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, whose constructor chooses the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
