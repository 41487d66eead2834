/*
 * Rolls a three-digit counter between numbers and reads the result back from the text labels. Each
 * digit slot has two labels, one shown and one spare, which lets a new digit slide in while the
 * old one leaves. Change and SetNumberValue start a roll that ends with OnComplete, while
 * SetNumber writes digits directly or with one slide. The helpers find the visible digits by
 * position, since either label of a slot may be the one in place.
 */
#include "framework/ui/widgets/JumpingNumberTextComponent.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

using engine::Ref;
using engine::UI::Text;

class JumpingNumberTextComponentTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto root = engine::GameObject::CreateUI("Counter");
        std::vector<Ref<Text>> shown, spare;
        for (int i = 0; i < 3; ++i) {
            // Shown and spare labels are created in turn, so slot i owns the children 2i and 2i +
            // 1. ShownLabel relies on this when it halves the sibling index.
            for (auto* list : {&shown, &spare}) {
                auto go = engine::GameObject::CreateUI("Digit", root->transform());
                go->GetComponent<engine::RectTransform>()->SetSizeDelta({20, 30});
                list->push_back(go->AddComponent<Text>());
            }
        }
        counter = root->AddComponent<JumpingNumberTextComponent>();
        counter->SetLabels(shown, spare);
        counter->OnComplete = [this] { ++completions; };
    }
    // The shown digits, highest slot first.
    std::string Shown() {
        std::string s;
        // Slot 0 holds the lowest digit, so reading from slot 2 down gives the number in its
        // written order.
        for (int i = 2; i >= 0; --i) s += ShownLabel(i)->text();
        return s;
    }
    // The labelled digit of slot i that sits at y = 0 (spares never written stay empty).
    Ref<Text> ShownLabel(int i) {
        auto children = counter->gameObject()->GetComponentsInChildren<Text>();
        Ref<Text> best;
        for (const auto& label : children) {
            if (label->transform()->GetSiblingIndex() / 2 != i) continue;
            auto y = label->GetComponent<engine::RectTransform>()->anchoredPosition().y;
            // A label in mid-slide is away from y = 0 and does not count. If a slot has no label
            // at rest the result is empty and Shown cannot read it, so call it only once the
            // digits have settled.
            if (std::abs(y) < 1e-3f && !label->text().empty()) best = label;
        }
        return best;
    }
    Ref<JumpingNumberTextComponent> counter;
    int completions = 0;
};

TEST_F(JumpingNumberTextComponentTest, StepSizesFollowSpanAndDirection) {
    struct Case {
        int from, to, speed;
    };
    // The step grows with the span and carries the sign of the direction, but is not symmetric:
    // 100 up gives 4 and 100 down gives -3. Short spans still move by at least 1, so each roll
    // gets to its target.
    for (const Case c : {Case{0, 100, 4}, Case{100, 0, -3}, Case{0, 10, 1}, Case{10, 0, -1}}) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        counter->Change(c.from, c.to);
        EXPECT_EQ(counter->speed(), c.speed);
        StepSeconds(3.0f);
        EXPECT_FALSE(counter->isJumping());
        EXPECT_EQ(counter->curNumber(), c.to);
    }
    EXPECT_EQ(completions, 4);
}

TEST_F(JumpingNumberTextComponentTest, SameValueCompletesAtOnce) {
    counter->Change(5, 5);
    // With nothing to roll, completion is reported inside the call itself, before a frame has run.
    EXPECT_EQ(completions, 1);
    StepFrames(1);
    EXPECT_EQ(Shown(), "005");
}

TEST_F(JumpingNumberTextComponentTest, RollEndsOnTargetWithDigitsInPlace) {
    counter->Change(0, 100);
    StepSeconds(0.06f, 0.01f);
    EXPECT_GT(counter->curNumber(), 0);
    EXPECT_LT(counter->curNumber(), 100);
    StepSeconds(2.0f);
    EXPECT_EQ(Shown(), "100");
}

TEST_F(JumpingNumberTextComponentTest, RepeatedRequestDoesNotRestartAndContinuationKeepsGoing) {
    counter->Change(0, 100);
    StepSeconds(0.2f, 0.01f);
    const int reached = counter->curNumber();
    counter->Change(0, 100);
    // The same request again is ignored while rolling. A restart would put the number back to 0,
    // below the value already reached.
    EXPECT_GE(counter->curNumber(), reached);
    counter->Change(100, 200);
    EXPECT_GE(counter->curNumber(), reached);
    // Extending the roll to 200 raises the step from 4 to 7, and the number goes on from where it
    // was.
    EXPECT_EQ(counter->speed(), 7);
    StepSeconds(3.0f);
    EXPECT_EQ(counter->curNumber(), 200);
}

TEST_F(JumpingNumberTextComponentTest, SetNumberShowsLowestDigitsAndPadsWithZero) {
    counter->SetNumber(12345, false);
    // Three slots show only the last three digits, so 12345 reads "345". Smaller numbers are
    // padded, and 7 reads "007".
    EXPECT_EQ(Shown(), "345");
    counter->SetNumber(7, false);
    EXPECT_EQ(Shown(), "007");
}

TEST_F(JumpingNumberTextComponentTest, SlideBeforeAnyRollCountsDown) {
    counter->SetNumber(9, true);
    Ref<Text> incoming;
    for (const auto& label : counter->gameObject()->GetComponentsInChildren<Text>()) {
        if (label->text() == "9") incoming = label;
    }
    ASSERT_TRUE(incoming);
    // The new digit starts one label height, 30, above its place and slides down to y = 0. This is
    // read before time is stepped, while the slide is still at its start.
    EXPECT_FLOAT_EQ(incoming->GetComponent<engine::RectTransform>()->anchoredPosition().y, 30.0f);
    StepSeconds(0.2f);
    EXPECT_EQ(Shown(), "009");
}

TEST_F(JumpingNumberTextComponentTest, WritingTheTargetChangesNothing) {
    counter->SetNumberValue(50);
    StepSeconds(3.0f);
    EXPECT_EQ(completions, 1);
    counter->SetNumberValue(50);
    // Writing the value that is already the target starts no new roll.
    EXPECT_FALSE(counter->isJumping());
    EXPECT_EQ(counter->number(), 50);
}

}  // namespace
}  // namespace GameFrame
