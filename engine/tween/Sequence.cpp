/*
 * Forwards calls on a sequence handle to the SequenceTween behind it. The filling methods first
 * obtain the timeline through Timeline, and those that take a tween then check it with Nestable.
 * They return the handle even when nothing was added, so a chain of calls carries on after a
 * refusal.
 */
#include "engine/tween/Sequence.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/tween/SequenceTween.h"

namespace engine {

// An empty handle gives an empty sequence without a message; a live tween of another type is
// logged and not adopted.
Sequence::Sequence(const Tween& tween) {
    auto c = tween.core();
    if (!c) return;
    if (!dynamic_cast<SequenceTween*>(c.get())) {
        Log::Error("Sequence: the tween is not a sequence; the handle is empty.");
        return;
    }
    core_ = c;
}

Sequence Sequence::Create() { return Sequence(Start(std::make_shared<SequenceTween>(), {}, false)); }

// The static_cast relies on the constructor's dynamic_cast having checked the type. Null tells the
// caller to skip the operation.
SequenceTween* Sequence::Timeline(std::string_view what) const {
    auto c = Editable(what);
    return c ? static_cast<SequenceTween*>(c.get()) : nullptr;
}

namespace {
// Called after Timeline has succeeded, so a refused sequence adds no second message about the
// tween.
std::shared_ptr<TweenCore> Nestable(const Tween& tween, std::string_view what) {
    auto c = tween.core();
    if (!c) Log::Error("Sequence " + std::string(what) + ": the tween is empty or was killed; nothing was added.");
    return c;
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
    if (auto* seq = Timeline("Append")) {
        if (auto c = Nestable(tween, "Append")) seq->Append(c);
    }
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (auto* seq = Timeline("Join")) {
        if (auto c = Nestable(tween, "Join")) seq->Join(c);
    }
    return *this;
}

Sequence& Sequence::Insert(float atTime, const Tween& tween) {
    if (auto* seq = Timeline("Insert")) {
        if (auto c = Nestable(tween, "Insert")) seq->Insert(atTime, c);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (auto* seq = Timeline("AppendCallback")) seq->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (auto* seq = Timeline("InsertCallback")) seq->InsertCallback(atTime, std::move(callback));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* seq = Timeline("AppendInterval")) seq->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* seq = Timeline("PrependInterval")) seq->PrependInterval(seconds);
    return *this;
}

}  // namespace engine
