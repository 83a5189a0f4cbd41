#pragma once

// A data directory with the shipped files, a document over it, and a window side that records what
// the document shows and answers from a script.

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "document/document_ui.h"
#include "document/file_set.h"
#include "document/quintor_doc.h"
#include "play/machine.h"
#include "play/poker_game.h"
#include "store/profile_file.h"
#include "tests/game/temp_files.h"

namespace quintor::testing_app {

using testing_files::TempDir;

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline bool FileExists(const std::string& path) {
    return std::filesystem::exists(path);
}

inline void CopyShippedFiles(const std::string& dir) {
    for (const char* name : {"Quintor.114", "Default.114", "Game Analyses.114"}) {
        std::filesystem::copy_file(std::string(QUINTOR_RESOURCE_DIR) + "/" + name, dir + "/" + name,
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

// Leaves a game of the shipped files in dir with its first table alone (and its analysis), for the
// tests that build a chain of tables of their own on a game that ships several.
inline void KeepOnlyFirstTable(const std::string& dir, const std::string& game) {
    ProfileFile editor;
    for (const char* name : {"Quintor.114", "Game Analyses.114"}) {
        const std::string file = dir + "/" + name;
        for (int t = 1; t <= 255; ++t) {
            editor.DeleteSection(game + "(" + std::to_string(t) + ")", file);
        }
    }
    editor.WriteString((game + "(0)").c_str(), "NextIndex", "-1", dir + "/Quintor.114");
    ASSERT_TRUE(editor.Flush());
}

struct Shown {
    std::string text, title;
    MessageIcon icon;
};

// Records the window calls and message boxes; the file dialogs answer the scripted paths in order
// (an empty path is Cancel), the Yes/No questions the scripted answers (No when none is left).
class ScriptedUi final : public ScreenSink, public MessagePrompter, public FileChooser {
  public:
    void UpdateTitle() override { title = doc != nullptr ? doc->Title() : std::string(); }
    void LayoutChanged(bool full) override { calls.push_back(full ? "layout full" : "layout"); }
    void ShowMessage(std::string_view text) override { screenMessage = text; }
    void Repaint() override { calls.push_back("repaint"); }
    void RedrawMeters() override { calls.push_back("meters"); }
    void RedrawCoinSign() override { calls.push_back("coin"); }
    void Beep() override { calls.push_back("beep"); }

    void Message(std::string_view text, std::string_view title, MessageIcon icon) override {
        messages.push_back({std::string(text), std::string(title), icon});
    }
    bool AskYesNo(std::string_view text, std::string_view title) override {
        questions.push_back({std::string(text), std::string(title), MessageIcon::kQuestion});
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    bool ChooseSaveFile(std::string_view title, const std::string& proposed, const std::string&,
                        std::string& path) override {
        saveTitles.emplace_back(title);
        return Choose(proposed, path);
    }
    bool ChooseOpenFile(const std::string& proposed, const std::string&,
                        std::string& path) override {
        return Choose(proposed, path);
    }

    const CQuintorDoc* doc = nullptr;  // whose title the window shows
    std::string title;
    std::string screenMessage;
    std::vector<std::string> calls;
    std::vector<std::string> saveTitles;  // of each save dialog
    std::vector<Shown> messages;
    std::vector<Shown> questions;
    std::vector<std::string> proposedNames;
    std::deque<std::string> paths;
    std::deque<bool> answers;

  private:
    bool Choose(const std::string& proposed, std::string& path) {
        proposedNames.push_back(proposed);
        if (paths.empty()) return false;
        const std::string next = paths.front();
        paths.pop_front();
        if (next.empty()) return false;
        path = next;
        return true;
    }
};

// One run of the program over a data directory: the two games, the store and the document, built
// in the program's order and taken down in the reverse one (the store writes back first).
struct ProgramRun {
    explicit ProgramRun(const FileSet& files) {
        playMachine = std::make_unique<Machine>();
        analysisMachine = std::make_unique<Machine>();
        play = &playMachine->State();
        analysis = &analysisMachine->State();
        store = std::make_unique<ProfileFile>();
        doc = std::make_unique<CQuintorDoc>(*playMachine, *analysisMachine, *store, files);
        ui.doc = doc.get();
        doc->Connect(ui, ui, ui);
        doc->OnNewDocument();
    }
    ~ProgramRun() {
        doc.reset();
        store.reset();
        analysisMachine.reset();
        playMachine.reset();
    }
    // The exit path of the program: close the document, then take everything down.
    bool Close() { return doc->OnCloseDocument(); }

    ScriptedUi ui;
    std::unique_ptr<Machine> playMachine;
    std::unique_ptr<Machine> analysisMachine;
    // Their whole state, for the tests' set-up and checks.
    PokerGame* play = nullptr;
    PokerGame* analysis = nullptr;
    std::unique_ptr<ProfileFile> store;
    std::unique_ptr<CQuintorDoc> doc;
};

// A build-tree data directory: the program's directory with the shipped files beside it.
class DataDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        CopyShippedFiles(dir.Path(""));
        files = MakeFileSet(Dir(), Dir());
    }
    std::string Dir() const {
        std::string d = dir.Path("");
        while (!d.empty() && d.back() == '/') d.pop_back();
        return d;
    }
    std::string InDir(const std::string& name) const { return Dir() + "/" + name; }
    std::unique_ptr<ProgramRun> Start() { return std::make_unique<ProgramRun>(files); }

    TempDir dir;
    FileSet files;
};

}  // namespace quintor::testing_app
