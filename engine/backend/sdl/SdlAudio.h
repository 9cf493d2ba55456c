#pragma once
// Sound effects through SDL_mixer. Every request is recorded (Audio::played) whether or not it
// is heard. Files are loaded once, on their first play; a pitch other than 1 plays a resampled
// copy made once per (file, pitch). The device opens when the first sound plays, so a start
// (and a run that never plays a sound) pays nothing for sound. Without an audio device the game
// runs on silently after one log line.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/Services.h"

struct Mix_Chunk;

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
    void ensureOpen();
    bool openDevice();
    Mix_Chunk* chunk(const std::string& file);
    Mix_Chunk* pitched(const std::string& file, Mix_Chunk* original, float pitch);

    bool tried_ = false, subsystem_ = false, open_ = false;
    std::string driver_;
    int frequency_ = 0, channels_ = 0;
    uint16_t format_ = 0;
    std::map<std::string, Mix_Chunk*> chunks_;  // owned; null remembers a file that failed
    struct Pitched {
        Mix_Chunk* chunk = nullptr;  // owned, over `samples`
        std::vector<int16_t> samples;
    };
    std::map<std::pair<std::string, int>, Pitched> pitchedChunks_;
    std::vector<int> channelPlay_;  // the play id each mixer channel last started
};

}  // namespace eng
