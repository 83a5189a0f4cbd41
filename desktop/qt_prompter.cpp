/*
 * Turns the document's questions and notices into modal Qt boxes over the owner window. Both file
 * choosers share one routine, which differs between saving and opening only in the dialog's modes.
 */
#include "desktop/qt_prompter.h"
#include "dialogs/message_boxes.h"

#include <QDir>
#include <QFileDialog>

namespace quintor {

namespace {

QString Text(std::string_view text) {
    // The length is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// Without a '|', find gives npos and substr keeps the whole text.
QString QtNameFilter(std::string_view filter) {
    // The description already carries its pattern; it ends at the first '|'.
    return Text(filter.substr(0, filter.find('|')));
}

void QtPrompter::Message(std::string_view text, std::string_view title, MessageIcon icon) {
    ShowMessageBox(owner_, text, title, icon);
}

bool QtPrompter::AskYesNo(std::string_view text, std::string_view title) {
    return AskYesNoBox(owner_, text, title);
}

// path is written only on acceptance, so after a cancel the caller's value is unchanged.
bool QtPrompter::Choose(bool save, std::string_view title, const std::string& proposedName,
                        const std::string& startDir, std::string& path) {
    QFileDialog dialog(owner_);
    if (!title.empty()) dialog.setWindowTitle(QString::fromUtf8(title.data(), title.size()));
    dialog.setNameFilter(QtNameFilter(kGameFileFilter));
    dialog.setDefaultSuffix(QStringLiteral("qgm"));
    dialog.setDirectory(QString::fromStdString(startDir));
    // The directory is set first because a bare file name is looked up in the dialog's current
    // one.
    dialog.selectFile(QString::fromStdString(proposedName));
    if (save) {
        // The save dialog asks before replacing a file.
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // AnyFile accepts a name that does not exist yet, which a new save needs; ExistingFile
        // below refuses it.
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString();
    return true;
}

bool QtPrompter::ChooseSaveFile(std::string_view title, const std::string& proposedName,
                                const std::string& startDir, std::string& path) {
    return Choose(true, title, proposedName, startDir, path);
}

bool QtPrompter::ChooseOpenFile(const std::string& proposedName, const std::string& startDir,
                                std::string& path) {
    return Choose(false, {}, proposedName, startDir, path);
}

}  // namespace quintor
