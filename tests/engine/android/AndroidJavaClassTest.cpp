/*
 * Checks how a typed static call on an AndroidJavaClass becomes a class name, a method name, a JNI
 * signature and boxed arguments, and how the boxed answer is turned back into a C++ value. A
 * recording fake is installed as the native layer before each test; a test sets its answer, calls
 * through helper and reads what reached the fake. Failed calls are expected to end in a neutral
 * value and a log entry, so no exception reaches the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaObject.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Plays the Java side: it records what it is asked and gives back the same answer whatever the
// method. Two names are special: constructing "missing.Class" fails, and a method called "throws"
// throws.
class RecordingNative : public IAndroidNative {
public:
    bool Construct(const std::string& className) override {
        // Recorded before the result is decided, so a failed construction is listed too.
        constructed.push_back(className);
        return className != "missing.Class";
    }
    Box CallStatic(const std::string& className, const std::string& method, const std::string& signature,
                   const BoxArray& args) override {
        lastClass = className;
        lastMethod = method;
        lastSignature = signature;
        lastArgs = args;
        if (method == "throws") throw std::runtime_error("java.lang.NoSuchMethodError");
        return answer;
    }
    std::vector<std::string> constructed;
    std::string lastClass, lastMethod, lastSignature;
    BoxArray lastArgs;
    // Stays an empty Box until a test sets it; an empty Box is how the tests express a Java null.
    Box answer;
};

class AndroidJavaClassTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The fixture keeps its own pointer to the installed fake, so a test can change the answer
        // and read the record afterwards.
        native = std::make_shared<RecordingNative>();
        AndroidNative::Install(native);
    }
    std::shared_ptr<RecordingNative> native;
    // Built with the fixture, before SetUp installs the fake, so these tests need the native layer
    // to be looked up at the call and not at construction.
    AndroidJavaClass helper{"com.example.Helper"};
};

TEST_F(AndroidJavaClassTest, SignatureFollowsTheArgumentAndResultTypes) {
    struct Case {
        std::function<void()> call;
        std::string signature;
    };
    // The answer is left empty here, so the typed results are thrown away and only the signature
    // counts. Template argument and arguments decide it together: a string, a bool and three
    // floats with an int32_t result give (Ljava/lang/String;ZFFF)I, and a call with no template
    // argument ends in V.
    const Case cases[] = {
        {[&] { helper.CallStatic("showExitDialog"); }, "()V"},
        {[&] { helper.CallStatic("vibrateStatic", int64_t{30}, 2); }, "(JI)V"},
        {[&] { (void)helper.CallStatic<int32_t>("playEffect", "a.ogg", false, 1.0f, 0.0f, 0.5f); },
         "(Ljava/lang/String;ZFFF)I"},
        {[&] { (void)helper.CallStatic<std::optional<std::string>>("getClipboardMsg"); },
         "()Ljava/lang/String;"},
        {[&] { (void)helper.CallStatic<int64_t>("getAppBuildTime"); }, "()J"},
        {[&] { (void)helper.CallStatic<bool>("isWifi"); }, "()Z"},
        {[&] { (void)helper.CallStatic<float>("getEffectsVolume"); }, "()F"},
        {[&] {
             helper.CallStatic("showAdsStatic", 1, std::vector<int32_t>{1, 2});
         },
         "(I[I)V"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signature);
        c.call();
        EXPECT_EQ(native->lastSignature, c.signature);
        EXPECT_EQ(native->lastClass, "com.example.Helper");
    }
}

TEST_F(AndroidJavaClassTest, ArgumentsKeepTheirOrderAndTypes) {
    helper.CallStatic("createUserNotificationInfoStatic", "t", std::string("c"), "2026-01-01 00:00:00", 0);
    ASSERT_EQ(native->lastArgs.size(), 4u);
    // A string literal has to be boxed as std::string, the same as the explicit std::string beside
    // it, not as a pointer or a bool.
    EXPECT_EQ(native->lastArgs[0].Get<std::string>(), "t");
    EXPECT_EQ(native->lastArgs[2].Get<std::string>(), "2026-01-01 00:00:00");
    EXPECT_EQ(native->lastArgs[3].Get<int32_t>(), 0);
}

TEST_F(AndroidJavaClassTest, ResultsOfTheExactTypeComeBackUnchanged) {
    native->answer = int32_t{7};
    EXPECT_EQ(helper.CallStatic<int32_t>("getAppChannelId"), 7);
    native->answer = std::string("clip");
    EXPECT_EQ(helper.CallStatic<std::optional<std::string>>("getClipboardMsg"), "clip");
    // An empty string is a value and must stay distinct from null, which the next test expects as
    // nullopt.
    native->answer = std::string();
    EXPECT_EQ(helper.CallStatic<std::optional<std::string>>("getClipboardMsg"), std::string());
}

TEST_F(AndroidJavaClassTest, NullStringAndWrongResultTypesGiveNeutralValues) {
    native->answer = Box();
    EXPECT_EQ(helper.CallStatic<std::optional<std::string>>("getClipboardMsg"), std::nullopt);
    // 5 would fit an int32_t, yet the boxed type is int64_t: a result is matched by exact type and
    // not narrowed.
    native->answer = int64_t{5};
    EXPECT_EQ(helper.CallStatic<int32_t>("getAppChannelId"), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "getAppChannelId"));
    native->answer = int32_t{1};
    EXPECT_EQ(helper.CallStatic<std::optional<std::string>>("getUUID"), std::nullopt);
    // The answer is still int32_t 1, which must not pass for true.
    EXPECT_FALSE(helper.CallStatic<bool>("isWifi"));
}

TEST_F(AndroidJavaClassTest, AFailingNativeMethodIsLoggedAndNeutral) {
    // A non-zero answer shows that the 0 below comes from the failure and not from the fake.
    native->answer = int32_t{3};
    EXPECT_EQ(helper.CallStatic<int32_t>("throws"), 0);
    EXPECT_TRUE(log().Contains(LogLevel::Error, "NoSuchMethodError"));
}

TEST_F(AndroidJavaClassTest, ArgumentsJavaCannotCarryAreNotSent) {
    native->lastMethod.clear();
    // 2.5 is boxed as a double, which has no place in a signature here. The call is refused before
    // the native layer sees it, so lastMethod stays empty.
    helper.CallStaticArgs("bad", BoxArray{Box(2.5)});
    EXPECT_TRUE(native->lastMethod.empty());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "bad"));
}

TEST_F(AndroidJavaClassTest, WithoutAJavaLayerCallsAreNeutral) {
    AndroidNative::ResetForTests();
    EXPECT_EQ(helper.CallStatic<int32_t>("getAppChannelId"), 0);
    EXPECT_EQ(helper.CallStatic<std::optional<std::string>>("getUUID"), std::nullopt);
    // Running with no Java layer is logged as Info, unlike the failures above, which are errors.
    EXPECT_TRUE(log().Contains(LogLevel::Info, "getAppChannelId"));
    AndroidJavaObject object("com.example.Helper");
    EXPECT_FALSE(object.constructed());
}

TEST_F(AndroidJavaClassTest, ObjectsAreConstructedOnceByClassName) {
    AndroidJavaObject object("com.example.Helper");
    EXPECT_TRUE(object.constructed());
    // Comparing the whole list proves a single construction, not merely that the name occurs.
    EXPECT_EQ(native->constructed, std::vector<std::string>{"com.example.Helper"});
    native->answer = true;
    EXPECT_TRUE(object.CallStatic<bool>("isWifi"));
    AndroidJavaObject missing("missing.Class");
    EXPECT_FALSE(missing.constructed());
    EXPECT_TRUE(log().Contains(LogLevel::Error, "missing.Class"));
}

}  // namespace
}  // namespace engine
