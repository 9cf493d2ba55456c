// Particle systems. Sections: reading a description, the stock sun, emitting, simulating, drawing.
#include "engine/Particles.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/App.h"
#include "engine/DrawList.h"
#include "engine/Plist.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;

// --- Reading a description -------------------------------------------------------------------

// The most particles one system keeps alive, and so the most it emits in a frame: a
// description asking for more (or for an endless rate) would eat the memory of the phone.
constexpr int kMaxParticles = 4000;
constexpr double kMaxEmissionRate = kMaxParticles * 60.0;

// A value that is not finite (or does not fit a float) is refused: the default stands.
float num(const PlistValue& d, const char* key, float def) {
    const double v = d.number(key, def);
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max()) {
        log(std::string("particles: ") + key + " is not a finite number; using its default");
        return def;
    }
    return static_cast<float>(v);
}

// Clamped while still a double: a float beyond int would not convert.
int boundedCount(const PlistValue& d, const char* key, int max) {
    const double v = d.number(key, 0);
    if (!std::isfinite(v)) {
        log(std::string("particles: ") + key + " is not a finite number; none are made");
        return 0;
    }
    if (v > max) log(std::string("particles: ") + key + " is bounded to " + std::to_string(max));
    return static_cast<int>(std::clamp(v, 0.0, static_cast<double>(max)));
}

Color4F color(const PlistValue& d, const std::string& prefix, Color4F def) {
    return {num(d, (prefix + "Red").c_str(), def.r), num(d, (prefix + "Green").c_str(), def.g),
            num(d, (prefix + "Blue").c_str(), def.b), num(d, (prefix + "Alpha").c_str(), def.a)};
}

