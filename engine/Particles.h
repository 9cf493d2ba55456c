#pragma once
// Particle systems: from a property-list description (the usual emitter keys: maxParticles,
// duration, angle, speed, gravity, lifespan, sizes, colours and their variances, emitter type,
// texture file) or the stock sun-like emitter whose texture, life, start size and start colour
// can be set. Simulated every frame with the engine's random generator, so runs are repeatable.
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace eng {

struct Particle {
    Vec2 pos;  // in the system's own space (relative) or world space (free)
    Vec2 dir;  // velocity, units per second
    float radialAccel = 0, tangentialAccel = 0;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    Color4F color, deltaColor;
    float timeToLive = 0;
};

struct EmitterConfig {
    std::string texture;  // asset name
    int maxParticles = 100;
    float duration = -1;     // -1: emits for ever
    float emissionRate = 0;  // 0: maxParticles / life
    float angle = 90, angleVar = 0;
    float speed = 0, speedVar = 0;
    Vec2 gravity;
    Vec2 sourcePosVar;
    float radialAccel = 0, radialAccelVar = 0;
    float tangentialAccel = 0, tangentialAccelVar = 0;
    float life = 1, lifeVar = 0;
    float startSize = 10, startSizeVar = 0;
    float endSize = -1, endSizeVar = 0;  // -1: same as the start size
    float startSpin = 0, startSpinVar = 0, endSpin = 0, endSpinVar = 0;
    Color4F startColor, startColorVar{0, 0, 0, 0}, endColor, endColorVar{0, 0, 0, 0};
    bool additive = true;
};

class ParticleSystem : public Node {
  public:
    ParticleSystem();
    // From a property-list description; a missing or malformed file gives a system that emits
    // nothing (and a log line).
    static Ptr<ParticleSystem> createFromFile(const std::string& plist);
    static Ptr<ParticleSystem> create(const EmitterConfig& config);
    // A warm, round, sun-like emitter, rising slowly.
    static Ptr<ParticleSystem> createSun();

    EmitterConfig& config() { return config_; }
    const EmitterConfig& config() const { return config_; }
    void setTexture(const std::string& file) { config_.texture = file; }
    void setLife(float s) { config_.life = s; }
    void setLifeVar(float s) { config_.lifeVar = s; }
    void setStartSize(float s) { config_.startSize = s; }
    void setStartSizeVar(float s) { config_.startSizeVar = s; }
    void setStartColor(Color4F c) { config_.startColor = c; }
    void setStartColorVar(Color4F c) { config_.startColorVar = c; }
    void setEndColor(Color4F c) { config_.endColor = c; }
    // Remove the system from its parent once its duration is over and the last particle died.
    void setAutoRemoveOnFinish(bool r) { autoRemove_ = r; }
    void stopSystem();
    void resetSystem();
    bool isActive() const { return active_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void update(float dt) override;
    void draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) override;

  private:
    void emit();
    EmitterConfig config_;
    std::vector<Particle> particles_;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
    bool autoRemove_ = false;
    uint64_t drawSerial_ = 0;
};

}  // namespace eng
