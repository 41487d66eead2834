/*
 * Plays nested tweens and callbacks placed at times on a shared timeline. The insertion methods
 * fill the item list and stretch the duration, and they refuse once the sequence has started or
 * was killed. Render converts loop time to a timeline position, and MoveTo carries the cursor
 * there, rendering tweens and firing the callbacks it crosses in either direction. Callbacks may
 * re-enter or kill the sequence, so MoveTo numbers its passes and abandons one that has been
 * overtaken.
 */
#include "engine/tween/SequenceTween.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

namespace engine {

// Linear also selects the branch in Render that uses the time directly, without a float fraction.
SequenceTween::SequenceTween() { ease = Ease::Linear; }

bool SequenceTween::Editable(std::string_view what) const {
    if (killed()) {
        Log::Error("Sequence " + std::string(what) + ": the sequence was killed; nothing was added.");
        return false;
    }
    if (started()) {
        Log::Error("Sequence " + std::string(what) + ": the sequence has already started; nothing was added.");
        return false;
    }
    return true;
}

// The refusals come before the first change to the tween, so a rejected one keeps its settings and
// can be used elsewhere.
bool SequenceTween::Insert(double atTime, const std::shared_ptr<TweenCore>& tween) {
    if (!Editable("Insert")) return false;
    if (!tween || tween->killed()) {
        Log::Error("Sequence Insert: the tween is empty or was killed; nothing was added.");
        return false;
    }
    if (tween->nested()) {
        Log::Error("Sequence Insert: the tween is already in a sequence; nothing was added.");
        return false;
    }
    // Walking up the parents also catches indirect cycles: if A contains B, inserting A into B is
    // refused here.
    for (const TweenCore* p = this; p; p = p->parent()) {
        if (p == tween.get()) {
            Log::Error("Sequence Insert: a sequence cannot contain itself; nothing was added.");
            return false;
        }
    }
    if (tween->loops < 0) {
        Log::Error("Sequence Insert: a tween with endless loops cannot be nested; it runs one loop.");
        tween->loops = 1;
    }
    if (tween->speedBased) {
        Log::Error("Sequence Insert: a speed-based tween cannot be nested; its speed is taken as its duration.");
        tween->speedBased = false;
    }
    Item item;
    // The delay becomes part of the place: at 1.0 with delay -0.2 the tween sits at 0.8.
    item.at = atTime + tween->delay;
    item.tween = tween;
    tween->SetParent(this);
    tween->Play();
    // Kept without the delay, so a tween joined next is not shifted by this one's delay.
    lastPlace_ = atTime;
    // The duration grows to the latest end: 2 becomes 2.5 for a tween of length 1 placed at 1.5,
    // but stays 2 if it is placed at 0.5.
    duration = static_cast<float>(std::max<double>(duration, item.at + tween->FullDuration()));
    items_.push_back(std::move(item));
    return true;
}

bool SequenceTween::Append(const std::shared_ptr<TweenCore>& tween) { return Insert(duration, tween); }

bool SequenceTween::Join(const std::shared_ptr<TweenCore>& tween) { return Insert(lastPlace_, tween); }

void SequenceTween::InsertCallback(double atTime, std::function<void()> callback) {
    if (!Editable("InsertCallback")) return;
    if (!callback) {
        Log::Error("Sequence InsertCallback: the callback is empty; nothing was added.");
        return;
    }
    Item item;
    // Negative times move to 0, which the starting cursor of -1 still crosses.
    item.at = std::max(0.0, atTime);
    item.callback = std::move(callback);
    lastPlace_ = item.at;
    duration = static_cast<float>(std::max<double>(duration, item.at));
    items_.push_back(std::move(item));
}

void SequenceTween::AppendInterval(float seconds) {
    if (!Editable("AppendInterval")) return;
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds >= 0.0f)) {
        Log::Error("Sequence AppendInterval: the interval must not be negative; nothing was added.");
        return;
    }
    // The last place stays put, so a Join after an interval still lines up with the item before
    // it.
    duration += seconds;
}

void SequenceTween::PrependInterval(float seconds) {
    if (!Editable("PrependInterval")) return;
    if (!(seconds >= 0.0f)) {
        Log::Error("Sequence PrependInterval: the interval must not be negative; nothing was added.");
        return;
    }
    // Items, last place and duration shift together, which preserves their relative timing.
    for (auto& item : items_) item.at += seconds;
    lastPlace_ += seconds;
    duration += seconds;
}

void SequenceTween::Kill(bool silent) {
    if (killed()) return;
    // The base call comes before the nested kills, which are silent whatever was asked for the
    // sequence itself.
    TweenCore::Kill(silent);
    for (auto& item : items_) {
        if (item.tween) item.tween->Kill(true);
    }
}

