#pragma once

// The machine's sounds: wave files by name (cash.wav, arrow.wav, applause.wav, drumroll.wav,
// click.wav) and two alerts standing in for the platform's default and exclamation beeps. Whether
// sounds are on is the caller's business; a player only plays.

#include <QObject>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QSoundEffect;

namespace quintor {

enum class AlertSound { kDefault, kExclamation };

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;
    // Plays the file; wait returns only when it has ended. A new sound replaces one still playing.
    virtual void PlayFile(const std::string& name, bool wait) = 0;
    virtual void Alert(AlertSound kind) = 0;
};

// Plays nothing; remembers what it was asked, in order ("beep", "exclamation", file names).
class RecordingSoundPlayer final : public SoundPlayer {
  public:
    void PlayFile(const std::string& name, bool wait) override {
        played.push_back(wait ? name + " (wait)" : name);
    }
    void Alert(AlertSound kind) override {
        played.push_back(kind == AlertSound::kDefault ? "beep" : "exclamation");
    }
    std::vector<std::string> played;
};

// The file names of the two alerts, generated beside the other sounds.
inline constexpr const char* kDefaultAlertFile = "beep.wav";
inline constexpr const char* kExclamationAlertFile = "exclamation.wav";

// Qt Multimedia. Files are looked up in `directory`. Without an audio device, or with a file
// missing, it stays silent; waiting is bounded by the file's own length, so it never hangs.
class QtSoundPlayer final : public SoundPlayer {
  public:
    explicit QtSoundPlayer(std::string directory);
    ~QtSoundPlayer() override;
    void PlayFile(const std::string& name, bool wait) override;
    void Alert(AlertSound kind) override;

  private:
    QSoundEffect* Effect(const std::string& name);
    std::string directory_;
    std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
    QSoundEffect* current_ = nullptr;
};

// Length in milliseconds of a PCM wave file, 0 when it cannot be read.
int WaveFileMilliseconds(const std::string& path);

}  // namespace quintor
