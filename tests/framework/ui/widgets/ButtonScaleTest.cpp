/*
 * Presses, releases and holds a scaled button by calling the pointer handlers directly, then steps
 * time so the scale tween can finish. In normal mode a press shrinks the button to 0.8 of its rest
 * scale and a release brings it back. In repeating mode the press does nothing and OnHold drives
 * the pulse.
 */
#include "framework/ui/widgets/ButtonScale.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::Vector3;
using engine::UI::PointerEventData;

class ButtonScaleTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        go = engine::GameObject::CreateUI("Btn");
        button = go->AddComponent<engine::UI::Button>();
    }
    // The rest scale is put on the transform before the component is attached, so the component
    // meets the button at the size it must return to.
    engine::Ref<ButtonScale> AddScale(const Vector3& rest = {1, 1, 1}) {
        go->transform()->SetLocalScale(rest);
        return go->AddComponent<ButtonScale>();
    }
    Vector3 scale() const { return go->transform()->localScale(); }
    engine::Ref<engine::GameObject> go;
    engine::Ref<engine::UI::Button> button;
    PointerEventData data;
};

void ExpectScale(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(ButtonScaleTest, PressShrinksAndReleaseRestores) {
    auto bs = AddScale({2, 2, 2});
    bs->OnPointerDown(data);
    StepSeconds(0.2f);
    // The press is relative to the rest scale: 2 * 0.8 = 1.6.
    ExpectScale(scale(), {1.6f, 1.6f, 1.6f});
    bs->OnPointerUp(data);
    StepSeconds(0.2f);
    ExpectScale(scale(), {2, 2, 2});
}

TEST_F(ButtonScaleTest, InteractableStateDecidesOverLayoutSetting) {
    struct Case {
        bool interactable;
        bool showPressed;
        float expected;
    };
    // The button's interactable state wins in both directions: a disabled button stays at 1
    // although showPressed is true, and an enabled one shrinks to 0.8 although it is false.
    for (const Case c : {Case{false, true, 1.0f}, Case{true, false, 0.8f}}) {
        SCOPED_TRACE(c.interactable);
        auto bs = AddScale();
        bs->showPressed = c.showPressed;
        button->SetInteractable(c.interactable);
        bs->OnPointerDown(data);
        StepSeconds(0.2f);
        EXPECT_NEAR(scale().x, c.expected, 1e-4f);
        // Both rounds share one button object, so the old component is removed at once and the
        // next round works with a fresh one.
        engine::Object::DestroyImmediate(bs);
    }
}

TEST_F(ButtonScaleTest, HoverIsIgnoredWhilePressed) {
    auto bs = AddScale();
    bs->showHover = true;
    bs->OnPointerDown(data);
    StepSeconds(0.2f);
    // Leaving the button would normally end a hover, but the press is still on, so the scale must
    // stay at 0.8.
    bs->OnPointerExit(data);
    StepSeconds(0.3f);
    ExpectScale(scale(), {0.8f, 0.8f, 0.8f});
}

TEST_F(ButtonScaleTest, RepeatingModePulsesOnHoldOnly) {
    auto bs = AddScale({2, 2, 2});
    bs->IsRepeating = true;
    bs->OnPointerDown(data);
    StepSeconds(0.2f);
    ExpectScale(scale(), {2, 2, 2});
    bs->OnHold();
    StepSeconds(0.05f, 0.05f);
    // The pulse uses fixed scales, not the rest scale: from a rest of 2 it goes to 0.8 and not
    // 1.6, and it comes back to 1 and not 2.
    ExpectScale(scale(), {0.8f, 0.8f, 0.8f});
    bs->OnHold();
    StepSeconds(0.1f, 0.05f);
    ExpectScale(scale(), {1, 1, 1});
    bs->OnHold();
    StepSeconds(0.05f, 0.05f);
    ExpectScale(scale(), {0.8f, 0.8f, 0.8f});
}

TEST_F(ButtonScaleTest, OnHoldOutsideRepeatingModeDoesNothing) {
    auto bs = AddScale();
    bs->OnHold();
    StepSeconds(0.2f);
    ExpectScale(scale(), {1, 1, 1});
}

}  // namespace
}  // namespace GameFrame
