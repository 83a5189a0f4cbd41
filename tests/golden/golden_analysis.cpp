// Whole-game analysis cut short: runs the analysis of one game and table on one thread, stops it
// when the progress reaches a given percentage, and leaves the results, Summary and Detail files of
// the hands analysed so far beside the settings file. The golden check compares them byte for byte;
// a cut run keeps that check fast while it still walks, values and formats as the whole run does.
// A cancelled run writes only its Detail file (partial results never replace stored ones), so the
// results section and the Summary file of the cut run are written here, with the writers the run
// uses.
//
// golden_analysis SETTINGS_FILE GAME_NAME TABLE PERCENT

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "analysis/analysis_files.h"
#include "analysis/progress_sink.h"
#include "game/game_catalogue.h"
#include "game_analysis/game_analysis.h"
#include "play/game_analysis_input.h"
#include "play/game_names.h"
#include "play/poker_game.h"
#include "store/profile_file.h"

namespace {

class StopAt final : public quintor::ProgressSink {
  public:
    explicit StopAt(int percent) : percent_(percent) {}
    void Show(const std::string&, int percent) override {
        if (percent >= percent_) cancelled.store(true);
    }

  private:
    int percent_;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: golden_analysis SETTINGS_FILE GAME_NAME TABLE PERCENT\n";
        return 2;
    }
    quintor::ProfileFile store;
    quintor::PokerGame game;
    game.files.store = &store;
    game.files.settingsFile = argv[1];
    const std::string name = argv[2];
    const int table = std::atoi(argv[3]);
    const int id = quintor::NameToId(game, name);
    if (id == 0) {
        std::cerr << "golden_analysis: no game named " << name << '\n';
        return 1;
    }
    quintor::SelectGame(game, id, name, table);
    game.settings.bet = 5;
    game.settings.coinValue = 0.25;
    game.writeSummaryFile = 1;
    game.writeDetailFile = 1;

    StopAt sink(std::atoi(argv[4]));
    quintor::GameAnalysis analysis;
    analysis.threads = 1;
    TakeAnalysisOutcome(game, analysis.Run(AnalysisInputOf(game), sink, table));
    if (analysis.cancelled) {
        const std::string section = name + "(" + std::to_string(table) + ")";
        const std::string results = quintor::ResultsFileOf(argv[1]);
        std::ofstream(results, std::ios::binary | std::ios::app).close();  // the store makes none
        quintor::WriteResultsSection(store, results, section, analysis.texts);
        std::ofstream summary(quintor::DataDirectoryOf(argv[1]) + "/" +
                                  quintor::ExportFileName(name, table, "Summary"),
                              std::ios::binary | std::ios::trunc);
        summary << quintor::WithLineEnds(analysis.summaryLines);
    }
    store.Flush();
    for (const std::string& line : analysis.summaryLines) std::cout << line << '\n';
    std::cout << "cancelled " << analysis.cancelled << " evaluations " << analysis.evaluations
              << '\n';
    return 0;
}
