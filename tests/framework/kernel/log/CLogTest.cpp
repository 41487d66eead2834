/*
 * Checks the exact text and level that CLog writes for each logging form, and how ObjectsToString
 * turns arguments into text. The logging calls are read back from the captured log, while the
 * conversion is checked directly on its result. The switch set by SetIsShowLog is static state
 * shared by all calls, so the fixture resets it around each test.
 */
#include "framework/kernel/log/CLog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogLevel;
using GameFrame::CLog;

// Tags that follow the message after a line feed. They are compared character by character, so
// spacing and quotes count.
const std::string kGeneral = "\nCPAPI:{\"cmd\":\"Filter\" \"name\":\"MyGame\"}";
const std::string kFrameTag = "\nCPAPI:{\"cmd\":\"Filter\" \"name\":\"Code\"}";

// Stands for a type that supplies its own text through ToString.
struct Named {
    std::string ToString() const { return "named!"; }
};
enum class Mood { Calm, Angry };

class CLogTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        CLog::ResetForTests();
    }
    // Resetting here too keeps a switch turned off by one test from silencing logs in tests of
    // other fixtures.
    void TearDown() override {
        CLog::ResetForTests();
        EngineTest::TearDown();
    }
    // At least one line must have been captured, since back() on an empty container is undefined.
    const engine::testing::LogCapture::Line& Last() { return log().lines().back(); }
};

TEST_F(CLogTest, LogJoinsArgumentsWithNullAndGeneralTag) {
    CLog::Log("a", 1, nullptr);
    ASSERT_FALSE(log().lines().empty());
    EXPECT_EQ(Last().level, LogLevel::Info);
    EXPECT_EQ(Last().text, "a, 1, null" + kGeneral);
}

TEST_F(CLogTest, EmptyLogWritesOnlyTheTag) {
    CLog::Log();
    EXPECT_EQ(Last().text, kGeneral);
}

TEST_F(CLogTest, EachFormWrapsItsText) {
    struct Case {
        const char* name;
        std::function<void()> call;
        LogLevel level;
        std::string text;
    };
    // Colours become two hex digits per channel and alpha is dropped: 0.5 of 255 is 127.5, rounded
    // to 128, which is 80, so (0, 0.5, 1) gives 0080FF. Sys, NetLog, Warning and Error carry no
    // tag.
    const Case cases[] = {
        {"LogByColor", [] { CLog::LogByColor(engine::Color(1, 0, 0, 1), "x"); }, LogLevel::Info,
         "<color=#FF0000>x</color>" + kGeneral},
        {"LogFrame", [] { CLog::LogFrame("x", 2); }, LogLevel::Info, "x, 2" + kFrameTag},
        {"LogFrameByColor", [] { CLog::LogFrameByColor(engine::Color(0, 0.5f, 1, 0), "x"); }, LogLevel::Info,
         "<color=#0080FF>x</color>" + kFrameTag},
        {"Sys", [] { CLog::Sys("x"); }, LogLevel::Info, "<color=#FF8000>[SYS:]x</color>"},
        {"NetLog", [] { CLog::NetLog("x"); }, LogLevel::Info, "<color=#D95BA5>[NetWork:]x</color>"},
        {"Warning", [] { CLog::Warning("x", "y"); }, LogLevel::Warning, "x, y"},
        {"Error", [] { CLog::Error("x"); }, LogLevel::Error, "x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log().Clear();
        c.call();
        // Exactly one line is expected, so a form that wrote its tag or prefix as a separate entry
        // would fail.
        ASSERT_EQ(log().lines().size(), 1u);
        EXPECT_EQ(Last().level, c.level);
        EXPECT_EQ(Last().text, c.text);
    }
}

TEST_F(CLogTest, SwitchOffSilencesAllButError) {
    CLog::SetIsShowLog(false);
    CLog::Log("x");
    CLog::LogByColor(engine::Color::red(), "x");
    CLog::LogFrame("x");
    CLog::LogFrameByColor(engine::Color::red(), "x");
    CLog::Sys("x");
    CLog::NetLog("x");
    CLog::Warning("x");
    CLog::LogProcedure("x");
    EXPECT_TRUE(log().lines().empty());
    // Errors must get through with the switch off, otherwise a build with logging disabled would
    // hide failures.
    CLog::Error("e", 1);
    ASSERT_EQ(log().lines().size(), 1u);
    EXPECT_EQ(Last().level, LogLevel::Error);
    EXPECT_EQ(Last().text, "e, 1");
}

TEST_F(CLogTest, ArgumentsShowTheirCSharpText) {
    const char* nullText = nullptr;
    engine::Ref<engine::GameObject> none;
    EXPECT_EQ(CLog::ObjectsToString(true, false), "True, False");
    EXPECT_EQ(CLog::ObjectsToString(1.5f, 0.1, -3, int64_t{1} << 40), "1.5, 0.1, -3, 1099511627776");
    // A null C string, an empty reference and an empty box all print as null, so none of them may
    // be dereferenced.
    EXPECT_EQ(CLog::ObjectsToString(nullText, none, engine::Box()), "null, null, null");
    // The last argument is an empty string: it adds no characters but still gets its separator,
    // hence the trailing comma and space.
    EXPECT_EQ(CLog::ObjectsToString(std::string("s"), std::string_view("v"), 'c', ""), "s, v, c, ");
    EXPECT_EQ(CLog::ObjectsToString(Named{}, engine::Box(7)), "named!, 7");
    EXPECT_EQ(CLog::ObjectsToString(), "");
}

TEST_F(CLogTest, DestroyedObjectPrintsAsNull) {
    auto go = engine::GameObject::Create("Panel");
    EXPECT_EQ(CLog::ObjectsToString(go), "Panel");
    // The variable go still holds its reference after this call, yet the object counts as
    // destroyed and prints as null.
    engine::Object::DestroyImmediate(go);
    EXPECT_EQ(CLog::ObjectsToString(go), "null");
}

TEST_F(CLogTest, BoxArrayIsTheArgumentListWithPrefix) {
    engine::BoxArray args{std::string("a"), 2, engine::Box()};
    // An array passed alone is spread out as if its items were the arguments. A text after it is
    // put in front as a prefix without a separator, and an empty array leaves just that prefix.
    EXPECT_EQ(CLog::ObjectsToString(args), "a, 2, null");
    EXPECT_EQ(CLog::ObjectsToString(args, "p:"), "p:a, 2, null");
    EXPECT_EQ(CLog::ObjectsToString(engine::BoxArray{}, "p:"), "p:");
}

}  // namespace
