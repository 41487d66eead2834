#pragma once
// ParticleSystem: emits and moves particles over time, as data the drawing
// back end draws as camera-facing quads (position, size, colour, rotation).
// Randomness comes from the engine's shared random source, so a seeded run
// emits the same particles.
//
//   auto ps = go->AddComponent<ParticleSystem>();
//   ps->main.startLifetime = 1.0f;
//   ps->main.loop = false;
//   ps->emission.bursts.push_back({0.0f, 30});
//   ps->Play();
//   ps->particleCount();     // 30 after the first frame
//
// Timing: each frame (in LateUpdate) the system advances by the scaled frame
// time times main.simulationSpeed. A system that is not looping stops
// emitting after main.duration and stops playing when its last particle dies.
#include <cstdint>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Reflect.h"
#include "engine/scene/Gradient.h"
#include "engine/scene/Renderer.h"

namespace engine {

// A value that is either constant or drawn between two constants for each particle.
struct MinMaxCurve {
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT: as assigned
    MinMaxCurve(float min, float max) : constantMin(min), constantMax(max) {}
    float constant() const { return constantMax; }
    // The constant, or a value drawn from the shared random source between the two.
    float Sample() const;
};

struct MinMaxGradient {
    Color colorMin = Color::white();
    Color colorMax = Color::white();
    MinMaxGradient() = default;
    MinMaxGradient(const Color& c) : colorMin(c), colorMax(c) {}  // NOLINT: as assigned
    MinMaxGradient(const Color& a, const Color& b) : colorMin(a), colorMax(b) {}
    Color color() const { return colorMax; }
    Color Sample() const;
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Sphere, Hemisphere, Cone, Box, Circle, Edge };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

struct ParticleSystemBurst {
    float time = 0.0f;
    int count = 30;
    // How many times it fires (0 every interval for ever), repeatInterval apart.
    int cycleCount = 1;
    float repeatInterval = 0.01f;
    float probability = 1.0f;
};

struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startSize = 1.0f;
    float size = 1.0f;
    Color startColor = Color::white();
    Color color = Color::white();
    // Degrees about the view axis.
    float rotation = 0.0f;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
};

class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startDelay = 0.0f;
        MinMaxCurve startLifetime = 5.0f;
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        MinMaxCurve startRotation = 0.0f;
        MinMaxGradient startColor;
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1.0f;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second while emitting.
        MinMaxCurve rateOverTime = 10.0f;
        std::vector<ParticleSystemBurst> bursts;
    };
    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1.0f;
        // Cone half-angle in degrees.
        float angle = 25.0f;
        Vector3 scale = Vector3::one();
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size = AnimationCurve::Linear(0, 1, 1, 1);
    };

    ParticleSystem() = default;
    ParticleSystem(const ParticleSystem& other);

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;

    // Each also reaches the particle systems below this object when withChildren.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Runs `t` seconds now (from the start when restart), in fixed steps, and leaves the system paused.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    // Emits `count` particles now, whatever the emission module says.
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_; }
    bool isEmitting() const { return playing_ && emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current loop of the duration.
    float time() const { return time_; }
    const std::vector<Particle>& GetParticles() const { return particles_; }
    void SetParticles(std::vector<Particle> particles);
    // A particle's position in world space (local-space systems move with their object).
    Vector3 WorldPosition(const Particle& p) const;

    // Advances by `dt` seconds of simulation time (the engine calls it each frame).
    void Advance(float dt);

    Bounds bounds() const override;

    REFLECT(ParticleSystem, "engine.ParticleSystem", Renderer)

protected:
    void OnEnable() override;
    void LateUpdate() override;
    bool HasContent() const override { return !particles_.empty(); }

private:
    template <class F>
    void ForEach(bool withChildren, F f);
    void EmitOne();
    void EmitBetween(float from, float span);

    std::vector<Particle> particles_;
    float time_ = 0.0f;
    float delayLeft_ = 0.0f;
    float rateCarry_ = 0.0f;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
};

}  // namespace engine
