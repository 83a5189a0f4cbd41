// Synthesises the machine's sounds as 16-bit mono wave files: coins (cash.wav), an arrow
// (arrow.wav), applause (applause.wav), a drum roll (drumroll.wav), a click (click.wav) and two
// alerts (beep.wav, exclamation.wav). Run at build time: sound_generator OUTPUT_DIR.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kTau = 2.0 * std::numbers::pi;

// A small deterministic noise source, so every build writes the same files.
class Noise {
  public:
    // A linear congruential generator that wraps at 64 bits. The low bits are the weakest, so the
    // top 53 are kept, which a double holds exactly. Dividing by 2^53 gives 0 up to but not
    // including 1, then the range becomes -1 to 1: a shifted value of 2^52 yields 0.
    double Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state_ >> 11) / static_cast<double>(1ull << 53) * 2.0 - 1.0;
    }

  private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

using Samples = std::vector<double>;

Samples Silence(double seconds) {
    return Samples(static_cast<std::size_t>(seconds * kRate), 0.0);
}

// Mixes into what is already there, so sounds can overlap. The part past the end of the buffer is
// dropped; start must not be negative. Decay is per second: at 9, the level falls to about 37
// percent in 0.11 seconds.
void AddTone(Samples& s, double start, double length, double freq, double amp, double decay) {
    const int from = static_cast<int>(start * kRate);
    const int n = static_cast<int>(length * kRate);
    for (int i = 0; i < n && from + i < static_cast<int>(s.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A 3 ms ramp, about 66 samples, keeps the tone from starting with a click.
        const double attack = std::min(1.0, t / 0.003);
        s[from + i] += amp * attack * std::exp(-t * decay) * std::sin(kTau * freq * t);
    }
}

// A metallic ping: inharmonic partials that die away at different speeds.
void AddCoin(Samples& s, double start, double freq, double amp) {
    AddTone(s, start, 0.5, freq, amp, 9.0);
    AddTone(s, start, 0.4, freq * 2.76, amp * 0.5, 14.0);
    AddTone(s, start, 0.3, freq * 5.4, amp * 0.25, 22.0);
}

void AddNoiseBurst(Samples& s, Noise& noise, double start, double length, double amp, double decay,
                   double smoothing) {
    const int from = static_cast<int>(start * kRate);
    const int n = static_cast<int>(length * kRate);
    double low = 0.0;
    for (int i = 0; i < n && from + i < static_cast<int>(s.size()); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double white = noise.Next();
        low += (white - low) * smoothing;  // a one-pole filter: smaller is duller
        // Taking away half the smoothed noise weakens the slow rumble and leaves the crisp part.
        s[from + i] += amp * std::exp(-t * decay) * (white - low * 0.5);
    }
}

Samples Cash() {
    Samples s = Silence(0.9);
    const double notes[] = {2093.0, 2637.0, 3136.0, 2349.0, 2793.0};
    // Coins start 70 ms apart but ring for up to half a second, so they blend.
    for (int i = 0; i < 5; ++i) AddCoin(s, 0.04 + i * 0.07, notes[i], 0.28);
    AddCoin(s, 0.42, 4186.0, 0.2);
    return s;
}

Samples Arrow() {
    Noise noise;
    Samples s = Silence(0.5);
    // The whoosh: noise whose brightness rises, then the thud of the hit.
    const int n = static_cast<int>(0.3 * kRate);
    double low = 0.0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double smoothing = 0.02 + 0.3 * (t / 0.3);
        low += (noise.Next() - low) * smoothing;
        // Half a sine wave: silent at both ends and loudest at 0.15 seconds, so the whoosh has
        // faded when the thud begins.
        const double env = std::sin(std::numbers::pi * t / 0.3);
        s[i] += 0.6 * env * low;
    }
    AddTone(s, 0.3, 0.2, 110.0, 0.7, 30.0);
    AddNoiseBurst(s, noise, 0.3, 0.05, 0.4, 80.0, 0.3);
    return s;
}

Samples Applause() {
    Noise noise;
    Samples s = Silence(2.6);
    // A separate source for times and loudness, so changing the length of a burst does not move
    // the claps.
    Noise timing;
    for (int clap = 0; clap < 260; ++clap) {
        // Next is mapped to 0 to 1 first, so claps start within the first 2.3 seconds.
        const double when = (timing.Next() * 0.5 + 0.5) * 2.3;
        const double loud = 0.08 + 0.08 * (timing.Next() * 0.5 + 0.5);
        AddNoiseBurst(s, noise, when, 0.03, loud, 120.0, 0.6);
    }
    // Swell in, fade out.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Full level is reached at 0.25 seconds and held until 1.8, then falls to nothing at 2.6.
        s[i] *= std::min(1.0, t / 0.25) * std::min(1.0, (2.6 - t) / 0.8);
    }
    return s;
}

