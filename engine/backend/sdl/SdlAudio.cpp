#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/App.h"
#include "engine/backend/sdl/Drivers.h"

namespace eng {

namespace {

constexpr int kChannels = 32;

}  // namespace

SdlAudio::SdlAudio() = default;

void SdlAudio::ensureOpen() {
    if (tried_) return;
    tried_ = true;
    open_ = openDevice();
    if (!open_) return;
    Mix_AllocateChannels(kChannels);
    channelPlay_.assign(kChannels, -1);
    Mix_QuerySpec(&frequency_, &format_, &channels_);
}

bool SdlAudio::openDevice() {
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    const bool userChose = chosen && *chosen;
    auto tryDriver = [this](const char* hint) {
        if (hint) SDL_SetHint(SDL_HINT_AUDIODRIVER, hint);
        bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (hint) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!ok) return false;
        if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
            subsystem_ = true;
            const char* d = SDL_GetCurrentAudioDriver();
            driver_ = d ? d : "";
            return true;
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (userChose || sdl::soundDeviceLikely()) {
        if (tryDriver(nullptr)) return true;
        log(std::string("sound: no audio device (") + Mix_GetError() + "), running silently");
    } else {
        log("sound: no sound card or sound server, running silently");
    }
    if (tryDriver("dummy")) return true;
    log(std::string("sound: even the silent driver failed: ") + Mix_GetError());
    return false;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        Mix_HaltChannel(-1);
        for (auto& [file, c] : chunks_)
            if (c) Mix_FreeChunk(c);
        for (auto& [key, p] : pitchedChunks_)
            if (p.chunk) Mix_FreeChunk(p.chunk);
        Mix_CloseAudio();
    }
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    auto it = chunks_.find(file);
    if (it != chunks_.end()) return it->second;
    Mix_Chunk* c = nullptr;
    std::string path = App::instance().assets().fullPath(file);
    if (path.empty()) {
        log("sound not found: " + file);
    } else if (!(c = Mix_LoadWAV(path.c_str()))) {
        log("sound unreadable: " + file + " (" + Mix_GetError() + ")");
    }
    chunks_.emplace(file, c);
    return c;
}

// SDL_mixer cannot change pitch: a copy resampled by 1 / pitch plays faster and higher (or
// slower and lower), as a phone's sound pool does.
Mix_Chunk* SdlAudio::pitched(const std::string& file, Mix_Chunk* original, float pitch) {
    if (format_ != AUDIO_S16SYS || channels_ <= 0) return original;
    const int key = static_cast<int>(std::lround(pitch * 100));
    if (key == 100 || key <= 0) return original;
    auto [it, fresh] = pitchedChunks_.try_emplace({file, key});
    Pitched& p = it->second;
    if (!fresh) return p.chunk ? p.chunk : original;
    const auto* src = reinterpret_cast<const int16_t*>(original->abuf);
    const size_t frames = original->alen / (sizeof(int16_t) * channels_);
    const double step = key / 100.0;
    const size_t outFrames = static_cast<size_t>(frames / step);
    if (frames < 2 || outFrames == 0) return original;
    p.samples.resize(outFrames * channels_);
    for (size_t i = 0; i < outFrames; ++i) {
        double at = i * step;
        size_t j = std::min(static_cast<size_t>(at), frames - 2);
        double f = at - j;
        for (int ch = 0; ch < channels_; ++ch) {
            double a = src[j * channels_ + ch], b = src[(j + 1) * channels_ + ch];
            p.samples[i * channels_ + ch] = static_cast<int16_t>(std::lround(a + (b - a) * f));
        }
    }
    p.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.samples.data()),
                                static_cast<Uint32>(p.samples.size() * sizeof(int16_t)));
    return p.chunk ? p.chunk : original;
}

// Recorded only: the file is read on its first play (a short sound reads in well under a
// frame), so the start does not wait for sounds it may never play.
void SdlAudio::preload(const std::string& file) {
    Audio::preload(file);
}

int SdlAudio::play(const std::string& file, bool loop, float pitch, float pan, float gain) {
    const int id = Audio::play(file, loop, pitch, pan, gain);
    ensureOpen();
    if (!open_) return -1;
    Mix_Chunk* c = chunk(file);
    if (!c) return -1;
    if (pitch > 0 && pitch != 1) c = pitched(file, c, pitch);
    // Pan and gain are set on the channel before it starts, so no sample plays unshaped; with
    // every channel busy the oldest sound gives way.
    int channel = Mix_GroupAvailable(-1);
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0 || channel >= static_cast<int>(channelPlay_.size())) return -1;
    Mix_HaltChannel(channel);
    pan = std::clamp(pan, -1.0f, 1.0f);
    const auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 - pan)));
    const auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1 + pan)));
    Mix_SetPanning(channel, left, right);
    Mix_Volume(channel,
               static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    if (Mix_PlayChannel(channel, c, loop ? -1 : 0) < 0) return -1;
    channelPlay_[channel] = id;
    return id;
}

void SdlAudio::stop(int id) {
    if (!open_ || id < 0) return;
    for (size_t ch = 0; ch < channelPlay_.size(); ++ch) {
        if (channelPlay_[ch] == id) {
            Mix_HaltChannel(static_cast<int>(ch));
            channelPlay_[ch] = -1;
        }
    }
}

void SdlAudio::stopAll() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    std::fill(channelPlay_.begin(), channelPlay_.end(), -1);
}

}  // namespace eng
