// Sound effects really mixed: with SDL's disk audio driver the device's output lands in a file,
// so a played sound must show up there as samples that are not silence.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/App.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "tests/engine/TempFolder.h"

namespace {

using testing_support::TempFolder;

void put16(std::string& s, uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
void put32(std::string& s, uint32_t v) {
    put16(s, static_cast<uint16_t>(v & 0xffff));
    put16(s, static_cast<uint16_t>(v >> 16));
}

// A quarter second of a 440 Hz tone, 16-bit mono.
std::string toneWav() {
    const int rate = 22050, frames = rate / 4;
    std::string data;
    for (int i = 0; i < frames; ++i)
        put16(data, static_cast<uint16_t>(
                        static_cast<int16_t>(12000 * std::sin(2 * 3.14159265 * 440 * i / rate))));
    std::string wav = "RIFF";
    put32(wav, 36 + static_cast<uint32_t>(data.size()));
    wav += "WAVEfmt ";
    put32(wav, 16);
    put16(wav, 1);  // PCM
    put16(wav, 1);  // mono
    put32(wav, rate);
    put32(wav, rate * 2);
    put16(wav, 2);
    put16(wav, 16);
    wav += "data";
    put32(wav, static_cast<uint32_t>(data.size()));
    return wav + data;
}

bool hasSound(const std::string& bytes) {
    for (size_t i = 0; i + 1 < bytes.size(); i += 2)
        if (bytes[i] != 0 || bytes[i + 1] != 0) return true;
    return false;
}

class DiskAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::setLogEnabled(false);
        eng::App::instance().reset();
        eng::App::instance().assets().setRoot(assets.path().string());
        assets.write("beep.wav", toneWav());
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        // The disk driver announces itself as loudly as SDL can; the test chose it.
        SDL_LogGetOutputFunction(&sdlLog_, &sdlLogData_);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    }
    void TearDown() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        SDL_LogSetOutputFunction(sdlLog_, sdlLogData_);
        eng::App::instance().reset();
        eng::setLogEnabled(true);
    }
    TempFolder assets;
    std::string output = assets.file("mixed.raw");
    SDL_LogOutputFunction sdlLog_ = nullptr;
    void* sdlLogData_ = nullptr;
};

TEST_F(DiskAudio, PlayedSoundReachesTheDevice) {
    std::string mixed;
    {
        eng::SdlAudio audio;
        ASSERT_TRUE(audio.isOpen());
        ASSERT_EQ(audio.driver(), "disk");
        // Silence first: the device runs, but nothing has been played yet.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(hasSound(TempFolder::read(output)));

        EXPECT_GE(audio.play("beep.wav", false, 1, 0.5f, 0.8f), 0);
        EXPECT_EQ(audio.play("nothing.wav"), -1);
        ASSERT_EQ(audio.played().size(), 2u);
        EXPECT_FLOAT_EQ(audio.played()[0].pan, 0.5f);
        // The device writes in real time: wait for the tone, a few seconds at most.
        for (int i = 0; i < 150 && !hasSound(mixed); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            mixed = TempFolder::read(output);
        }
    }
    EXPECT_TRUE(hasSound(mixed));
}

// Preloading records the sound; nothing opens a device until a sound plays, so a start pays
// nothing for sound and a run that plays none never opens one.
TEST_F(DiskAudio, TheDeviceOpensWithTheFirstSoundNotBefore) {
    {
        eng::SdlAudio audio;
        audio.preload("beep.wav");
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u) << "opened before any sound";
        EXPECT_EQ(audio.preloaded().size(), 1u);
        EXPECT_GE(audio.play("beep.wav"), 0);
        EXPECT_NE(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_TRUE(hasSound(TempFolder::read(output)));
}

// The loudest sample of each channel of the device's stereo output.
struct Peaks {
    int left = 0, right = 0;
};
Peaks peaksOf(const std::string& bytes) {
    Peaks p;
    for (size_t i = 0; i + 3 < bytes.size(); i += 4) {
        auto at = [&](size_t k) {
            return static_cast<int16_t>(static_cast<uint8_t>(bytes[k]) |
                                        (static_cast<uint8_t>(bytes[k + 1]) << 8));
        };
        p.left = std::max(p.left, std::abs(static_cast<int>(at(i))));
        p.right = std::max(p.right, std::abs(static_cast<int>(at(i + 2))));
    }
    return p;
}

// Gain scales a sound and pan lowers the far side only, as a phone's sound pool plays them;
// two sounds at once add up.
TEST_F(DiskAudio, GainAndPanShapeWhatReachesEachSide) {
    struct Case {
        const char* name;
        float pan, gain;
        int plays;
        double left, right;  // expected peaks as a share of the tone's 12000
    };
    const Case cases[] = {
        {"centre, full", 0, 1, 1, 1, 1},   {"half gain", 0, 0.5f, 1, 0.5, 0.5},
        {"hard left", -1, 1, 1, 1, 0},     {"half right", 0.5f, 0.8f, 1, 0.4, 0.8},
        {"two at once", 0, 0.5f, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::remove(output.c_str());
        std::string mixed;
        {
            eng::SdlAudio audio;
            for (int i = 0; i < c.plays; ++i) audio.play("beep.wav", false, 1, c.pan, c.gain);
            for (int i = 0; i < 150 && TempFolder::read(output).size() < 44100 * 4 * 3 / 10; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            mixed = TempFolder::read(output);
        }
        const Peaks p = peaksOf(mixed);
        EXPECT_NEAR(p.left, 12000 * c.left, 400) << "left";
        EXPECT_NEAR(p.right, 12000 * c.right, 400) << "right";
    }
}

}  // namespace