Samples DrumRoll() {
    Noise noise;
    Samples s = Silence(1.9);
    double t = 0.0;
    int hit = 0;
    while (t < 1.45) {
        // Grows from 0.15 towards 0.5 as the roll nears the crash.
        const double loud = 0.15 + 0.35 * (t / 1.45);
        AddNoiseBurst(s, noise, t, 0.06, loud, 45.0, 0.35);
        // Every other hit is 12 Hz higher, like two sticks in turn.
        AddTone(s, t, 0.05, 180.0 + (hit % 2) * 12.0, loud * 0.6, 50.0);
        // Shorter than the 60 ms burst, so the hits run together into a roll.
        t += 0.045;
        ++hit;
    }
    // The final crash.
    AddNoiseBurst(s, noise, 1.45, 0.45, 0.6, 6.0, 0.8);
    AddTone(s, 1.45, 0.3, 90.0, 0.6, 12.0);
    return s;
}

Samples Click() {
    Noise noise;
    Samples s = Silence(0.03);
    // The strong decay makes this a tick rather than a note: after 4 ms it is down to about a
    // third.
    AddTone(s, 0.0, 0.03, 2000.0, 0.5, 250.0);
    AddNoiseBurst(s, noise, 0.0, 0.01, 0.3, 400.0, 0.7);
    return s;
}

Samples Beep() {
    Samples s = Silence(0.14);
    AddTone(s, 0.0, 0.14, 880.0, 0.5, 12.0);
    // A quieter octave that fades sooner, brightening only the start.
    AddTone(s, 0.0, 0.14, 1760.0, 0.12, 20.0);
    return s;
}

Samples Exclamation() {
    Samples s = Silence(0.42);
    AddTone(s, 0.0, 0.2, 659.0, 0.45, 8.0);
    // Enters 40 ms before the first note ends, so the rise has no gap.
    AddTone(s, 0.16, 0.26, 988.0, 0.45, 7.0);
    AddTone(s, 0.16, 0.26, 1976.0, 0.1, 12.0);
    return s;
}

void Put16(std::ofstream& out, std::uint16_t v) {
    // Wave files store the low byte first; writing bytes singly gives that order on any machine.
    // 0x1234 goes out as 34 12.
    out.put(static_cast<char>(v & 0xFF));
    out.put(static_cast<char>(v >> 8));
}
void Put32(std::ofstream& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

bool Write(const std::string& path, Samples s) {
    // Short fades at both ends so no sound starts or stops with a click of its own.
    const std::size_t fade = std::min<std::size_t>(s.size() / 4, kRate / 200);
    for (std::size_t i = 0; i < fade; ++i) {
        const double f = static_cast<double>(i) / static_cast<double>(fade);
        s[i] *= f;
        s[s.size() - 1 - i] *= f;
    }
    double peak = 0.0;
    for (double v : s) peak = std::max(peak, std::abs(v));
    // Overlapping tones can add up beyond full scale. A peak of 1.8 halves everything; sounds
    // peaking at 0.9 or less keep their level.
    const double gain = peak > 0.9 ? 0.9 / peak : 1.0;

    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const std::uint32_t bytes = static_cast<std::uint32_t>(s.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 of header plus the data. For 1000
    // samples, bytes is 2000 and this is 2036.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, kRate);
    // Bytes per second, then bytes per sample and bits per sample; all three must change together
    // with the sample format.
    Put32(out, kRate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (double v : s) {
        const double x = std::clamp(v * gain, -1.0, 1.0);
        // Going through int16_t keeps the two's complement bits of negative samples: -1 becomes
        // 0xFFFF.
        Put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(x * 32767.0))));
    }
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIR\n", argv[0]);
        return 2;
    }
    const std::string dir = argv[1];
    struct Sound {
        const char* name;
        Samples (*make)();
    };
    const Sound sounds[] = {{"cash.wav", Cash},
                            {"arrow.wav", Arrow},
                            {"applause.wav", Applause},
                            {"drumroll.wav", DrumRoll},
                            {"click.wav", Click},
                            {"beep.wav", Beep},
                            {"exclamation.wav", Exclamation}};
    for (const Sound& s : sounds) {
        // The directory must exist, as opening a file does not create it. The first failure stops
        // the run with 1 and leaves the earlier files in place.
        if (!Write(dir + "/" + s.name, s.make())) {
            std::fprintf(stderr, "cannot write %s/%s\n", dir.c_str(), s.name);
            return 1;
        }
    }
    return 0;
}
