// Voices on the mixer, on SDL's dummy sound device; needs neither a display nor speakers.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/sdl/SdlAudio.h"

namespace {

// A mono 16-bit tone.
void WriteTone(const std::filesystem::path& file, float seconds) {
    // The fraction of a sample is cut off: 0.05 seconds gives 1102 samples, 2 seconds gives 44100.
    const int rate = 22050, samples = static_cast<int>(rate * seconds);
    std::ofstream out(file, std::ios::binary);
    // Numbers go out in the machine's own byte order, which is the one WAV needs only on a
    // little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size leaves out its own first eight bytes: 36 bytes of header plus the samples. For
    // 1102 samples it is 2240, in a file of 2248 bytes.
    u32(36 + samples * 2);
    out << "WAVEfmt ";
    u32(16);  // format chunk: PCM, one channel, 16 bits
    u16(1);
    u16(1);
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(samples * 2);
    // The sine is cast to a signed sample first, because casting a negative floating-point value
    // straight to an unsigned type is undefined.
    for (int i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.06))));
}

class SdlAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver must be chosen before Open, since SDL reads this variable when its audio
        // starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        mFolder = std::filesystem::temp_directory_path() / ("orvane-audio-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(mFolder);
        mLong.file = mFolder / "long.wav";
        mShort.file = mFolder / "short.wav";
        WriteTone(mLong.file, 2);
        WriteTone(mShort.file, 0.05f);
        std::string error;
        mAudio = engine::SdlAudio::Open(error);
        // Skipping here keeps the test body from running with a null mAudio; TearDown still runs
        // and removes the folder.
        if (!mAudio) GTEST_SKIP() << "no dummy sound device: " << error;
    }
    void TearDown() override {
        // The mixer goes before the folder that holds the clips it may still have open.
        mAudio.reset();
        std::error_code ec;
        std::filesystem::remove_all(mFolder, ec);
    }

    std::filesystem::path mFolder;
    engine::AudioClip mLong, mShort;
    std::unique_ptr<engine::SdlAudio> mAudio;
};

TEST_F(SdlAudioTest, AVoicePlaysUntilStopped) {
    // The sound loops, so nothing but Stop can end it during the test.
    const int voice = mAudio->Play(mLong, true, 0.5f);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(mAudio->IsPlaying(voice));
    mAudio->Stop(voice);
    EXPECT_FALSE(mAudio->IsPlaying(voice));
}

TEST_F(SdlAudioTest, StoppingAnOldVoiceLeavesTheNextSoundOnItsChannelAlone) {
    const int first = mAudio->Play(mLong, true, 1);
    mAudio->Stop(first);
    const int second = mAudio->Play(mLong, true, 1);
    ASSERT_GT(second, 0);
    EXPECT_NE(first, second);
    // The first voice's number is out of date by now. Stop must see that, even if the second sound
    // took over the same channel.
    mAudio->Stop(first);
    EXPECT_TRUE(mAudio->IsPlaying(second));
}

TEST_F(SdlAudioTest, AOneShotEndsByItself) {
    const int voice = mAudio->Play(mShort, false, 1);
    ASSERT_GT(voice, 0);
    // The wait gives up after about two seconds, far longer than the 0.05-second tone, so a voice
    // that never ends fails the test instead of hanging it.
    for (int i = 0; i < 200 && mAudio->IsPlaying(voice); ++i) SDL_Delay(10);
    EXPECT_FALSE(mAudio->IsPlaying(voice));
}

TEST_F(SdlAudioTest, AClipThatWillNotLoadGetsNoVoice) {
    engine::AudioClip missing;
    missing.file = mFolder / "missing.wav";
    // 0 means no voice; real ones are above it, which is why the other tests check for more than
    // 0.
    EXPECT_EQ(mAudio->Play(missing, false, 1), 0);
    EXPECT_FALSE(mAudio->IsPlaying(0));
}

TEST_F(SdlAudioTest, APitchedClipIsResampledAndPlaysInItsShorterLength) {
    auto clip = std::make_shared<engine::AudioClip>(mLong);
    // The length is set by hand because the pitched copy's length is worked out from it: 2 seconds
    // at pitch 2 gives 1.
    clip->length = 2;
    const auto pitched = mAudio->Pitched(clip, 2);
    EXPECT_FLOAT_EQ(pitched->length, 1);
    EXPECT_EQ(mAudio->Pitched(clip, 2)->file, pitched->file) << "one resampled copy per pitch";
    const int voice = mAudio->Play(*pitched, false, 1);
    ASSERT_GT(voice, 0);
    const Uint64 start = SDL_GetTicks64();
    while (mAudio->IsPlaying(voice) && SDL_GetTicks64() - start < 3000) SDL_Delay(5);
    const double seconds = (SDL_GetTicks64() - start) / 1000.0;
    EXPECT_GT(seconds, 0.8);
    EXPECT_LT(seconds, 1.5) << "the two-second tone ends in about one second";
}

TEST_F(SdlAudioTest, ASilentDeviceClosesAndTheNextSoundOpensItAgain) {
    // The copy is made while the device is open, so that it can be played after the device has
    // closed and opened again.
    const auto pitched = mAudio->Pitched(std::make_shared<engine::AudioClip>(mShort), 1.5f);
    const int voice = mAudio->Play(mShort, false, 1);
    ASSERT_GT(voice, 0);
    // The time is passed in as seconds, so the test can jump ahead without waiting. The answer is
    // empty when no closing is due, otherwise the seconds left.
    EXPECT_FALSE(mAudio->RestIfSilent(0)) << "nothing closes while a sound plays";
    for (int i = 0; i < 200 && mAudio->IsPlaying(voice); ++i) SDL_Delay(10);
    const auto left = mAudio->RestIfSilent(10);
    ASSERT_TRUE(left) << "silent: it closes after a while";
    EXPECT_DOUBLE_EQ(*left, engine::SdlAudio::kRestAfterSeconds);
    EXPECT_FALSE(mAudio->resting());
    mAudio->PauseAll(true);
    // By this time the device would have closed, had the pause not held it open.
    EXPECT_FALSE(mAudio->RestIfSilent(10 + engine::SdlAudio::kRestAfterSeconds)) << "paused sounds keep it open";
    mAudio->PauseAll(false);
    mAudio->RestIfSilent(20);
    // A full rest after the last call, so the time has run out wherever the count began.
    mAudio->RestIfSilent(20 + engine::SdlAudio::kRestAfterSeconds);
    EXPECT_TRUE(mAudio->resting());
    EXPECT_EQ(SDL_GetAudioStatus(), SDL_AUDIO_STOPPED) << "the device is closed, its thread gone";
    EXPECT_FALSE(mAudio->IsPlaying(voice));

    // The next sound opens it at once, and what was decoded before still plays: a clip and a pitched copy.
    for (const engine::AudioClip* clip : {&mShort, pitched.get()}) {
        // Only the first round finds the device closed; the second plays the pitched copy on the
        // device that round opened.
        const int again = mAudio->Play(*clip, false, 1);
        ASSERT_GT(again, 0) << clip->file;
        EXPECT_FALSE(mAudio->resting());
        EXPECT_TRUE(mAudio->IsPlaying(again)) << clip->file;
        for (int i = 0; i < 200 && mAudio->IsPlaying(again); ++i) SDL_Delay(10);
    }
}

}  // namespace
