#pragma once
// Tween: a handle to a running tween, and the factories that start one.
//
//   Tween::Move(transform, Vector3(0, 5, 0), 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] { ... });
//   Tween::To<float>([&] { return v; }, [&](float x) { v = x; }, 1.0f, 2.0f).SetUpdate(true);
//   Tween pulse = Tween::Scale(icon, 1.4f, 0.1f).SetAutoKill(false);
//   pulse.ChangeEndValue(Vector3::one()).Restart();
//
// A tween starts playing on the next tween update (late in the frame) unless
// paused, captures its start value when its delay has passed, and is killed
// when it completes unless SetAutoKill(false). Tweens of an object (every
// factory that takes one) are killed silently once that object is destroyed.
// A handle never owns the tween: once it is killed, every call does nothing
// and the queries answer as for a dead tween. A default-made handle is such a
// dead handle. Tweens need a running engine; without one the factories log an
// error and return a dead handle.
//
// Settings and controls of a tween nested in a sequence are refused (logged):
// the sequence drives it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenEnums.h"

namespace engine {

class AnimationCurve;
class AudioSource;

namespace UI {
class Text;
class Graphic;
class CanvasGroup;
class Image;
}  // namespace UI

// The value types a tween can animate.
template <class T>
concept TweenValue = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
                     std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>;

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : core_(core) {}

    // Settings; each returns the handle for chaining.
    Tween& SetEase(Ease ease);
    // Back eases: overshoot; Elastic eases: amplitude (with the default period).
    Tween& SetEase(Ease ease, float overshootOrAmplitude);
    // Elastic eases: amplitude and period (a fraction of the duration).
    Tween& SetEase(Ease ease, float amplitude, float period);
    Tween& SetEase(EaseFunction curve);
    // Eases by the curve over its own time span: progress p reads the curve at p times its last key's time.
    Tween& SetEase(const AnimationCurve& curve);
    // Seconds before the tween starts; negative only makes sense inside a sequence.
    Tween& SetDelay(float seconds);
    // loops -1 loops without end; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // True: runs on unscaled time, so a time scale of 0 does not stop it.
    Tween& SetUpdate(bool unscaledTime);
    Tween& SetAutoKill(bool autoKill);
    // The end value is added to the start value when the tween starts.
    Tween& SetRelative(bool relative = true);
    // The duration given is a speed in units (degrees for rotations) per second.
    Tween& SetSpeedBased(bool speedBased = true);
    // Binds the tween to an object: it dies silently with it, and KillTweensOf finds it.
    Tween& SetTarget(const Ref<Object>& target);
    // Runs from the given end value to the current value instead, and sets the start at once.
    Tween& From(bool relative = false);

