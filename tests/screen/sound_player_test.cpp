/*
 * Measures the sound files in the binary directory in milliseconds, then plays some of them
 * through a player on the same directory and bounds the elapsed time, so that a playback that
 * blocks too long fails the test.
 */
#include "screen/sound_player.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <string>

#include "view_fixture.h"

namespace quintor {
namespace {

const std::string kBin = QUINTOR_BIN_DIR;

TEST(Sounds, TheGeneratedFilesHaveTheLengthsOfTheirRoles) {
    EXPECT_NEAR(WaveFileMilliseconds(kBin + "/click.wav"), 30, 1);
    EXPECT_NEAR(WaveFileMilliseconds(kBin + "/drumroll.wav"), 1900, 1);
    EXPECT_GT(WaveFileMilliseconds(kBin + "/applause.wav"), 2000);
    EXPECT_GT(WaveFileMilliseconds(kBin + "/cash.wav"), 500);
    EXPECT_GT(WaveFileMilliseconds(kBin + "/arrow.wav"), 300);
    const int beep = WaveFileMilliseconds(kBin + "/beep.wav");
    const int exclamation = WaveFileMilliseconds(kBin + "/exclamation.wav");
    EXPECT_GT(beep, 50);
    EXPECT_GT(exclamation, beep);  // two distinct alerts
    // A missing file measures 0, so the lower bounds above also fail when a sound was not
    // generated.
    EXPECT_EQ(WaveFileMilliseconds(kBin + "/no such sound.wav"), 0);
}

TEST(Sounds, PlayingWithoutAnAudioDeviceNeverHangs) {
    testing_screen::App();
    QtSoundPlayer player(kBin);
    QElapsedTimer clock;
    clock.start();
    player.PlayFile("click.wav", false);
    player.Alert(AlertSound::kDefault);
    player.Alert(AlertSound::kExclamation);
    player.PlayFile("missing.wav", true);
    player.PlayFile("drumroll.wav", true);  // waited for, at most its own length and a little
    // The drum roll takes 1900 ms of this; the other 1000 ms must cover all the other calls,
    // including the missing file played with the same flag.
    EXPECT_LT(clock.elapsed(), 1900 + 1000);
}

}  // namespace
}  // namespace quintor
