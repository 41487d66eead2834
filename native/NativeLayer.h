#pragma once
// NativeLayer: the stand-in for the phone's native layer. It answers every static method
// of the five helper classes (NativeMethods): queries from a settings file (JSON, keyed by
// Java method name; documented defaults for keys absent or of the wrong type), a few calls
// with their own state (clipboard, app-debug flag, effects volume, channel and game ids),
// the sound-effect player (NativeSounds, heard through the engine's mixer), and answers that
// arrive later as text messages to the "PLXSDKManager" object, between frames, in the order
// sent. It keeps a record of the calls it received and checks
// each against the method table.
//
// So that a desktop run never waits on a phone, it plays along by default (each switch in
// the settings' "standIn" object, or through defaults()): a video finishes with success after
// a short delay and the button reports ready; a purchase runs its whole order flow with order
// ids unique to the run (new order, success; the polls and restore answer from its order
// book); login answers success with a guest user; the days since first launch and the run
// time follow the engine's clock; the network is on. Anything a test scripts (OnCall,
// AnswerLater, SetAnswer or a settings key of the method) wins over the default.
//
//   auto native = native::NativeLayer::Install();            // settings from the data folder
//   native->SetAnswer("getAppChannelId", 3);
//   native->AnswerLater("showVideoStatic", "afterVideo", R"({"videoFlag":"1","result":"0"})");
//   native->PressBack("1");                                   // onBackPressedCallback {"code":"1"}
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/android/IAndroidNative.h"
#include "native/NativeSounds.h"

namespace native {

// The stand-in's default behaviours.
struct StandInDefaults {
    bool video = true;
    float videoDelaySeconds = 1.0f;
    bool purchase = true;
    bool login = true;
    bool clock = true;
    bool network = true;
};

// One order of the stand-in's order book, as the order lists carry it.
struct StandInOrder {
    std::string orderNo;
    std::string prodId;
    std::string platStatus;
    std::string clientStatus;
};

struct NativeCall {
    std::string className;
    std::string method;
    std::string signature;
    engine::BoxArray args;
};

class NativeLayer : public engine::IAndroidNative {
public:
    static constexpr const char* SettingsFileName = "NativeSettings.json";
    static constexpr const char* BridgeObjectName = "PLXSDKManager";
    // Older calls are dropped beyond this many, so a long run does not grow without bound.
    static constexpr size_t MaxRecordedCalls = 4096;

    // Settings from `settingsFile`; a missing file means every default, a malformed one is
    // logged and ignored.
    explicit NativeLayer(std::filesystem::path settingsFile = DefaultSettingsPath());
    // NativeSettings.json in the persistent data folder.
    static std::filesystem::path DefaultSettingsPath();
    // Makes one and installs it as the engine's Java layer.
    static std::shared_ptr<NativeLayer> Install(std::filesystem::path settingsFile = DefaultSettingsPath());

    bool Construct(const std::string& className) override;
    engine::Box CallStatic(const std::string& className, const std::string& method,
                           const std::string& signature, const engine::BoxArray& args) override;

    // Scripting. The answer of a query by Java method name, as a settings value would give it
    // (for getOnlineConfigParams and getOnlineConfigParamsByAppVer an object of parameters).
    void SetAnswer(const std::string& method, nlohmann::json value);
    // A handler that answers the method instead (null result box for void or null String).
    using Handler = std::function<engine::Box(const engine::BoxArray& args)>;
    void OnCall(const std::string& method, Handler handler);
    // Each later call of javaMethod queues one message `callback` with `text`, oldest first.
    void AnswerLater(const std::string& javaMethod, const std::string& callback, std::string text,
                     float delaySeconds = 0.0f);
    // A message to the bridge object, delivered between frames (after delaySeconds of real
    // time when given).
    static void Send(const std::string& method, std::string text, float delaySeconds = 0.0f);
    void PressBack(const std::string& code);
    // loginAppServerCallback {"code": code, "userInfo": userInfo}.
    void AnswerLogin(const std::string& code, const std::string& userInfo);
    // Server copies of user data by server key. While answered, an upload stores its value and
    // answers loginUploadUserDataCallback code "1"; a request answers loginGetUserDataCallback
    // code "1" with the stored copy ("" when there is none). Off at start: nothing answers.
    void AnswerServerCopies(bool answer) { answerServerCopies_ = answer; }
    void SetServerCopy(const std::string& key, std::string value) { serverCopies_[key] = std::move(value); }
    std::optional<std::string> ServerCopy(const std::string& key) const;
    void RequestStartGame(const std::string& gameName);
    void ChangeScreenSize();