    Tween& OnStart(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnKill(std::function<void()> callback);
    // Path tweens: the index of each path point reached (0 is the start position).
    Tween& OnWaypointChange(std::function<void(int)> callback);

    // Controls; a dead or nested tween ignores them (a nested one with a logged warning).
    Tween& Play();
    Tween& Pause();
    // Back to the start (values included) and playing; the delay runs again unless told not to.
    Tween& Restart(bool includeDelay = true);
    // To the end of the last loop, with the callbacks on the way. Nothing for endless loops.
    Tween& Complete();
    // Ends the tween; with complete, it first completes. OnKill runs.
    void Kill(bool complete = false);
    // To `time` seconds of loop time (delay not counted), with no callbacks; paused
    // unless andPlay. A time at or past the end completes the tween.
    Tween& Goto(float time, bool andPlay = false);

    // New values for a value tween (a float tween takes an int and back). newDuration
    // below 0 keeps the duration. Takes effect from the next update or restart.
    template <TweenValue T>
    Tween& ChangeEndValue(T value, float newDuration = -1.0f, bool snapStartValue = false);
    template <TweenValue T>
    Tween& ChangeStartValue(T value, float newDuration = -1.0f);
    template <TweenValue T>
    Tween& ChangeValues(T start, T end, float newDuration = -1.0f);

    // Queries (a dead handle: false / 0).
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    // Loop time played; without includeLoops, the time within the current loop.
    float Elapsed(bool includeLoops = true) const;
    // One loop, or all loops (infinity when endless); a speed-based tween knows it once started.
    float Duration(bool includeLoops = true) const;
    int CompletedLoops() const;
    int Loops() const;
    float Delay() const;
    explicit operator bool() const { return IsActive(); }
    bool operator==(const Tween& other) const { return core() == other.core(); }

    // The tween itself while alive, else null. For sequences and tests.
    std::shared_ptr<TweenCore> core() const;

    // Transform tweens: the tween's target is the transform.
    static Tween Move(const Ref<Transform>& t, Vector3 end, float duration);
    static Tween MoveX(const Ref<Transform>& t, float end, float duration);
    static Tween MoveY(const Ref<Transform>& t, float end, float duration);
    static Tween MoveZ(const Ref<Transform>& t, float end, float duration);
    static Tween LocalMove(const Ref<Transform>& t, Vector3 end, float duration);
    static Tween LocalMoveX(const Ref<Transform>& t, float end, float duration);
    static Tween LocalMoveY(const Ref<Transform>& t, float end, float duration);
    static Tween LocalMoveZ(const Ref<Transform>& t, float end, float duration);
    static Tween AnchorPos(const Ref<RectTransform>& t, Vector2 end, float duration);
    static Tween AnchorPosX(const Ref<RectTransform>& t, float end, float duration);
    static Tween AnchorPosY(const Ref<RectTransform>& t, float end, float duration);
    // Local scale.
    static Tween Scale(const Ref<Transform>& t, Vector3 end, float duration);
    static Tween Scale(const Ref<Transform>& t, float end, float duration);
    static Tween ScaleX(const Ref<Transform>& t, float end, float duration);
    static Tween ScaleY(const Ref<Transform>& t, float end, float duration);
    static Tween ScaleZ(const Ref<Transform>& t, float end, float duration);
    // World / local rotation to Euler angles in degrees.
    static Tween Rotate(const Ref<Transform>& t, Vector3 endEuler, float duration, RotateMode mode = RotateMode::Fast);
    static Tween LocalRotate(const Ref<Transform>& t, Vector3 endEuler, float duration,
                             RotateMode mode = RotateMode::Fast);
    static Tween RotateQuaternion(const Ref<Transform>& t, Quaternion end, float duration);
    static Tween LocalRotateQuaternion(const Ref<Transform>& t, Quaternion end, float duration);
    // Through the waypoints from the current (world / local) position.
    static Tween Path(const Ref<Transform>& t, std::vector<Vector3> waypoints, float duration,
                      PathType type = PathType::Linear, int resolution = 10);
    static Tween LocalPath(const Ref<Transform>& t, std::vector<Vector3> waypoints, float duration,
                           PathType type = PathType::Linear, int resolution = 10);
    // Shakes the local position; linear ease unless set otherwise.
    static Tween ShakePosition(const Ref<Transform>& t, float duration, Vector3 strength, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);
    static Tween ShakePosition(const Ref<Transform>& t, float duration, float strength = 1.0f, int vibrato = 10,
                               float randomness = 90.0f, bool fadeOut = true);

    // UI tweens: the tween's target is the component.
    // The alpha of the graphic's colour.
    static Tween Fade(const Ref<UI::Graphic>& g, float endAlpha, float duration);
    static Tween Fade(const Ref<UI::CanvasGroup>& group, float endAlpha, float duration);
    static Tween ColorTo(const Ref<UI::Graphic>& g, Color end, float duration);
    static Tween FillAmount(const Ref<UI::Image>& image, float end, float duration);

    // Types `text` into the label: after p of the way the label shows the first p of its visible
    // characters (code points). With richText the markup is never counted or cut: tags up to the
    // last shown character stay in place and the tags after it are kept (without their text), so
    // colours and sizes hold while typing. Speed-based: the duration is characters per second.
    // Complete() shows the whole text at once.
    static Tween Text(const Ref<UI::Text>& label, std::string text, float duration, bool richText = true);

    // Audio tweens: the tween's target is the source.
    static Tween AudioFade(const Ref<AudioSource>& source, float endVolume, float duration);
    static Tween AudioPan(const Ref<AudioSource>& source, float endPan, float duration);

    // Values through a getter and a setter; no target unless SetTarget.
    template <TweenValue T>
    static Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
                    T end, float duration);
    // Calls `callback` once `delay` seconds have passed (a tween with no value).
    static Tween DelayedCall(float delay, std::function<void()> callback);

    // Operations on all tweens of the running engine.
    // Kills the tweens of `target` (see TweenManager::KillTweensOf); returns how many.
    static int KillTweensOf(const Ref<Object>& target, bool complete = false);
    static int KillAll(bool complete = false);
    // The ease new tweens get; OutQuad for each new engine.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);
    // Root tweens alive in the current engine.
    static int ActiveCount();

    // Plumbing for kinds of tween: registers a new core with the running engine's manager
    // (a dead handle without one), bound to `target` when given, with the default ease if asked.
    static Tween Start(const std::shared_ptr<TweenCore>& core, const Ref<Object>& target, bool defaultEase);

protected:
    // The live core, when `what` may act on it: logs and gives null for nested tweens.
    std::shared_ptr<TweenCore> Editable(std::string_view what) const;

    std::weak_ptr<TweenCore> core_;
};

}  // namespace engine
