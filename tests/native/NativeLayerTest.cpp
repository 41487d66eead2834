/*
 * Checks the layer that answers the game's Java calls in place of the Android side. A call made
 * through AndroidJavaObject reaches the installed NativeLayer, which matches class, method and
 * signature, records the call and answers from a script, a remembered value, the settings or a
 * default. Replies that Java would send later are queued and delivered as messages to a component
 * on the PLXSDKManager object when frames are stepped. Install has to come before the calls, and
 * the bridge object has to exist before the frame that delivers to it.
 */
#include <gtest/gtest.h>

#include "engine/android/AndroidJavaObject.h"
#include "engine/android/MessageReceiver.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/platform/File.h"
#include "native/NativeLayer.h"
#include "tests/support/EngineTest.h"

namespace native {
namespace {

using engine::AndroidJavaObject;

// Receives the layer's messages. The handlers write to one list, each with its own leading word,
// so a test can check which callback came, with what text and in what order.
class Bridge : public engine::Behaviour, public engine::MessageReceiver {
public:
    // The quoted names are those the messages are sent under and must match them exactly. The
    // handler's own name is free, as with login, upload and download.
    Bridge() {
        OnMessage("afterVideo", &Bridge::afterVideo);
        OnMessage("onBackPressedCallback", &Bridge::onBackPressedCallback);
        OnMessage("startGameCallback", &Bridge::startGameCallback);
        OnMessage("loginAppServerCallback", &Bridge::login);
        OnMessage("loginUploadUserDataCallback", &Bridge::upload);
        OnMessage("loginGetUserDataCallback", &Bridge::download);
    }
    void login(const std::string& t) { got.push_back("login " + t); }
    void upload(const std::string& t) { got.push_back("upload " + t); }
    void download(const std::string& t) { got.push_back("download " + t); }
    void afterVideo(const std::string& t) { got.push_back("afterVideo " + t); }
    void onBackPressedCallback(const std::string& t) { got.push_back("back " + t); }
    void startGameCallback(const std::string& t) { got.push_back("start " + t); }
    std::vector<std::string> got;
};

class NativeLayerTest : public engine::testing::EngineTest {
protected:
    // The settings file is written before the layer is installed, because installing is what reads
    // it. Called without settings, it writes no file and the defaults apply.
    std::shared_ptr<NativeLayer> Install(const std::string& settings = "") {
        if (!settings.empty()) engine::File::WriteAllText(NativeLayer::DefaultSettingsPath(), settings);
        return NativeLayer::Install();
    }
    // Both handles are built with the fixture, before a test calls Install, so a call has to find
    // the layer at the moment it is made.
    AndroidJavaObject G{"com.korvane.game.GameActHelper"};
    AndroidJavaObject B{"com.korvane.common.BaseActivityHelper"};
};

// Defaults are not simply zero: the home page engine and the system language are 1 and the volume
// is 1.0. A string with no value comes back as nullopt, which differs from an empty text.
TEST_F(NativeLayerTest, WithoutSettingsQueriesGiveTheDefaults) {
    auto native = Install();
    EXPECT_FALSE(G.CallStatic<bool>("isShowPolicy"));
    EXPECT_EQ(G.CallStatic<int32_t>("getAppChannelId"), 0);
    EXPECT_EQ(G.CallStatic<int32_t>("getGameHomePageEngineStatic"), 1);
    EXPECT_EQ(G.CallStatic<float>("getEffectsVolume"), 1.0f);
    EXPECT_EQ(G.CallStatic<std::optional<std::string>>("getPackageName"), std::nullopt);
    EXPECT_EQ(B.CallStatic<std::optional<std::string>>("getOnlineConfigParams", "EnShare"), std::nullopt);
    // A simplified-Chinese phone, the app's home market: the anti-addiction banner shows.
    EXPECT_EQ(G.CallStatic<int32_t>("getSystemLanguage"), 1);
    // The seven queries above are recorded too, even though they were answered by defaults.
    EXPECT_EQ(native->Calls().size(), 7u);
}

// Settings are keyed by method name alone, without the class. For a method that takes a key, the
// value is an object looked up by the argument: "EnShare" finds its text, while a key that is not
// listed gives nullopt.
TEST_F(NativeLayerTest, SettingsAnswerByJavaMethodName) {
    auto native =
        Install(R"({"isShowPolicy": true, "getAppChannelId": 3, "getFirstInstallTime": 1700000000000,
        "getPackageName": "com.korvane.playbox", "getEffectsVolume": 0.5,
        "getOnlineConfigParams": {"EnShare": "share text"}})");
    EXPECT_TRUE(G.CallStatic<bool>("isShowPolicy"));
    EXPECT_EQ(G.CallStatic<int32_t>("getAppChannelId"), 3);
    // This value does not fit in 32 bits, so it shows that long results are kept whole.
    EXPECT_EQ(G.CallStatic<int64_t>("getFirstInstallTime"), 1700000000000);
    EXPECT_EQ(G.CallStatic<std::optional<std::string>>("getPackageName"), "com.korvane.playbox");
    EXPECT_EQ(G.CallStatic<float>("getEffectsVolume"), 0.5f);
    EXPECT_EQ(B.CallStatic<std::optional<std::string>>("getOnlineConfigParams", "EnShare"), "share text");
    EXPECT_EQ(B.CallStatic<std::optional<std::string>>("getOnlineConfigParams", "pingjia2020"), std::nullopt);
}

TEST_F(NativeLayerTest, BadSettingsAreLoggedAndTheDefaultsKept) {
    struct Case {
        const char* settings;
        const char* error;
    };
    // The first two cases fail as a whole document, the other three as a single value. No
    // conversion is tried: the string "3" is not read as 3, true is not read as 1, and 99999999999
    // is above the int32 limit of 2147483647.
    const Case cases[] = {
        {"{not json", "not a JSON object"},
        {"[1,2]", "not a JSON object"},
        {R"({"getAppChannelId": "3"})", "wrong type"},
        {R"({"getAppChannelId": 99999999999})", "wrong type"},
        {R"({"getAppChannelId": true})", "wrong type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        // Cases share their error texts, so without clearing the log a message from one round
        // could satisfy the next.
        log().Clear();
        Install(c.settings);
        EXPECT_EQ(G.CallStatic<int32_t>("getAppChannelId"), 0);
        EXPECT_TRUE(log().Contains(engine::LogLevel::Error, c.error));
    }
}

// A refused call gives the zero value of the type asked for, and it leaves no entry in the record.
TEST_F(NativeLayerTest, UnknownClassesMethodsAndSignaturesAreRefused) {
    auto native = Install();
    AndroidJavaObject runtime("java.lang.Runtime");
    EXPECT_FALSE(runtime.constructed());
    EXPECT_EQ(runtime.CallStatic<int32_t>("exec", "rm -rf /"), 0);
    // The method exists, but not with a single argument, so the name alone is not enough for a
    // match.
    EXPECT_EQ(G.CallStatic<int32_t>("playEffect", "a.ogg"), 0);
    // The return type is part of the signature: the same method asked for as a bool is refused,
    // though it answers as an int32.
    EXPECT_EQ(G.CallStatic<bool>("getAppChannelId"), false);
    EXPECT_TRUE(native->Calls().empty());
    // Here the signature is one that exists, taking a string and a boolean, but the second value
    // is an int32. The arguments are therefore checked against the signature as well.
    engine::BoxArray wrongTypes{std::string("a"), int32_t{1}};
    EXPECT_TRUE(
        native
            ->CallStatic("com.korvane.game.GameActHelper", "playEffect", "(Ljava/lang/String;Z)I", wrongTypes)
            .IsEmpty());
    EXPECT_TRUE(native->Calls().empty());
    EXPECT_TRUE(
        log().Contains(engine::LogLevel::Error, "no method com.korvane.game.GameActHelper.playEffect"));
}

// A setter changes what the matching getter returns from then on. A value from the settings is
// only the starting point: the channel is 2 until it is set to 5.
TEST_F(NativeLayerTest, StatefulCallsRememberWhatTheyWereGiven) {
    auto native = Install(R"({"getAppChannelId": 2})");
    EXPECT_EQ(G.CallStatic<std::optional<std::string>>("getClipboardMsg"), std::nullopt);
    G.CallStatic("copyMsgToClipboard", "hello");
    EXPECT_EQ(G.CallStatic<std::optional<std::string>>("getClipboardMsg"), "hello");
    EXPECT_EQ(B.CallStatic<int32_t>("getAppDebugStatic"), 0);
    B.CallStatic("setAppDebugStatic", 1);
    EXPECT_EQ(B.CallStatic<int32_t>("getAppDebugStatic"), 1);
    G.CallStatic("setEffectsVolume", 0.25f);
    EXPECT_EQ(G.CallStatic<float>("getEffectsVolume"), 0.25f);
    EXPECT_EQ(G.CallStatic<int32_t>("getAppChannelId"), 2);
    G.CallStatic("setAppChannelId", 5);
    EXPECT_EQ(G.CallStatic<int32_t>("getAppChannelId"), 5);
    // A sound the player does not have plays nothing and says so: the game then plays it itself
    // (the sound player's own ids are in NativeSoundsTest).
    EXPECT_EQ(G.CallStatic<int32_t>("playEffect", "a.ogg", false), 0);
    // The longer form of playEffect is a separate signature and needs its own answer.
    EXPECT_EQ(G.CallStatic<int32_t>("playEffect", "a.ogg", false, 1.0f, 0.0f, 1.0f), 0);
}

TEST_F(NativeLayerTest, CallsAreRecordedWithTheirArguments) {
    auto native = Install();
    // The first argument is written as int64_t because the C++ type decides the signature; a plain
    // 30 would be an int32 and ask for a different method.
    G.CallStatic("vibrateStatic", int64_t{30}, 2);
    G.CallStatic("showToast", "hi");
    ASSERT_EQ(native->CallCount("vibrateStatic"), 1);
    const NativeCall* call = native->LastCall("vibrateStatic");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->args[0].Get<int64_t>(), 30);
    EXPECT_EQ(call->args[1].Get<int32_t>(), 2);
    EXPECT_EQ(native->Calls().back().method, "showToast");
    // A method that was not called gives a null pointer, so the result of LastCall must be checked
    // before use, as above.
    EXPECT_EQ(native->LastCall("end"), nullptr);
    native->ClearCalls();
    EXPECT_TRUE(native->Calls().empty());
}

TEST_F(NativeLayerTest, TheRecordKeepsOnlyTheLatestCalls) {
    auto native = Install();
    // Each call carries its own number, which shows which entries survive. With ten calls more
    // than the limit, numbers 0 to 9 drop out and the oldest one left is 10.
    for (size_t i = 0; i < NativeLayer::MaxRecordedCalls + 10; ++i) G.CallStatic("stopEffect", int32_t(i));
    EXPECT_EQ(native->Calls().size(), NativeLayer::MaxRecordedCalls);
    EXPECT_EQ(native->Calls().front().args[0].Get<int32_t>(), 10);
}

TEST_F(NativeLayerTest, ScriptedHandlersAndAnswersReplaceTheSettings) {
    auto native = Install(R"({"isWifi": false})");
    // The settings say false and the scripted answer says true, so the result shows that the
    // script comes first.
    native->SetAnswer("isWifi", true);
    EXPECT_TRUE(G.CallStatic<bool>("isWifi"));
    int seen = 0;
    native->OnCall("getNetworkTypeStatic", [&](const engine::BoxArray&) {
        ++seen;
        return engine::Box(std::string("wifi"));
    });
    EXPECT_EQ(G.CallStatic<std::optional<std::string>>("getNetworkTypeStatic"), "wifi");
    // The handler returns a string where an int32 is expected. The caller gets 0 and the error
    // names the method, so a mistake in a test's script is visible in the log.
    native->OnCall("getStartNum", [](const engine::BoxArray&) { return engine::Box(std::string("wrong")); });
    EXPECT_EQ(G.CallStatic<int32_t>("getStartNum"), 0);
    EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "getStartNum"));
    // A null handler removes the script and the default is back. The count below stays at 1
    // because the removed handler is no longer run.
    native->OnCall("getNetworkTypeStatic", nullptr);
    EXPECT_EQ(G.CallStatic<std::optional<std::string>>("getNetworkTypeStatic"), std::nullopt);
    EXPECT_EQ(seen, 1);
}