int SequenceTween::KillNestedOf(const Object* target) {
    int count = 0;
    for (auto& item : items_) {
        if (!item.tween || item.tween->killed()) continue;
        // A nested sequence that matches is killed whole and counts as one; otherwise its own
        // items are searched. Killed items stay in the list and are skipped when rendering.
        if (item.tween->hasTarget && item.tween->target.get() == target) {
            item.tween->Kill(true);
            ++count;
        } else if (auto* seq = dynamic_cast<SequenceTween*>(item.tween.get())) {
            count += seq->KillNestedOf(target);
        }
    }
    return count;
}

void SequenceTween::ResetRender() {
    // Before time 0, so that a callback placed at exactly 0 is crossed by the first move.
    cursor_ = -1.0;
    renderedLoop_ = 0;
}

void SequenceTween::Render(int loop, double timeInLoop, bool callbacks) {
    const double length = std::max(0.0f, duration);
    double to = 0.0;
    if (ease == Ease::Linear) {
        // Exact, so items placed on frame boundaries are reached on them.
        to = std::clamp(timeInLoop, 0.0, length);
        // Odd yoyo loops run backwards: with length 2, time 0.5 becomes position 1.5.
        if (loopType == LoopType::Yoyo && loop % 2 == 1) to = length - to;
    } else {
        to = std::clamp(static_cast<double>(EaseFraction(LoopFraction(loop, timeInLoop))) * length, 0.0, length);
    }
    // Yoyo needs no rewind because its next loop continues from the end just reached. The rewind
    // runs with callbacks off, so going back fires nothing.
    if (loop != renderedLoop_ && loopType != LoopType::Yoyo) {
        // A new loop starts over: rewind what has played, then play from before time 0.
        MoveTo(0.0, false);
        if (killed()) return;
        cursor_ = -1.0;
    }
    renderedLoop_ = loop;
    MoveTo(to, callbacks);
}

void SequenceTween::RenderItem(Item& item, double to, bool callbacks) {
    // The copied pointer keeps the tween alive while its own callbacks run.
    auto tween = item.tween;
    if (!tween || tween->killed()) return;
    if (!tween->TargetAlive()) {
        tween->Kill(true);
        return;
    }
    double local = to - item.at;
    if (local < 0.0) {
        // Before its place: a nested tween that has played goes back to its start.
        if (tween->started() && tween->elapsed() > 0.0) tween->GotoElapsed(0.0, callbacks);
        return;
    }
    const double full = tween->FullDuration();
    // A step past the end lands exactly on the tween's full duration.
    const double clamped = std::min(local, full);
    // Skips a tween already at this time, but one at its end is rendered until it counts as
    // complete.
    if (tween->started() && tween->elapsed() == clamped && (clamped < full || tween->complete())) return;
    tween->GotoElapsed(clamped, callbacks);
}

void SequenceTween::MoveTo(double to, bool callbacks) {
    const double from = cursor_;
    const unsigned generation = ++generation_;
    // Holds the sequence alive if a callback drops the last handle to it.
    auto keep = shared_from_this();
    // A callback that re-renders or kills the sequence ends this pass.
    auto interrupted = [&] { return killed() || generation_ != generation; };
    // Going forward the range excludes the old position and includes the new one. Moving from 1 to
    // 2 fires a callback at 2, and the next move from 2 does not repeat it. Items are visited in
    // the order they were added, not sorted by time.
    if (to >= from) {
        for (size_t i = 0; i < items_.size(); ++i) {
            Item& item = items_[i];
            if (item.tween) {
                RenderItem(item, to, callbacks);
            } else if (callbacks && from < item.at && item.at <= to) {
                auto callback = item.callback;
                // The cursor moves before the call, so a render made inside the callback starts
                // from here and does not fire it again.
                cursor_ = item.at;
                Invoke(callback, "sequence");
            }
            // Returning early leaves the cursor where the newer pass put it.
            if (interrupted()) return;
        }
    } else {
        // Backwards, the items are undone last to first, so where two tweens drive the same value
        // the earlier one's start is written last. Callbacks at the new position fire, those at
        // the old one do not.
        for (size_t i = items_.size(); i-- > 0;) {
            Item& item = items_[i];
            if (item.tween) {
                RenderItem(item, to, callbacks);
            } else if (callbacks && to <= item.at && item.at < from) {
                auto callback = item.callback;
                cursor_ = item.at;
                Invoke(callback, "sequence");
            }
            if (interrupted()) return;
        }
    }
    cursor_ = to;
}

}  // namespace engine
