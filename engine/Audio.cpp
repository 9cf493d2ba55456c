/*
 * Records sound requests and makes no sound itself: each play is stored with its settings and the
 * current frame number, under a rising id.
 */
#include "engine/App.h"
#include "engine/Services.h"

namespace eng {

void Audio::preload(const std::string& file) {
    preloaded_.push_back(file);
}

int Audio::play(const std::string& file, bool loop, float pitch, float pan, float gain) {
    SoundPlay p;
    p.file = file;
    p.loop = loop;
    p.pitch = pitch;
    p.pan = pan;
    p.gain = gain;
    p.frame = App::instance().frameCount();
    played_.push_back(std::move(p));
    return nextId_++;
}

}  // namespace eng
