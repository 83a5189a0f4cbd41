#pragma once

#include <string>

namespace quintor::cli {

// The data directory of the command-line tool: the one given, else the folder of the program when
// it holds the settings file (a build tree or an unpacked folder), else the user's data directory.
// An installed tool finding no settings file there copies the shipped files in first, as the
// desktop program's first start does.
std::string ResolveDataDir(const std::string& given);
// The settings file inside the data directory: "Quintor.ini", or the shipped "Quintor.114" before
// the desktop program's first run has put the settings file in place.
std::string SettingsFileIn(const std::string& dataDir);

}  // namespace quintor::cli
