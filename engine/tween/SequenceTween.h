#pragma once
// SequenceTween: a timeline of nested tweens and callbacks. Each nested tween
// has a place (the time it starts, which may be negative: it is then already
// under way when the sequence starts) and runs its own loops there; callbacks
// fire when the timeline passes their time, backwards too (yoyo loops).
//
// Nested tweens render in the order they were added when time moves forward
// and in the reverse order when it moves back, so where two touch the same
// value the later one wins going forward and the first one's start is what a
// rewind leaves.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class SequenceTween : public TweenCore {
public:
    SequenceTween();

    // False (with a logged error) when `tween` cannot be nested: empty, killed,
    // already nested, this sequence or one that contains it, or endless.
    bool Insert(double atTime, const std::shared_ptr<TweenCore>& tween);
    bool Append(const std::shared_ptr<TweenCore>& tween);
    bool Join(const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double atTime, std::function<void()> callback);
    void AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }
    void AppendInterval(float seconds);
    // Shifts everything already added later by `seconds`.
    void PrependInterval(float seconds);
    // A sequence takes new content only until it starts.
    bool Editable(std::string_view what) const;

    void Kill(bool silent = false) override;
    // Kills nested tweens (at any depth) whose target is `target`; returns how many.
    int KillNestedOf(const Object* target);

protected:
    void Render(int loop, double timeInLoop, bool callbacks) override;
    void ResetRender() override;

private:
    struct Item {
        double at = 0.0;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    void MoveTo(double to, bool callbacks);
    void RenderItem(Item& item, double to, bool callbacks);

    std::vector<Item> items_;
    double lastPlace_ = 0.0;
    // Timeline time last rendered; below 0 before the loop's first render.
    double cursor_ = -1.0;
    int renderedLoop_ = 0;
    // Bumped by every MoveTo, so a pass notices that a callback re-rendered the sequence.
    unsigned generation_ = 0;
};

}  // namespace engine
