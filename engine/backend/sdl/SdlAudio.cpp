/*
 * Turns requests to play a sound file into mixed 16-bit stereo on an SDL device. A play passes
 * through the file cache, then the pitch cache if needed, and ends as a voice pointing into one of
 * those cached buffers. SDL's audio thread runs the mixing callback, which adds up the busy voices
 * and frees those that have ended. The voices are the state both threads change, so the game's
 * side touches them under the device's lock once the device runs. Cached buffers are not changed
 * or erased after a voice may point at them, and map entries keep their address as others are
 * added.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/App.h"
#include "engine/backend/sdl/Drivers.h"

namespace eng {

namespace {

constexpr int kVoices = 32;
constexpr int kRate = 44100;
constexpr int kChannels = 2;
// At 44,100 frames a second, 1,024 frames are about 23 ms of sound per callback.
constexpr Uint16 kBufferFrames = 1024;

// Holds the device's lock (the mixing callback waits) while the voices change.
class DeviceLock {
  public:
    explicit DeviceLock(SDL_AudioDeviceID d) : d_(d) { SDL_LockAudioDevice(d_); }
    ~DeviceLock() { SDL_UnlockAudioDevice(d_); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

  private:
    SDL_AudioDeviceID d_;
};

}  // namespace

SdlAudio::SdlAudio() = default;

void SdlAudio::ensureOpen() {
    if (tried_) return;
    // Set before the attempt, so a failed opening is not tried and logged again at each play.
    tried_ = true;
    open_ = openDevice();
    if (!open_) return;
    // The device opens paused, so the voices are in place before the callback first runs. Their
    // number stays fixed from here on.
    voices_.assign(kVoices, Voice{});
    SDL_PauseAudioDevice(device_, 0);
}

bool SdlAudio::openDevice() {
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    // A variable that is set but empty counts as no choice.
    const bool userChose = chosen && *chosen;
    auto tryDriver = [this](const char* hint) {
        if (hint) SDL_SetHint(SDL_HINT_AUDIODRIVER, hint);
        bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (hint) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!ok) return false;
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_S16SYS;
        want.channels = kChannels;
        want.samples = kBufferFrames;
        want.callback = &SdlAudio::mixInto;
        want.userdata = this;
        // No changes allowed: SDL converts to whatever the hardware takes.
        SDL_AudioSpec have{};
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (device_ != 0) {
            subsystem_ = true;
            channels_ = have.channels;
            const char* d = SDL_GetCurrentAudioDriver();
            driver_ = d ? d : "";
            return true;
        }
        // Balances the successful init above. The destructor quits the subsystem only when
        // `subsystem_` was set, which this path does not reach.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    };
    if (userChose || sdl::soundDeviceLikely()) {
        if (tryDriver(nullptr)) return true;
        log(std::string("sound: no audio device (") + SDL_GetError() + "), running silently");
    } else {
        log("sound: no sound card or sound server, running silently");
    }
    if (tryDriver("dummy")) return true;
    log(std::string("sound: even the silent driver failed: ") + SDL_GetError());
    return false;
}

SdlAudio::~SdlAudio() {
    // Closing ends the callback before the members it reads are destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SDLCALL SdlAudio::mixInto(void* self, Uint8* stream, int bytes) {
    // SDL counts in bytes: 1,024 stereo frames arrive as 4,096 bytes, which are 2,048 samples.
    static_cast<SdlAudio*>(self)->mix(reinterpret_cast<int16_t*>(stream),
                                      static_cast<size_t>(bytes) / sizeof(int16_t));
}

// Runs on SDL's audio thread with the device locked.
void SdlAudio::mix(int16_t* out, size_t samples) {
    // Summing in float lets loud voices pass the 16-bit range until the end: two samples of 30,000
    // make 60,000, which is then clamped to 32,767.
    mixBuffer_.assign(samples, 0.0f);
    const size_t channels = static_cast<size_t>(std::max(1, channels_));
    for (Voice& v : voices_) {
        if (!v.samples) continue;
        const Samples& src = *v.samples;
        // No step in the loop header: `i` moves on only when a sample is added, so a looping sound
        // wraps within the same buffer without a gap.
        for (size_t i = 0; i < samples;) {
            if (v.at >= src.size()) {
                // The empty check keeps a looping voice from reading a sample that does not exist.
                if (!v.loop || src.empty()) {
                    v.samples = nullptr;
                    break;
                }
                v.at = 0;
            }
            // The first channel is the left one, the second the right (a stereo device).
            const float gain = channels >= 2 && (i % channels) == 1 ? v.right : v.left;
            mixBuffer_[i++] += src[v.at++] * gain;
        }
    }
    for (size_t i = 0; i < samples; ++i)
        out[i] = static_cast<int16_t>(std::clamp(std::lround(mixBuffer_[i]), -32768L, 32767L));
}

const SdlAudio::Samples* SdlAudio::sound(const std::string& file) {
    auto it = sounds_.find(file);
    if (it != sounds_.end()) return it->second.empty() ? nullptr : &it->second;
    // The entry exists before the file is read, so each failing return below leaves it empty and
    // the next call gives null without reading or logging again.
    Samples& s = sounds_[file];
    std::string path = App::instance().assets().fullPath(file);
    if (path.empty()) {
        log("sound not found: " + file);
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) {
        log("sound unreadable: " + file + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                          static_cast<Uint8>(channels_), kRate) < 0) {
        log("sound unreadable: " + file + " (" + SDL_GetError() + ")");
        SDL_FreeWAV(buffer);
        return nullptr;
    }
    // SDL converts in place, so the buffer must have room for the largest stage of the conversion,
    // `len_mult` times the input.
    std::vector<Uint8> converted(static_cast<size_t>(length) * std::max(1, cvt.len_mult));
    std::memcpy(converted.data(), buffer, length);
    SDL_FreeWAV(buffer);
    cvt.buf = converted.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        log("sound unreadable: " + file + " (" + SDL_GetError() + ")");
        return nullptr;
    }
    // The converted length can be less than the room reserved, and the rest of the buffer is not
    // sound.
    const size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : length;
    s.resize(bytes / sizeof(int16_t));
    std::memcpy(s.data(), converted.data(), s.size() * sizeof(int16_t));
    return s.empty() ? nullptr : &s;
}

// A copy resampled by 1 / pitch plays faster and higher (or slower and lower), as a phone's
// sound pool does.
const SdlAudio::Samples* SdlAudio::pitched(const std::string& file, const Samples& original,
                                           float pitch) {
    // Pitch is kept in hundredths, so 1.254 and 1.25 share the copy under key 125, and 1.004
    // rounds to 100 and plays the original.
    const int key = static_cast<int>(std::lround(pitch * 100));
    if (key == 100 || key <= 0 || channels_ <= 0) return &original;
    auto [it, fresh] = pitchedSounds_.try_emplace({file, key});
    Samples& out = it->second;
    // An entry left empty marks a sound too short to resample, which plays unchanged.
    if (!fresh) return out.empty() ? &original : &out;
    const size_t frames = original.size() / channels_;
    const double step = key / 100.0;
    // At pitch 1.5, 3,000 frames become 2,000. Output frame 1 then reads position 1.5, halfway
    // between source frames 1 and 2.
    const size_t outFrames = static_cast<size_t>(frames / step);
    if (frames < 2 || outFrames == 0) return &original;
    out.resize(outFrames * channels_);
    for (size_t i = 0; i < outFrames; ++i) {
        double at = i * step;
        // Capped so that frame `j + 1`, read below, still exists.
        size_t j = std::min(static_cast<size_t>(at), frames - 2);
        double f = at - j;
        for (int ch = 0; ch < channels_; ++ch) {
            double a = original[j * channels_ + ch], b = original[(j + 1) * channels_ + ch];
            out[i * channels_ + ch] = static_cast<int16_t>(std::lround(a + (b - a) * f));
        }
    }
    return &out;
}

// Recorded only: the file is read on its first play (a short sound reads in well under a
// frame), so the start does not wait for sounds it may never play.
void SdlAudio::preload(const std::string& file) {
    Audio::preload(file);
}

int SdlAudio::play(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // Recorded before anything can fail, so a play that returns -1 is still on record.
    const int id = Audio::play(file, loop, pitch, pan, gain);
    ensureOpen();
    if (!open_) return -1;
    const Samples* s = sound(file);
    if (!s) return -1;
    if (pitch > 0 && pitch != 1) s = pitched(file, *s, pitch);
    // Pan lowers the far side only; the near side keeps the gain.
    pan = std::clamp(pan, -1.0f, 1.0f);
    gain = std::clamp(gain, 0.0f, 1.0f);
    Voice v;
    v.samples = s;
    v.loop = loop;
    // With gain 0.8 and pan 0.5, left is 0.8 * 0.5 = 0.4 and right stays 0.8.
    v.left = gain * std::min(1.0f, 1 - pan);
    v.right = gain * std::min(1.0f, 1 + pan);
    v.id = id;
    v.started = ++plays_;
    // Taken after the file is read and resampled, so the audio thread does not wait for that work.
    DeviceLock lock(device_);
    auto free = std::find_if(voices_.begin(), voices_.end(),
                             [](const Voice& x) { return x.samples == nullptr; });
    // The oldest start gives way even if that voice is looping.
    if (free == voices_.end())
        free = std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
            return a.started < b.started;
        });
    *free = v;
    return id;
}

void SdlAudio::stop(int id) {
    // Free voices carry id -1, the same value an unheard play returns, so negative ids match
    // nothing here.
    if (!open_ || id < 0) return;
    DeviceLock lock(device_);
    for (Voice& v : voices_)
        if (v.id == id) v = Voice{};
}

void SdlAudio::stopAll() {
    if (!open_) return;
    DeviceLock lock(device_);
    // Voices are reset rather than removed, because `play` relies on the list not being empty when
    // it picks one.
    std::fill(voices_.begin(), voices_.end(), Voice{});
}

}  // namespace eng
