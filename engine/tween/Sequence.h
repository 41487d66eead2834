#pragma once
// Sequence: a handle to a timeline of tweens and callbacks (see SequenceTween).
//
//   Sequence seq = Sequence::Create().SetUpdate(true);
//   seq.Append(Tween::LocalMove(a, p, 0.5f))
//      .Join(Tween::Scale(a, 2.0f, 0.5f))          // together with the move
//      .AppendInterval(0.2f)
//      .AppendCallback([] { ... })
//      .Insert(0.0f, Tween::Fade(image, 0.0f, 1.0f));
//
// A sequence is filled before it starts (in the frame it is made, or while
// paused); content added later is refused with a logged error. A nested
// tween's delay moves its place on the timeline, negative delays included: a
// move appended with delay -0.2 starts 0.2 s before the previous one ends.
// Join puts a tween at the insertion time of the previous Append, Join or
// Insert (its own delay added). Sequences ease linearly unless SetEase.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceTween;

class Sequence : public Tween {
public:
    Sequence() = default;
    // The sequence behind `tween`; a dead handle (with a logged error) when it is no sequence.
    Sequence(const Tween& tween);

    // A new, empty sequence of the running engine; a dead handle without one.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atTime, const Tween& tween);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);

private:
    SequenceTween* Timeline(std::string_view what) const;
};

}  // namespace engine
