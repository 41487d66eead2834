/*
 * Emits particles and moves them step by step in one list, which also gives the bounds. LateUpdate
 * passes scaled frame time to Advance, which uses up the start delay, sends each stretch of the
 * duration through EmitBetween and EmitOne, then ages, moves and removes particles. Three flags
 * steer this: playing_ lets time run, emitting_ lets the emission module add particles, and
 * paused_ freezes both. A system can be playing without emitting while its last particles die out.
 */
#include "engine/scene/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Camera.h"

namespace engine {

namespace {
constexpr Vector3 kGravity(0.0f, -9.81f, 0.0f);

// A direction drawn uniformly over the unit sphere.
Vector3 RandomDirection() {
    // A uniform height z gives equal areas of the sphere equal chances; z = 0.6 leaves a ring of
    // radius 0.8. The max keeps rounding from putting a negative number under the root.
    float z = Random::Range(-1.0f, 1.0f);
    float a = Random::Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return Vector3(r * std::cos(a), r * std::sin(a), z);
}
}  // namespace

float MinMaxCurve::Sample() const {
    // Equal ends take no draw from the shared source, so turning a constant into a range shifts
    // each later draw of a seeded run.
    return constantMin == constantMax ? constantMax : Random::Range(constantMin, constantMax);
}

Color MinMaxGradient::Sample() const {
    if (colorMin == colorMax) return colorMax;
    return Color::Lerp(colorMin, colorMax, Random::value());
}

// Copies the settings only. Particles, clock and flags keep their defaults, so a copy starts
// stopped and empty.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Renderer(other),
      main(other.main),
      emission(other.emission),
      shape(other.shape),
      colorOverLifetime(other.colorOverLifetime),
      sizeOverLifetime(other.sizeOverLifetime) {}

template <class F>
void ParticleSystem::ForEach(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // This system is not called separately here, so it is reached only if the search returns it
    // along with those below.
    for (const auto& ps : GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::OnEnable() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        // A paused system resumes where it was, with its clock, delay and carry untouched.
        if (ps.paused_) {
            ps.paused_ = false;
            return;
        }
        // One that is playing but no longer emitting goes on to restart its clock, and its living
        // particles stay.
        if (ps.playing_ && ps.emitting_) return;
        ps.playing_ = true;
        ps.emitting_ = true;
        ps.time_ = 0.0f;
        ps.rateCarry_ = 0.0f;
        ps.delayLeft_ = std::max(0.0f, ps.main.startDelay.Sample());
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& ps) {
        ps.emitting_ = false;
        ps.paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps.particles_.clear();
        // With particles left, playing_ stays set so that Advance can age them; it clears the flag
        // after the last one dies.
        if (ps.particles_.empty()) ps.playing_ = false;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) {
        if (ps.playing_) ps.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& ps) { ps.particles_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    ForEach(withChildren, [=](ParticleSystem& ps) {
        if (restart) {
            ps.particles_.clear();
            ps.playing_ = false;
            ps.paused_ = false;
        }
        if (!ps.playing_) {
            ps.playing_ = true;
            ps.emitting_ = true;
            ps.time_ = 0.0f;
            ps.rateCarry_ = 0.0f;
            ps.delayLeft_ = std::max(0.0f, ps.main.startDelay.Sample());
        }
        // Advance returns at once while paused_ is set, so the flag is lifted for the steps and
        // put back afterwards.
        ps.paused_ = false;
        // The lower limit keeps the loop below finite when the fixed step is zero. With t = 0.05
        // and a step of 0.02 the steps are 0.02, 0.02 and 0.01.
        float step = fixedTimeStep ? std::max(Time::fixedDeltaTime(), 1e-4f) : t;
        for (float left = t; left > 1e-6f; left -= step) ps.Advance(std::min(step, left));
        if (ps.playing_) ps.paused_ = true;
    });
}

void ParticleSystem::EmitOne() {
    // At the limit the new particle is dropped; older ones are not replaced.
    if (static_cast<int>(particles_.size()) >= main.maxParticles) return;
    Particle p;
    Vector3 local = Vector3::zero();
    Vector3 dir = Vector3::forward();
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Sphere:
            case ParticleSystemShapeType::Hemisphere:
                dir = RandomDirection();
                if (shape.shapeType == ParticleSystemShapeType::Hemisphere) dir.z = std::fabs(dir.z);
                // The cube root spreads points evenly through the volume: a draw of 0.125 lands at
                // half the radius, which encloses an eighth of it.
                local = dir * (shape.radius * std::cbrt(Random::value()));
                break;
            case ParticleSystemShapeType::Cone: {
                float a = Random::Range(0.0f, 2.0f * Mathf::PI);
                // The square root does the same for a disc: a draw of 0.25 lands at half the
                // radius.
                float r = shape.radius * std::sqrt(Random::value());
                local = Vector3(std::cos(a) * r, std::sin(a) * r, 0.0f);
                // Directions fan out with the distance from the axis, up to the cone's angle at the rim.
                float spread = std::tan(std::clamp(shape.angle, 0.0f, 89.0f) * Mathf::Deg2Rad);
                // With radius 1 and angle 45 the spread is 1, so a particle at the rim leaves at
                // 45 degrees and one at the centre goes straight ahead. A zero radius sends them
                // all straight.
                float k = shape.radius > 0.0f ? spread / shape.radius : 0.0f;
                dir = Vector3(local.x * k, local.y * k, 1.0f).normalized();
                break;
            }
            case ParticleSystemShapeType::Box:
                local = Vector3(Random::Range(-0.5f, 0.5f) * shape.scale.x, Random::Range(-0.5f, 0.5f) * shape.scale.y,
                                Random::Range(-0.5f, 0.5f) * shape.scale.z);
                break;
            case ParticleSystemShapeType::Circle: {
                float a = Random::Range(0.0f, 2.0f * Mathf::PI);
                float r = shape.radius * std::sqrt(Random::value());
                local = Vector3(std::cos(a) * r, std::sin(a) * r, 0.0f);
                dir = Vector3(std::cos(a), std::sin(a), 0.0f);
                break;
            }
            case ParticleSystemShapeType::Edge:
                local = Vector3(Random::Range(-shape.radius, shape.radius), 0.0f, 0.0f);
                dir = Vector3::up();
                break;
        }
    }
    p.velocity = dir * main.startSpeed.Sample();
    p.position = local;
    // World-space particles are converted once, at birth, so later moves of the object leave them
    // behind. Local ones are converted when read, in WorldPosition.
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        auto t = transform();
        p.position = t->TransformPoint(local);
        p.velocity = t->TransformDirection(p.velocity);
    }
    // Kept above zero because Advance divides by startLifetime.
    p.startLifetime = p.remainingLifetime = std::max(1e-4f, main.startLifetime.Sample());
    p.startSize = p.size = main.startSize.Sample();
    p.startColor = p.color = main.startColor.Sample();
    p.rotation = main.startRotation.Sample();
    particles_.push_back(p);
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
    if (count > 0 && !playing_) {
        // Emitted particles live out their lives even on a stopped system.
        playing_ = true;
        emitting_ = false;
    }
}

