/*
 * Checks that an object moves behind its siblings whenever it is activated, using child indices
 * under one parent.
 */
#include "framework/ui/widgets/SetLast.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class SetLastTest : public engine::testing::EngineTest {};

TEST_F(SetLastTest, BecomesLastChildEachTimeItIsShown) {
    auto parent = engine::GameObject::Create("Parent");
    auto top = engine::GameObject::Create("Top", parent->transform());
    top->AddComponent<SetLast>();
    // Created after Top, so it takes the last place; Top does not move back until it is shown
    // again.
    auto other = engine::GameObject::Create("Other", parent->transform());
    EXPECT_EQ(parent->transform()->GetChild(1), other->transform());
    top->SetActive(false);
    top->SetActive(true);
    EXPECT_EQ(parent->transform()->GetChild(1), top->transform());
    // A newer sibling takes the last place once more, so a second toggle must move Top to index 2.
    engine::GameObject::Create("Later", parent->transform());
    top->SetActive(false);
    top->SetActive(true);
    EXPECT_EQ(parent->transform()->GetChild(2), top->transform());
}

}  // namespace
}  // namespace GameFrame
