/*
 * Shows line effects through the module and checks how the view is stretched between the parent's
 * position and the target. Length changes only the y scale, while x stays 1 and the view sits on
 * the start point.
 */
#include "framework/ui/effects/LineEffect.h"

#include <gtest/gtest.h>

#include "tests/framework/ui/effects/EffectTest.h"

namespace GameFrame::testing {
namespace {

using engine::Vector3;

class LineEffectTest : public EffectTest {
protected:
    void SetUp() override {
        EffectTest::SetUp();
        WriteEffect("Line/Beam");
        AddRow(1, 2, "Beam", 0);
        StartEffects();
    }
};

TEST_F(LineEffectTest, StretchesToLineLengthInLineRootUnits) {
    struct Case {
        Vector3 start;
        Vector3 end;
        float scaleY;
    };
    // A y scale of 1 stands for 256 units: from y 100 to 612 is 512, and 512 / 256 = 2. Equal
    // start and end points are allowed and give a scale of 0.
    const Case cases[] = {{Vector3(100, 100, 0), Vector3(100, 612, 0), 2.0f}, {Vector3(50, 60, 0), Vector3(50, 60, 0), 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scaleY);
        auto from = engine::GameObject::Create("From");
        from->transform()->SetPosition(c.start);
        int uid = fx()->Show(1, Vector3::zero(), Vector3::zero(), c.end, 0.0f, from->transform());
        ASSERT_TRUE(WaitForView(uid));
        // The line is laid out in frames after the view arrives, so the transform is read only
        // after two more.
        Frames(2);
        auto t = fx()->Get(uid)->effectObject->transform();
        EXPECT_NEAR(t->localScale().y, c.scaleY, 1e-4f);
        EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f);
        EXPECT_NEAR(t->position().x, c.start.x, 1e-3f);
        EXPECT_NEAR(t->position().y, c.start.y, 1e-3f);
        fx()->Close(uid);
    }
}

}  // namespace
}  // namespace GameFrame::testing