// Some tools write the size variance keys with a capital first letter.
float numEitherCase(const PlistValue& d, std::string key, float def) {
    if (d.find(key)) return num(d, key.c_str(), def);
    key[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
    return num(d, key.c_str(), def);
}

std::string folderOf(const std::string& asset) {
    size_t slash = asset.rfind('/');
    return slash == std::string::npos ? "" : asset.substr(0, slash + 1);
}

// Not read: configName (a label), blendFuncSource (always source alpha for us) and
// sourcePositionx/y (where an editor put the emitter; the game places the node itself).
EmitterConfig configFrom(const PlistValue& d, const std::string& plistName) {
    EmitterConfig c;
    c.maxParticles = boundedCount(d, "maxParticles", kMaxParticles);
    c.duration = num(d, "duration", -1);
    c.life = std::max(0.0f, num(d, "particleLifespan", c.life));
    c.lifeVar = num(d, "particleLifespanVariance", 0);
    c.emissionRate = static_cast<float>(
        std::clamp(static_cast<double>(num(d, "emissionRate", 0)), 0.0, kMaxEmissionRate));
    c.angle = num(d, "angle", c.angle);
    c.angleVar = num(d, "angleVariance", 0);
    c.speed = num(d, "speed", 0);
    c.speedVar = num(d, "speedVariance", 0);
    c.gravity = {num(d, "gravityx", 0), num(d, "gravityy", 0)};
    c.sourcePosVar = {num(d, "sourcePositionVariancex", 0), num(d, "sourcePositionVariancey", 0)};
    c.radialAccel = num(d, "radialAcceleration", 0);
    c.radialAccelVar = num(d, "radialAccelVariance", 0);
    c.tangentialAccel = num(d, "tangentialAcceleration", 0);
    c.tangentialAccelVar = num(d, "tangentialAccelVariance", 0);
    c.startSize = num(d, "startParticleSize", c.startSize);
    c.startSizeVar = numEitherCase(d, "startParticleSizeVariance", 0);
    c.endSize = num(d, "finishParticleSize", -1);
    c.endSizeVar = numEitherCase(d, "finishParticleSizeVariance", 0);
    c.startSpin = num(d, "rotationStart", 0);
    c.startSpinVar = num(d, "rotationStartVariance", 0);
    c.endSpin = num(d, "rotationEnd", 0);
    c.endSpinVar = num(d, "rotationEndVariance", 0);
    c.startColor = color(d, "startColor", c.startColor);
    c.startColorVar = color(d, "startColorVariance", {0, 0, 0, 0});
    c.endColor = color(d, "finishColor", c.endColor);
    c.endColorVar = color(d, "finishColorVariance", {0, 0, 0, 0});
    // GL_ONE as the destination factor adds the particles' light to what is behind them.
    c.additive = std::trunc(num(d, "blendFuncDestination", 1)) == 1;
    const std::string texture = d.text("textureFileName");
    c.texture = texture.empty() ? "" : folderOf(plistName) + texture;
    if (num(d, "emitterType", 0) != 0)
        log("particles: " + plistName +
            " asks for another emitter type; it runs as a gravity emitter");
    return c;
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

}  // namespace

ParticleSystem::ParticleSystem() {
    enableUpdate();
}

Ptr<ParticleSystem> ParticleSystem::create(const EmitterConfig& config) {
    auto p = std::make_shared<ParticleSystem>();
    p->config_ = config;
    return p;
}

Ptr<ParticleSystem> ParticleSystem::createFromFile(const std::string& plist) {
    auto p = std::make_shared<ParticleSystem>();
    std::optional<std::string> text = App::instance().assets().read(plist);
    std::string error;
    std::optional<PlistValue> doc;
    if (!text) {
        error = "the file is missing";
    } else if (doc = parsePlist(*text, &error); doc && doc->type != PlistValue::Type::Dict) {
        doc.reset();
        error = "the description is not a dict";
    }
    if (!doc) {
        log("particles: " + plist + ": " + error + "; the system stays empty");
        p->config_.maxParticles = 0;
        p->active_ = false;
        return p;
    }
    p->config_ = configFrom(*doc, plist);
    return p;
}

// --- The stock sun -----------------------------------------------------------------------------

// A small warm flame: particles of about a second spread all round, drifting up, going from
// yellow-orange to a faded red, added to what is behind them so they glow.
Ptr<ParticleSystem> ParticleSystem::createSun() {
    EmitterConfig c;
    c.maxParticles = 350;
    c.duration = -1;
    c.emissionRate = 350;
    c.angle = 90;
    c.angleVar = 360;
    c.speed = 20;
    c.speedVar = 5;
    c.gravity = {0, 12};
    c.life = 1;
    c.lifeVar = 0.5f;
    c.startSize = 30;
    c.startSizeVar = 10;
    c.endSize = -1;
    c.startColor = {1.0f, 0.62f, 0.18f, 1.0f};
    c.endColor = {0.85f, 0.25f, 0.05f, 0.0f};
    c.additive = true;
    return create(c);
}

void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// --- Emitting ----------------------------------------------------------------------------------

void ParticleSystem::emit() {
    Random& rnd = App::instance().random();
    const EmitterConfig& c = config_;
    auto vary = [&rnd](float base, float var) { return base + var * rnd.nextMinus1To1(); };
    auto varyColor = [&](Color4F base, Color4F var) {
        return Color4F{clamp01(vary(base.r, var.r)), clamp01(vary(base.g, var.g)),
                       clamp01(vary(base.b, var.b)), clamp01(vary(base.a, var.a))};
    };

    Particle p;
    p.timeToLive = std::max(0.0f, vary(c.life, c.lifeVar));
    p.pos = {vary(0, c.sourcePosVar.x), vary(0, c.sourcePosVar.y)};
    const float angle = vary(c.angle, c.angleVar) * kPi / 180;
    const float speed = vary(c.speed, c.speedVar);
    p.dir = Vec2{std::cos(angle), std::sin(angle)} * speed;
    p.radialAccel = vary(c.radialAccel, c.radialAccelVar);
    p.tangentialAccel = vary(c.tangentialAccel, c.tangentialAccelVar);

    // Changes per second spread over the particle's life; one that lives no time changes nothing.
    const float perSecond = p.timeToLive > 0 ? 1 / p.timeToLive : 0;
    p.size = std::max(0.0f, vary(c.startSize, c.startSizeVar));
    const float endSize = c.endSize == -1 ? p.size : std::max(0.0f, vary(c.endSize, c.endSizeVar));
    p.deltaSize = (endSize - p.size) * perSecond;
    p.rotation = vary(c.startSpin, c.startSpinVar);
    p.deltaRotation = (vary(c.endSpin, c.endSpinVar) - p.rotation) * perSecond;
    p.color = varyColor(c.startColor, c.startColorVar);
    const Color4F end = varyColor(c.endColor, c.endColorVar);
    p.deltaColor = {(end.r - p.color.r) * perSecond, (end.g - p.color.g) * perSecond,
                    (end.b - p.color.b) * perSecond, (end.a - p.color.a) * perSecond};
    particles_.push_back(p);
}

// --- Simulating --------------------------------------------------------------------------------

void ParticleSystem::update(float dt) {
    const size_t max = static_cast<size_t>(std::max(0, config_.maxParticles));
    const float rate = config_.emissionRate > 0
                           ? config_.emissionRate
                           : (config_.life > 0 ? config_.maxParticles / config_.life : 0);
    if (active_ && rate > 0) {
        const float every = 1 / rate;
        // A full system does not save up particles for later.
        if (particles_.size() < max) emitCounter_ += dt;
        while (particles_.size() < max && emitCounter_ >= every) {
            emit();
            emitCounter_ -= every;
        }
        if (particles_.size() >= max) emitCounter_ = std::min(emitCounter_, every);
    }
    elapsed_ += dt;
    if (active_ && config_.duration >= 0 && elapsed_ >= config_.duration) stopSystem();

    for (size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.timeToLive -= dt;
        if (p.timeToLive <= 0) {
            particles_[i] = particles_.back();
            particles_.pop_back();
            continue;
        }
        // Radial acceleration pushes away from the emitter, tangential turns about it.
        Vec2 radial;
        const float dist = p.pos.length();
        if (dist > 0) radial = p.pos * (1 / dist);
        const Vec2 tangential{-radial.y, radial.x};
        const Vec2 accel =
            radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
        p.dir += accel * dt;
        p.pos += p.dir * dt;
        p.size = std::max(0.0f, p.size + p.deltaSize * dt);
        p.rotation += p.deltaRotation * dt;
        p.color = {
            clamp01(p.color.r + p.deltaColor.r * dt), clamp01(p.color.g + p.deltaColor.g * dt),
            clamp01(p.color.b + p.deltaColor.b * dt), clamp01(p.color.a + p.deltaColor.a * dt)};
        ++i;
    }

    if (autoRemove_ && !active_ && particles_.empty() && getParent()) {
        // The App walks a snapshot of the tree: the system stays alive until this call returns.
        Ptr<Node> keep = shared_from_this();
        removeFromParent();
    }
}

// --- Drawing -----------------------------------------------------------------------------------

void ParticleSystem::draw(DrawList& list, const Affine& world, uint8_t opacity, Color3B color) {
    if (particles_.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawKind::Particles;
    cmd.node = this;
    // Live particles move every frame.
    cmd.content = ++drawSerial_;
    cmd.transform = world;
    cmd.size = getContentSize();
    cmd.texture = config_.texture;
    cmd.additive = config_.additive;
    cmd.color = color;
    cmd.opacity = opacity;
    cmd.clip = list.currentClip;
    cmd.globalZ = list.currentGlobalZ;
    list.push(std::move(cmd));
}

}  // namespace eng