void ParticleSystem::EmitBetween(float from, float span) {
    if (!emission.enabled) return;
    float to = from + span;
    float rate = std::max(0.0f, emission.rateOverTime.Sample());
    // The span itself, not to - from: the difference of two times loses the low bits and a particle with them.
    rateCarry_ += rate * span;
    // Whole particles are emitted and the fraction waits for the next span. At 10 per second and
    // spans of 0.016 the carry grows by 0.16, reaches 1.12 on the seventh, emits one and keeps
    // 0.12.
    int n = static_cast<int>(std::floor(rateCarry_));
    rateCarry_ -= static_cast<float>(n);
    for (int i = 0; i < n; ++i) EmitOne();
    for (const auto& b : emission.bursts) {
        // A count of 0 or less stands for endless repeats; the loop then ends through the break at
        // the end of the span.
        int cycles = b.cycleCount <= 0 ? 1 << 30 : b.cycleCount;
        float interval = std::max(b.repeatInterval, 1e-4f);
        for (int k = 0; k < cycles; ++k) {
            float at = b.time + static_cast<float>(k) * interval;
            if (at >= to || at > main.duration) break;
            // A burst at the start of the loop fires on the first frame.
            if (at < from || (at == from && from > 0.0f)) continue;
            // Each repeat draws its own chance, and a probability of 1 takes no draw.
            if (b.probability < 1.0f && Random::value() > b.probability) continue;
            for (int i = 0; i < b.count; ++i) EmitOne();
        }
    }
}

