#pragma once
// JumpingNumberTextComponent: a whole number shown as one text label per digit (units first),
// rolled like a mechanical counter: the value steps from start to target in equal steps and
// each changed digit slides out while its spare slides in (from below counting up, from above
// counting down), staggered from the units digit upwards.
//
//   counter->OnComplete = [] { ... };
//   counter->Change(0, 100);
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/reflect/Reflect.h"

namespace GameFrame {

class JumpingNumberTextComponent : public engine::Behaviour {
public:
    JumpingNumberTextComponent() = default;
    JumpingNumberTextComponent(const JumpingNumberTextComponent&) = default;

    void Awake() override;

    // The shown labels and one spare per slot, units first; the cell size is the first label's.
    void SetLabels(std::vector<engine::Ref<engine::UI::Text>> numbers,
                   std::vector<engine::Ref<engine::UI::Text>> unactiveNumbers);

    // Starts a roll, continues the running one (same direction from its target) or ignores a
    // repeat of the running request.
    void Change(int from, int to);
    // Shows v at once, or with digit slides; the roll state is left alone.
    void SetNumber(int v, bool slide);
    void TestChange();

    const std::vector<engine::Ref<engine::UI::Text>>& numbers() const { return numbers_; }
    const std::vector<engine::Ref<engine::UI::Text>>& unactiveNumbers() const { return unactiveNumbers_; }
    int number() const { return toNumber_; }
    // A value other than the target rolls to it from the value shown.
    void SetNumberValue(int value);
    float duration() const { return duration_; }
    void SetDuration(float value) { duration_ = value; }
    float different() const { return different_; }
    int curNumber() const { return curNumber_; }
    int speed() const { return speed_; }
    bool isJumping() const { return isJumping_; }

    std::function<void()> OnComplete;

    void RemapReferences(const engine::CloneMap& map) override;

    REFLECT(JumpingNumberTextComponent, "GameFrame.JumpingNumberTextComponent", void)

private:
    engine::Routine DoJumpNumber();
    void SlideDigit(const engine::Ref<engine::UI::Text>& label, float endY, float delay);

    std::vector<engine::Ref<engine::UI::Text>> numbers_;
    std::vector<engine::Ref<engine::UI::Text>> unactiveNumbers_;
    float duration_ = 1.5f;
    float rollingDuration_ = 0.05f;
    int speed_ = 0;
    float delay_ = 0.008f;
    engine::Vector2 numberSize_;
    int curNumber_ = 0;
    int fromNumber_ = 0;
    int toNumber_ = 0;
    std::vector<engine::Tween> slides_;
    bool isJumping_ = false;
    float different_ = 0.0f;
};

}  // namespace GameFrame
