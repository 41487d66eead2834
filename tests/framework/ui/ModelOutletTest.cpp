/*
 * Checks the name table that a model outlet builds from its list of names and transforms. The
 * fixture fills the list before any lookup, because the first use builds the table and it is not
 * rebuilt afterwards.
 */
#include "framework/ui/ModelOutlet.h"

#include <gtest/gtest.h>

#include "framework/kernel/log/CLog.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class ModelOutletTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CLog::ResetForTests();
        model = engine::GameObject::Create("Plane");
        wheel = engine::GameObject::Create("Wheel", model->transform());
        wing = engine::GameObject::Create("Wing", model->transform());
        outlet = model->AddComponent<ModelOutlet>();
        outlet->OutletInfos = {{"wheel", wheel->transform()}, {"wing", wing->transform()}};
    }
    engine::Ref<engine::GameObject> model, wheel, wing;
    engine::Ref<ModelOutlet> outlet;
};

TEST_F(ModelOutletTest, NodesAreFoundByNameAndAbsentNamesGiveNoneSilently) {
    EXPECT_EQ(outlet->GetNode("wheel"), wheel->transform());
    EXPECT_EQ(outlet->GetComponent<engine::Transform>("wing"), wing->transform());
    EXPECT_FALSE(outlet->GetNode("tail"));
    EXPECT_FALSE(outlet->GetComponent<engine::Transform>("tail"));
    EXPECT_FALSE(log().Contains(engine::LogLevel::Error, ""));
}

TEST_F(ModelOutletTest, TableIsBuiltOnceSoLaterListChangesAreNotSeen) {
    // This call builds the table with two entries, so the "tail" added to the list next is not
    // found.
    EXPECT_EQ(outlet->dicOutletInfo().size(), 2u);
    outlet->OutletInfos.push_back({"tail", wing->transform()});
    EXPECT_FALSE(outlet->GetNode("tail"));
}

TEST_F(ModelOutletTest, RepeatedNodeNameStopsTheTableThere) {
    // No lookup has happened yet, so the list can still be replaced whole. The table keeps the
    // first "wheel", logs the second and stops there, which leaves out "wing" although its own
    // name is unique.
    outlet->OutletInfos = {{"wheel", wheel->transform()}, {"wheel", wing->transform()}, {"wing", wing->transform()}};
    EXPECT_EQ(outlet->GetNode("wheel"), wheel->transform());
    EXPECT_FALSE(outlet->GetNode("wing"));
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "wheel"));
}

}  // namespace
}  // namespace GameFrame