void ParticleSystem::Advance(float dt) {
    if (!playing_ || paused_ || !(dt > 0.0f)) return;
    if (emitting_) {
        float left = dt;
        // Time beyond the delay is still used: a delay of 0.5 and a dt of 0.6 leave 0.1 for
        // emission.
        if (delayLeft_ > 0.0f) {
            float d = std::min(delayLeft_, left);
            delayLeft_ -= d;
            left -= d;
        }
        // Emission runs through the duration, loop by loop.
        while (left > 0.0f && emitting_) {
            // A span stops at the end of the duration. With duration 5, time_ 4.9 and dt 0.3, the
            // first span is 0.1, then the clock rewinds and the second is 0.2.
            float span = std::min(left, std::max(0.0f, main.duration - time_));
            EmitBetween(time_, span);
            time_ += span;
            left -= span;
            if (time_ >= main.duration) {
                if (main.loop && main.duration > 0.0f) {
                    time_ = 0.0f;
                } else {
                    emitting_ = false;
                }
            }
            if (span <= 0.0f && !(main.loop && main.duration > 0.0f)) break;
        }
    }
    Vector3 gravity = kGravity * main.gravityModifier;
    for (Particle& p : particles_) {
        p.remainingLifetime -= dt;
        // Velocity changes before position, so a step already moves with the new speed.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        // Age runs from 0 at birth to 1 at death: 4 seconds left of 5 gives 0.2. Size and colour
        // are worked out from the start values each time, so the factors do not pile up.
        float age = 1.0f - std::clamp(p.remainingLifetime / p.startLifetime, 0.0f, 1.0f);
        p.size = sizeOverLifetime.enabled ? p.startSize * sizeOverLifetime.size.Evaluate(age) : p.startSize;
        if (colorOverLifetime.enabled) {
            Color g = colorOverLifetime.color.Evaluate(age);
            p.color = Color(p.startColor.r * g.r, p.startColor.g * g.g, p.startColor.b * g.b, p.startColor.a * g.a);
        }
    }
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(),
                                    [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                     particles_.end());
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::LateUpdate() { Advance(Time::deltaTime() * main.simulationSpeed); }

void ParticleSystem::SetParticles(std::vector<Particle> particles) {
    // Particles beyond the limit are cut from the end of the list.
    if (static_cast<int>(particles.size()) > main.maxParticles) particles.resize(static_cast<size_t>(main.maxParticles));
    particles_ = std::move(particles);
}

Vector3 ParticleSystem::WorldPosition(const Particle& p) const {
    return main.simulationSpace == ParticleSystemSimulationSpace::World ? p.position
                                                                         : transform()->TransformPoint(p.position);
}

Bounds ParticleSystem::bounds() const {
    if (particles_.empty()) return Renderer::bounds();
    // Starting at the first particle keeps the origin out of the box unless particles surround it.
    Bounds b(WorldPosition(particles_[0]), Vector3::zero());
    float biggest = 0.0f;
    for (const Particle& p : particles_) {
        b.Encapsulate(WorldPosition(p));
        biggest = std::max(biggest, p.size);
    }
    // Positions are quad centres, so the box grows by the largest current size to make room for
    // the quads.
    b.Expand(biggest);
    return b;
}

}  // namespace engine

REFLECT_DEFINE(::engine::ParticleSystem)
