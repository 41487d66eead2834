/*
 * Drives a login procedure against a scripted native side and checks what the caller, the screen,
 * the log and the saved data see. A test presets native answers, starts the login, delivers a
 * login code and then advances simulated time, because results are checked only after a Run.
 * Outcomes are collected through a recording callback as short strings. The last tests go further:
 * a real account's save travels to the server copy and back, and a guest login is answered without
 * a scripted code.
 */
#include "sdk/services/LoginProcedureBase.h"

#include <gtest/gtest.h>

#include "framework/kernel/data/DataManagerPool.h"
#include "tests/sdk/services/ServicesTest.h"

namespace GameFrame::testing {
namespace {

using engine::LogLevel;

class TestLogin : public LoginProcedureBase {
public:
    void ShowLogdingUI() override { ++shown; }
    void CloseLogdingUI() override { ++closed; }
    int shown = 0, closed = 0;
};

// A saved model of the test game: its text, and what the server sent back.
class CloudModel : public DataManagerBase {
public:
    // Kept as raw text and never parsed, so the test can compare the server copy with it character
    // for character.
    std::string text;
    std::vector<std::string> received;
    void OnInit() override { text = ReadLocalData(); }
    void OnSave() override { SaveLocalData(text); }
    void OnRelease() override {}
    void UpdateDataCallBack(const std::string& json) override { received.push_back(json); }
    REFLECT(CloudModel, "Proj_pemto.CloudModel", GameFrame::DataManagerBase)
};
REFLECT_DEFINE(CloudModel)
const bool cloudModelDeclared = DataManagerPool::DeclareModel<CloudModel>("Proj_pemto");

class LoginProcedureTest : public ServicesTest {
protected:
    // Server copies are answered from here on, so a test that saves a model needs no reply of its
    // own.
    void SetUp() override {
        ServicesTest::SetUp();
        StartDialogs();
        StartSdk();
        native->AnswerServerCopies(true);
    }
    // The procedure goes first, while the base fixture's services still exist; left alone, it
    // would live until the fixture object itself is destroyed.
    void TearDown() override {
        login.reset();
        ServicesTest::TearDown();
    }
    // Both answers are set before InitLogin so they are in place when it runs. A second call
    // destroys the earlier procedure, so a reference from the first call must not be used
    // afterwards.
    TestLogin& Init(int32_t state, const std::string& userInfo) {
        native->SetAnswer("loginServerStateStatic", state);
        native->SetAnswer("loginGetCurrentUserInfo", userInfo);
        login = std::make_unique<TestLogin>();
        login->InitLogin(true);
        return *login;
    }
    std::unique_ptr<TestLogin> login;
    std::vector<std::string> results;
    // Turns a result into "kind:ok", so kind 0 with success is stored as "0:1". The callback
    // captures the fixture and must not outlive it.
    LoginProcedureBase::LoginCallBack Record() {
        return [this](int32_t kind, bool ok) { results.push_back(std::to_string(kind) + ":" + (ok ? "1" : "0")); };
    }
};

struct CodeCase {
    const char* code;
    int32_t state;
    const char* userInfo;
    // Empty means the callback has not run, which the test also takes as still logging in with the
    // loading display up.
    std::vector<std::string> results;
    const char* userId;
};

class LoginCode : public LoginProcedureTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(LoginCode, FinishesTheLoginAsItsCodeSays) {
    TestLogin& l = Init(0, "");
    l.Login(Record());
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(native->CallCount("loginAppServerStatic"), 1);
    // The login began in state 0; the new state must be set before the answer arrives. With code
    // "1", state 1 and userId=u1 the result is "0:1" and the stored id "u1", while code "4"
    // succeeds with the id left empty.
    native->SetAnswer("loginServerStateStatic", GetParam().state);
    native->SetAnswer("loginGetCurrentUserInfo", GetParam().userInfo);
    native->AnswerLogin(GetParam().code, GetParam().userInfo);
    Run(0.5f);
    EXPECT_EQ(results, GetParam().results);
    EXPECT_EQ(l.IsLoging(), GetParam().results.empty());
    EXPECT_EQ(LoadingShown(), GetParam().results.empty());
    EXPECT_EQ(GlobalData::LoginUserID(), GetParam().userId);
    EXPECT_TRUE(log().Contains(LogLevel::Info, std::string("Login:登陆回调 code[") + GetParam().code + "]"));
    // Each case's user info carries password=secret, so logging the raw answer at Info level would
    // fail here.
    EXPECT_FALSE(log().Contains(LogLevel::Info, "secret"));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, LoginCode,
    ::testing::Values(CodeCase{"0", 3, "{userId=g1,type=0,password=secret}", {"0:0"}, ""},
                      CodeCase{"1", 1, "{userId=u1,type=1,password=secret}", {"0:1"}, "u1"},
                      CodeCase{"2", 1, "{userId=u2,type=1,password=secret}", {"0:1"}, "u2"},
                      CodeCase{"3", 3, "{userId=g1,type=0,password=secret}", {"0:0"}, ""},
                      CodeCase{"4", 1, "{userId=u1,type=1,password=secret}", {"0:1"}, ""},
                      CodeCase{"9", 1, "{userId=u1,type=1,password=secret}", {}, ""}));

TEST_F(LoginProcedureTest, ALateAnswerShowsTheReconnectDialogOnceAndStillFinishes) {
    TestLogin& l = Init(0, "");
    l.Login(Record());
    // Brackets the time limit: nothing at 29.5 seconds, the dialog by 30.5.
    Run(29.5f);
    EXPECT_EQ(DialogText(), "");
    Run(1.0f);
    const std::string timeout = GameFrameWorkLang::Get(GameFrameWorkLangKey::Login_LoginTimeOut);
    EXPECT_EQ(DialogText(), timeout);
    ClickDialog(2);
    EXPECT_EQ(DialogText(), "");
    // The click starts a fresh wait: 29 seconds later there is still no dialog, and at 30.5 it is
    // back. No second login request is sent meanwhile.
    Run(29.0f);
    EXPECT_EQ(DialogText(), "");
    Run(1.5f);
    EXPECT_EQ(DialogText(), timeout);
    EXPECT_EQ(native->CallCount("loginAppServerStatic"), 1);
    // The native state is still 0, so code "4" ends in "0:0" here, although the same code gives
    // "0:1" when the state is 1.
    native->AnswerLogin("4", "");
    Run(0.1f);
    EXPECT_EQ(results, std::vector<std::string>{"0:0"});
    EXPECT_EQ(DialogText(), "");
    EXPECT_FALSE(LoadingShown());
}

TEST_F(LoginProcedureTest, SwitchingNeedsALoginOrAGuest) {
    TestLogin& l = Init(0, "");
    l.ChangeLogin(Record());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Login:只有登陆了账号或者游客状态才能发起切换登陆=UnLogin"));
    EXPECT_EQ(native->CallCount("loginAppServerStatic"), 0);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(l.CanSendDataToServer());
    // State 1 at InitLogin is enough to restore the account; Login is not called.
    TestLogin& account = Init(1, "{userId=u1,type=1}");
    EXPECT_TRUE(account.CanSendDataToServer());
    EXPECT_EQ(account.LoginUser().userId, "u1");
}

TEST_F(LoginProcedureTest, ARealAccountsSavesGoToTheServerCopyAndComeBack) {
    DataManagerPool::Instance().OnInit();
    TestLogin& l = Init(0, "");
    l.Login(Record());
    native->SetAnswer("loginServerStateStatic", 1);
    native->SetAnswer("loginGetCurrentUserInfo", "{userId=u7,type=1}");
    native->AnswerLogin("1", "{userId=u7,type=1}");
    Run(0.5f);
    ASSERT_EQ(results, std::vector<std::string>{"0:1"});
    auto model = DataManagerPool::Instance().GetModel<CloudModel>();
    ASSERT_TRUE(model);
    model->text = R"({"coins":42})";
    model->OnSave();
    Run(0.1f);
    // The copy's key joins the model's class name and the user id, so the save has to follow the
    // login that supplies u7.
    EXPECT_EQ(native->ServerCopy("CloudModel_u7"), std::optional<std::string>(R"({"coins":42})"));
    // Drops anything delivered during login, so only the reply to the request below is counted.
    model->received.clear();
    model->UpdataData(true);
    EXPECT_EQ(native->LastCall("loginGetUserDataStatic")->args[0].Get<std::string>(), "CloudModel_u7");
    Run(0.1f);
    EXPECT_EQ(model->received, std::vector<std::string>{R"({"coins":42})"});
    EXPECT_FALSE(log().Contains(LogLevel::Info, "coins"));
    DataManagerPool::Instance().OnRelease();
}

TEST_F(LoginProcedureTest, TheStandInAnswersAGuestLogin) {
    // Makes the native side answer by itself, hence no Init and no AnswerLogin. A guest login
    // reports "0:0": the flag is false although the state becomes TouristLogin.
    native->defaults().login = true;
    login = std::make_unique<TestLogin>();
    login->InitLogin(false);
    login->Login(Record());
    Run(0.2f);
    EXPECT_EQ(results, std::vector<std::string>{"0:0"});
    EXPECT_EQ(login->loginStateValue(), LoginState::TouristLogin);
    EXPECT_EQ(login->LoginUser().type, "0");
    EXPECT_EQ(login->closed, 1);
}

}  // namespace
}  // namespace GameFrame::testing
