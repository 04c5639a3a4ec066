// Synthesises the game's music and sound effects as 16-bit mono WAV files.
// Everything is made from sine, triangle and noise voices with simple envelopes, so the sounds
// are ours, small, and the same on every build.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979;

using Buffer = std::vector<float>;

// A reproducible noise source (the build must give the same files every time).
struct Noise {
    std::uint32_t state = 0x9E3779B9u;
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

double NoteHz(int semitonesFromA4) { return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0); }

Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * kRate), 0.0f); }

// Mixes a tone into the buffer: frequency glides from hz to hzEnd, with attack and exponential decay.
void Tone(Buffer& out, double start, double length, double hz, double hzEnd, float gain, double decay,
          bool triangle = false, double attack = 0.005) {
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    const std::size_t count = static_cast<std::size_t>(length * kRate);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double f = hz + (hzEnd - hz) * (t / length);
        phase += 2 * kPi * f / kRate;
        double wave = std::sin(phase);
        if (triangle) wave = 2.0 / kPi * std::asin(wave);
        const double env = std::min(1.0, t / attack) * std::exp(-t * decay) * std::min(1.0, (length - t) / 0.01);
        out[first + i] += static_cast<float>(wave * env * gain);
    }
}

// A bell: a tone with two soft inharmonic partials.
void Bell(Buffer& out, double start, double hz, float gain, double length = 0.9) {
    Tone(out, start, length, hz, hz, gain, 5.0);
    Tone(out, start, length * 0.6, hz * 2.76, hz * 2.76, gain * 0.25, 9.0);
    Tone(out, start, length * 0.4, hz * 5.4, hz * 5.4, gain * 0.1, 14.0);
}

// Filtered noise burst: a blast, a whoosh.
void NoiseBurst(Buffer& out, double start, double length, float gain, double decay, double smooth) {
    Noise noise;
    const std::size_t first = static_cast<std::size_t>(start * kRate);
    const std::size_t count = static_cast<std::size_t>(length * kRate);
    if (out.size() < first + count) out.resize(first + count, 0.0f);
    float low = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        low += static_cast<float>(smooth) * (noise.Next() - low);
        const double env = std::min(1.0, t / 0.004) * std::exp(-t * decay);
        out[first + i] += static_cast<float>(low * env * gain);
    }
}

void Normalise(Buffer& buffer, float peak) {
    float max = 0;
    for (float s : buffer) max = std::max(max, std::abs(s));
    if (max <= 0) return;
    for (float& s : buffer) s *= peak / max;
}

bool WriteWav(const std::filesystem::path& file, Buffer buffer, float peak = 0.8f) {
    Normalise(buffer, peak);
    std::ofstream out(file, std::ios::binary);
    if (!out) return false;
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const std::uint32_t bytes = static_cast<std::uint32_t>(buffer.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float s : buffer) {
        const auto sample = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        u16(static_cast<std::uint16_t>(sample));
    }
    return static_cast<bool>(out);
}

// A calm looping tune: a pentatonic arpeggio over four chords, with a soft bass.
Buffer Music() {
    const double beat = 0.375;  // 160 beats a minute, in eighths
    const int chords[4][3] = {{0, 4, 7}, {-3, 0, 4}, {-7, -3, 0}, {-5, -1, 2}};  // C, Am, F, G around C5
    const int pattern[8] = {0, 1, 2, 1, 0, 2, 1, 2};
    Buffer out = Silence(beat * 8 * 4 * 2);
    for (int bar = 0; bar < 8; ++bar) {
        const int* chord = chords[bar % 4];
        const double barStart = bar * beat * 8;
        Tone(out, barStart, beat * 8, NoteHz(chord[0] - 21), NoteHz(chord[0] - 21), 0.35f, 0.6, true, 0.05);
        for (int step = 0; step < 8; ++step) {
            const int note = chord[pattern[step]] + (step >= 4 && bar % 2 ? 12 : 0);
            Bell(out, barStart + step * beat, NoteHz(note + 3), 0.22f, 0.7);
        }
    }
    return out;
}

// A rising jingle of n notes on the major pentatonic, from a base note.
Buffer Jingle(int base, int notes, double step, float gain = 0.5f) {
    static const int scale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21, 24};
    Buffer out;
    for (int i = 0; i < notes; ++i) Bell(out, i * step, NoteHz(base + scale[i % 11]), gain);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen OUTPUT_DIR\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    bool ok = true;
    auto write = [&](const std::string& name, Buffer buffer, float peak = 0.8f) {
        ok = WriteWav(dir / (name + ".wav"), std::move(buffer), peak) && ok;
    };

    write("BGM", Music(), 0.45f);
    // Merge sounds rise with the combo count, one step per count.
    for (int combo = 1; combo <= 8; ++combo) {
        Buffer merge;
        Bell(merge, 0, NoteHz(combo * 2), 0.6f, 0.5);
        Bell(merge, 0.06, NoteHz(combo * 2 + 7), 0.4f, 0.5);
        write("CollectItem" + std::to_string(combo), merge);
    }
    {
        Buffer blast;
        NoiseBurst(blast, 0, 0.9, 1.0f, 5.0, 0.15);
        Tone(blast, 0, 0.6, 110, 40, 0.8f, 5.0);
        write("MagicExplosion", blast);
    }
    // The line bombs' blasts, by bomb kind: 3 the column, 4 the row.
    for (int kind : {3, 4}) {
        Buffer line;
        NoiseBurst(line, 0, 0.6, 0.9f, 6.0, kind == 3 ? 0.25 : 0.35);
        Tone(line, 0, 0.45, kind == 3 ? 180 : 220, 60, 0.6f, 6.0);
        write("MagicExplosion" + std::to_string(kind), line);
    }
    {
        Buffer fuse;
        for (int i = 0; i < 6; ++i) Tone(fuse, i * 0.07, 0.06, 900 + i * 120, 1100 + i * 120, 0.4f, 20.0, true);
        write("boom_rotate", fuse);
    }
    {
        Buffer rocket;
        NoiseBurst(rocket, 0, 0.7, 0.7f, 3.0, 0.5);
        Tone(rocket, 0, 0.6, 300, 1400, 0.35f, 2.0, true);
        write("rocket_launch", rocket);
    }
    write("amazing", Jingle(3, 5, 0.08));
    write("newrecord", Jingle(-2, 8, 0.1));
    write("ClassicWinGameSound", Jingle(0, 6, 0.12));
    {
        Buffer chimes;
        for (int i = 0; i < 5; ++i) Bell(chimes, i * 0.09, NoteHz(15 - i * 2), 0.4f, 1.0);
        write("Chimes", chimes);
    }
    {
        Buffer coin;
        Tone(coin, 0, 0.08, NoteHz(26), NoteHz(26), 0.5f, 8.0, true);
        Tone(coin, 0.07, 0.35, NoteHz(31), NoteHz(31), 0.5f, 7.0, true);
        write("GameCoin", coin);
    }
    // Combo praise: ever longer, ever higher flourishes.
    const char* praise[] = {"nice", "cool", "great", "wonderful", "perfect", "excellent", "genius"};
    for (int i = 0; i < 7; ++i) write(praise[i], Jingle(i, 3 + i / 2, 0.07));
    {
        Buffer click;
        Tone(click, 0, 0.05, 1500, 900, 0.5f, 60.0);
        write("click", click);
    }
    if (!ok) {
        std::fprintf(stderr, "soundgen: could not write into %s\n", dir.string().c_str());
        return 1;
    }
    return 0;
}