    StandInDefaults& defaults() { return defaults_; }
    // Every default behaviour off: only scripted answers and settings remain.
    void DisableDefaults() { defaults_ = StandInDefaults{false, 0.0f, false, false, false, false}; }
    const std::vector<StandInOrder>& Orders() const { return orders_; }
    // The settings file's name of the defaults object.
    static constexpr const char* StandInKey = "standIn";
    // Where the stand-in keeps what a phone keeps across launches (the day of the first launch,
    // whether remove-ads was bought), beside the settings.
    static constexpr const char* StateFileName = "NativeState.json";
    // The stand-in's order book, as the store's own servers keep it across launches: every
    // order with its payment and delivery states, and the remove-ads bought. Beside the state
    // file and written apart from it, so a damaged state file does not lose a purchase.
    static constexpr const char* OrderBookFileName = "NativeOrders.json";

    const std::deque<NativeCall>& Calls() const { return calls_; }
    int CallCount(const std::string& method) const;
    // The most recent call of the method, or none.
    const NativeCall* LastCall(const std::string& method) const;
    void ClearCalls() { calls_.clear(); }
    const std::deque<std::string>& Constructed() const { return constructed_; }

private:
    struct LaterAnswer {
        std::string callback;
        std::string text;
        float delaySeconds;
    };

    void LoadSettings(const std::filesystem::path& file);
    std::optional<engine::Box> StatefulAnswer(const std::string& method, const engine::BoxArray& args);
    // The sound-effect player's calls, played through the engine's mixer; none for other methods.
    std::optional<engine::Box> SoundAnswer(const std::string& method, const engine::BoxArray& args);
    engine::Box SettingsAnswer(const std::string& method, char resultCode,
                               const engine::BoxArray& args) const;
    void Record(NativeCall call);
    void LoadDefaults();
    // The default behaviour of a call nothing scripted; none when there is no default.
    std::optional<engine::Box> DefaultAnswer(const std::string& method, const engine::BoxArray& args);
    std::string NextOrderId();
    std::string OrderList(bool (*keep)(const StandInOrder&)) const;
    int32_t DaysByFirstLaunch();
    // The state file's object (empty when there is none). A file that does not read as the
    // stand-in wrote it is moved aside as "<file>.corrupt-<yyyyMMdd-HHmmss>" with an error line;
    // the keys that read whole are kept.
    nlohmann::json ReadState() const;
    void LoadOrderBook();
    void SaveOrderBook() const;
    // Sets one key of the state file, keeping the others.
    void WriteState(const std::string& key, const nlohmann::json& value);
    // Whether remove-ads was bought, on this phone at any launch.
    bool RemoveAdsBought();

    nlohmann::json settings_ = nlohmann::json::object();
    std::map<std::string, Handler> handlers_;
    std::map<std::string, std::deque<LaterAnswer>> laterAnswers_;
    std::deque<NativeCall> calls_;
    std::deque<std::string> constructed_;
    std::optional<std::string> clipboard_;
    std::optional<int32_t> appDebug_;
    std::optional<float> effectsVolume_;
    std::optional<int32_t> appChannelId_;
    int32_t gameId_ = 0;
    bool answerServerCopies_ = false;
    std::map<std::string, std::string> serverCopies_;
    NativeSounds sounds_;
    StandInDefaults defaults_;
    std::filesystem::path stateFile_;
    // The day of the first launch, read from (or first written to) the state file once.
    std::optional<int64_t> firstLaunchDay_;
    // Whether remove-ads was bought, read from the state file once.
    std::optional<bool> removeAds_;
    std::filesystem::path orderBookFile_;
    std::vector<StandInOrder> orders_;
    // Remove-ads bought, as the order book has it.
    bool bookRemoveAds_ = false;
    std::string orderPrefix_;
    int32_t nextOrder_ = 1;
    int32_t loginState_ = 0;
};

}  // namespace native