TEST_F(NativeLayerTest, LaterAnswersReachTheBridgeBetweenFramesInOrder) {
    auto native = Install();
    auto bridge = engine::GameObject::Create("PLXSDKManager")->AddComponent<Bridge>();
    // Answers for the same method are used up in the order given: the first call gets flag 1
    // without a delay, and the next gets flag 2 after half a second.
    native->AnswerLater("showVideoStatic", "afterVideo", R"({"videoFlag":"1","result":"0"})");
    native->AnswerLater("showVideoStatic", "afterVideo", R"({"videoFlag":"2","result":"1"})", 0.5f);
    engine::AndroidJavaObject ads("com.korvane.ad.AdsManagerTemplate");
    ads.CallStatic("showVideoStatic", 1);
    native->PressBack("1");
    // Nothing may arrive inside the call itself. The game gets its callback only when a frame
    // runs, after the code that made the call has returned.
    EXPECT_TRUE(bridge->got.empty());
    StepFrames(1);
    EXPECT_EQ(bridge->got, (std::vector<std::string>{R"(afterVideo {"videoFlag":"1","result":"0"})",
                                                     R"(back {"code":"1"})"}));
    ads.CallStatic("showVideoStatic", 2);
    ads.CallStatic("showVideoStatic", 3);
    // After 0.3 seconds the delayed answer is still waiting, so the list keeps its two entries;
    // the next 0.4 make 0.7 in total, past the 0.5 delay.
    StepSeconds(0.3f);
    EXPECT_EQ(bridge->got.size(), 2u);
    StepSeconds(0.4f);
    EXPECT_EQ(bridge->got.back(), R"(afterVideo {"videoFlag":"2","result":"1"})");
    native->RequestStartGame("Proj_pemto");
    StepFrames(1);
    EXPECT_EQ(bridge->got.back(), R"(start {"gameName":"Proj_pemto"})");
}

