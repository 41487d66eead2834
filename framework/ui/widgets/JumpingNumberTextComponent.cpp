/*
 * Rolls a number by splitting it into small value steps and animating the digits of each step.
 * Change fixes the target and the signed step, DoJumpNumber advances curNumber_ once per
 * rollingDuration_, and SetNumber moves the digits that differ. Each slot has two labels that
 * trade places after a slide, so numbers_ keeps naming the ones on show. slides_ holds the tweens
 * of the latest step, which are completed before the next step places labels.
 */
#include "framework/ui/widgets/JumpingNumberTextComponent.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Random.h"

namespace GameFrame {

namespace {

constexpr const char* kRoutine = "DoJumpNumber";

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::UI::Text>& label) {
    return label ? label->GetComponent<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
}

// Slots past the last digit read "0", so 42 on four slots shows as 0042.
std::string DigitAt(const std::string& digits, size_t i) {
    return i < digits.size() ? std::string(1, digits[i]) : std::string("0");
}

}  // namespace

void JumpingNumberTextComponent::Awake() {
    if (numbers_.empty() || unactiveNumbers_.empty()) return;
    if (auto rect = RectOf(numbers_.front())) numberSize_ = rect->rect().size();
}

void JumpingNumberTextComponent::RemapReferences(const engine::CloneMap& map) {
    for (auto& label : numbers_) label = map.Remap(label);
    for (auto& label : unactiveNumbers_) label = map.Remap(label);
}

void JumpingNumberTextComponent::SetLabels(std::vector<engine::Ref<engine::UI::Text>> numbers,
                                           std::vector<engine::Ref<engine::UI::Text>> unactiveNumbers) {
    numbers_ = std::move(numbers);
    unactiveNumbers_ = std::move(unactiveNumbers);
    // Measures the cell again, because the slide distance comes from the new labels.
    Awake();
}

void JumpingNumberTextComponent::Change(int from, int to) {
    if (isJumping_ && from == fromNumber_ && to == toNumber_) return;
    // Widened first, since the difference of two ints can overflow an int.
    const long long span = static_cast<long long>(to) - from;
    // With 0 to 100 running, Change(100, 150) becomes 0 to 150 and goes on from the value shown;
    // the speed is worked out over the whole 150.
    const bool continues = isJumping_ && from == toNumber_ &&
                           ((span >= 1 && different_ > 0) || (span < 0 && different_ < 0));
    if (continues) {
        from = fromNumber_;
    } else {
        curNumber_ = fromNumber_ = from;
    }
    toNumber_ = to;
    different_ = static_cast<float>(static_cast<long long>(to) - from);
    // With the default times there are 30 steps: 0 to 100 gives ceil(3.33) = 4, while 100 to 0
    // gives ceil(-3.33) = -3.
    speed_ = static_cast<int>(std::ceil(different_ / (duration_ / rollingDuration_)));
    // A short fall such as -10 / 30 rounds up to 0, which would never reach the target.
    if (speed_ == 0) speed_ = different_ > 0 ? 1 : -1;
    SetNumber(curNumber_, true);
    isJumping_ = true;
    StopCoroutine(kRoutine);
    StartCoroutine(kRoutine, DoJumpNumber());
}

engine::Routine JumpingNumberTextComponent::DoJumpNumber() {
    while (true) {
        // The clamp makes the last step land on the target, which the equality test relies on:
        // falling from 100 by 3 reaches 1, then 0 instead of -2.
        if (speed_ > 0) curNumber_ = std::min(curNumber_ + speed_, toNumber_);
        if (speed_ < 0) curNumber_ = std::max(curNumber_ + speed_, toNumber_);
        SetNumber(curNumber_, true);
        if (curNumber_ == toNumber_) {
            // Cleared before the callback, so a Change made there is not dropped as a repeat of a
            // running roll.
            isJumping_ = false;
            if (OnComplete) OnComplete();
            co_return;
        }
        co_await engine::WaitForSeconds{rollingDuration_};
    }
}

void JumpingNumberTextComponent::SetNumber(int v, bool slide) {
    std::string digits = std::to_string(v);
    std::reverse(digits.begin(), digits.end());
    if (!slide) {
        for (size_t i = 0; i < numbers_.size(); ++i) {
            if (numbers_[i]) numbers_[i]->SetText(DigitAt(digits, i));
        }
        return;
    }
    std::vector<engine::Tween> running = std::move(slides_);
    slides_.clear();
    // Older slides are brought to their end first, or they would go on moving labels that are
    // placed anew below.
    for (auto& tween : running) {
        if (tween) tween.Complete();
    }
    const size_t slots = std::min(numbers_.size(), unactiveNumbers_.size());
    for (size_t i = 0; i < slots; ++i) {
        auto spare = unactiveNumbers_[i];
        auto shown = numbers_[i];
        auto spareRect = RectOf(spare);
        auto shownRect = RectOf(shown);
        if (!spareRect || !shownRect) continue;
        spare->SetText(DigitAt(digits, i));
        const float x = spareRect->anchoredPosition().x;
        spareRect->SetAnchoredPosition({x, speed_ > 0 ? -numberSize_.y : numberSize_.y});
        shownRect->SetAnchoredPosition({x, 0});
        // An unchanged digit keeps its label, and the spare waits one cell away: 20 to 21 slides
        // just the units.
        if (spare->text() == shown->text()) continue;
        const float delay = static_cast<float>(i) * delay_;
        SlideDigit(shown, speed_ > 0 ? numberSize_.y : -numberSize_.y, delay);
        SlideDigit(spare, 0, delay);
        std::swap(numbers_[i], unactiveNumbers_[i]);
    }
}

// The slide fills what the delay leaves of the step, so digits end together: slot 2 waits 0.016 s
// and moves for 0.034 s of 0.05 s.
void JumpingNumberTextComponent::SlideDigit(const engine::Ref<engine::UI::Text>& label, float endY, float delay) {
    auto rect = RectOf(label);
    if (!rect) return;
    // Slots whose stagger reaches the step length still end at their place.
    const float length = std::max(rollingDuration_ - delay, 0.0f);
    slides_.push_back(engine::Tween::AnchorPosY(rect, endY, length).SetDelay(delay));
}

void JumpingNumberTextComponent::TestChange() { Change(1, engine::Random::Range(1, 100000)); }

void JumpingNumberTextComponent::SetNumberValue(int value) {
    if (value != toNumber_) Change(curNumber_, value);
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::JumpingNumberTextComponent)
