/*
 * Plays wave files through Qt sound effects that are created on first use and then kept by name,
 * with one current sound at a time. A waiting call runs a nested event loop and polls for the end,
 * under a time limit computed from the file's own header.
 */
#include "screen/sound_player.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <cstdint>
#include <filesystem>
#include <fstream>

namespace quintor {

namespace {

// Lowest byte first: hex 10 B1 02 00 gives 176400. The top byte is made unsigned before its shift,
// which could otherwise reach an int's sign bit.
std::uint32_t Le32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

int WaveFileMilliseconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), 12)) return 0;
    if (std::string(reinterpret_cast<char*>(header), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(header) + 8, 4) != "WAVE") {
        return 0;
    }
    std::uint32_t byteRate = 0;
    for (int chunks = 0; chunks < 32; ++chunks) {
        unsigned char ch[8];
        if (!in.read(reinterpret_cast<char*>(ch), 8)) return 0;
        const std::string id(reinterpret_cast<char*>(ch), 4);
        const std::uint32_t size = Le32(ch + 4);
        if (id == "fmt ") {
            unsigned char fmt[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return 0;
            byteRate = Le32(fmt + 8);
            // Chunks are padded to an even length, so an odd size skips one byte more. A size of
            // 18 skips the 2 bytes left after the 16 read.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (id == "data") {
            if (byteRate == 0) return 0;
            // The product needs 64 bits, as 32 overflow from about 4.3 MB. 352800 bytes at 176400
            // per second give 2000.
            return static_cast<int>(static_cast<std::uint64_t>(size) * 1000 / byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return 0;
}

QtSoundPlayer::QtSoundPlayer(std::string directory) : directory_(std::move(directory)) {}

QtSoundPlayer::~QtSoundPlayer() = default;

QSoundEffect* QtSoundPlayer::Effect(const std::string& name) {
    auto it = effects_.find(name);
    if (it != effects_.end()) return it->second.get();
    const std::filesystem::path path = std::filesystem::path(directory_) / name;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        // A missing file is remembered as null, so later calls return without looking on disk
        // again.
        effects_.emplace(name, nullptr);
        return nullptr;
    }
    auto effect = std::make_unique<QSoundEffect>();
    effect->setSource(QUrl::fromLocalFile(QString::fromStdString(path.string())));
    effect->setVolume(0.8f);
    return effects_.emplace(name, std::move(effect)).first->second.get();
}

void QtSoundPlayer::PlayFile(const std::string& name, bool wait) {
    QSoundEffect* effect = Effect(name);
    if (effect == nullptr) return;
    if (current_ != nullptr && current_ != effect) current_->stop();
    current_ = effect;
    effect->play();
    if (!wait) return;
    // Wait for the end of the sound, but never longer than the file itself lasts (plus a little
    // for a slow start): a machine without an audio device never reports the end.
    const int limit =
        WaveFileMilliseconds((std::filesystem::path(directory_) / name).string()) + 300;
    QElapsedTimer clock;
    clock.start();
    // Events are still handled during the wait, so other code on this thread can run before
    // PlayFile returns.
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        // In the first 100 ms, not playing may just mean not started yet, so only an error ends
        // the wait that early.
        const bool ended = effect->status() == QSoundEffect::Error ||
                           (clock.elapsed() > 100 && !effect->isPlaying());
        if (ended || clock.elapsed() >= limit) loop.quit();
    });
    poll.start(20);
    loop.exec();
}

void QtSoundPlayer::Alert(AlertSound kind) {
    PlayFile(kind == AlertSound::kDefault ? kDefaultAlertFile : kExclamationAlertFile, false);
}

}  // namespace quintor