TEST_F(NativeLayerTest, ServerCopiesAnswerOnlyWhenScriptedAndKeepUploads) {
    auto native = Install();
    auto bridge = engine::GameObject::Create("PLXSDKManager")->AddComponent<Bridge>();
    // Until AnswerServerCopies is switched on, a download request gets no reply at all, not even a
    // failure.
    G.CallStatic("loginGetUserDataStatic", std::string("K_u1"));
    StepFrames(1);
    EXPECT_TRUE(bridge->got.empty());

    native->AnswerServerCopies(true);
    native->SetServerCopy("GameDataVer_u1", "[]");
    // The upload and the download of the same key are made before any frame runs, yet the download
    // must return the uploaded text, so the order of the calls is kept.
    G.CallStatic("loginUploadUserDataStatic", std::string("K_u1"), std::string("{\"a\":1}"));
    G.CallStatic("loginGetUserDataStatic", std::string("K_u1"));
    G.CallStatic("loginGetUserDataStatic", std::string("Missing_u1"));
    native->AnswerLogin("1", "{id=u1}");
    // One frame delivers all four waiting replies, in the order their calls were made.
    StepFrames(1);
    EXPECT_EQ(native->ServerCopy("K_u1"), std::optional<std::string>("{\"a\":1}"));
    // Asking for a missing key does not create a copy of it.
    EXPECT_FALSE(native->ServerCopy("Missing_u1"));
    ASSERT_EQ(bridge->got.size(), 4u);
    EXPECT_EQ(bridge->got[0], R"(upload {"code":"1","key":"K_u1"})");
    // The stored text is itself JSON, so its quotes are escaped inside the reply. Replies are
    // compared as whole strings, which makes the order of the fields count.
    EXPECT_EQ(bridge->got[1], R"(download {"code":"1","info":"{\"a\":1}","key":"K_u1"})");
    // A missing copy is still answered with code 1 and an empty info, so the code alone does not
    // tell whether data was found.
    EXPECT_EQ(bridge->got[2], R"(download {"code":"1","info":"","key":"Missing_u1"})");
    EXPECT_EQ(bridge->got[3], R"(login {"code":"1","userInfo":"{id=u1}"})");
}

}  // namespace
}  // namespace native
