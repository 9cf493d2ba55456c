#pragma once
// Sound effects mixed on SDL's own audio device. Every request is recorded (Audio::played)
// whether or not it is heard. Files are loaded once, on their first play, and converted to the
// device's layout; a pitch other than 1 plays a resampled copy made once per (file, pitch). The
// device opens when the first sound plays, so a start (and a run that never plays a sound)
// pays nothing for sound. Without an audio device the game runs on silently after one log line.
// Up to 32 sounds play at once; with all of them busy the oldest gives way.
#include <SDL_audio.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Services.h"

namespace eng {

class SdlAudio : public Audio {
  public:
    // The device, once opened: the default driver when a sound server or card is there, SDL's
    // dummy driver when not (or when the default fails). SDL_AUDIODRIVER chooses outright.
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void preload(const std::string& file) override;
    int play(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
             float gain = 1) override;
    void stop(int id) override;
    void stopAll() override;

    // Whether sound reaches a device (SDL's dummy driver counts: it mixes); opens it if needed.
    bool isOpen() {
        ensureOpen();
        return open_;
    }
    const std::string& driver() {
        ensureOpen();
        return driver_;
    }

  private:
    // Interleaved 16-bit frames in the device's channel count and rate.
    using Samples = std::vector<int16_t>;
    struct Voice {
        const Samples* samples = nullptr;  // null: the voice is free
        size_t at = 0;                     // next sample
        bool loop = false;
        float left = 1, right = 1;  // gain and pan together
        int id = -1;
        uint64_t started = 0;  // the play's order, for giving way
    };

    void ensureOpen();
    bool openDevice();
    const Samples* sound(const std::string& file);
    const Samples* pitched(const std::string& file, const Samples& original, float pitch);
    static void SDLCALL mixInto(void* self, Uint8* stream, int bytes);
    void mix(int16_t* out, size_t samples);

    bool tried_ = false, subsystem_ = false, open_ = false;
    std::string driver_;
    SDL_AudioDeviceID device_ = 0;
    int channels_ = 0;
    std::map<std::string, Samples> sounds_;  // read once; an empty one remembers a failure
    std::map<std::pair<std::string, int>, Samples> pitchedSounds_;
    std::vector<Voice> voices_;  // guarded by the device's lock while it runs
    std::vector<float> mixBuffer_;
    uint64_t plays_ = 0;
};

}  // namespace eng
