/*
 * Answers static Java method calls without a phone and sends the text messages a phone would send
 * back. CallStatic checks and records a call, sends one queued later answer, then tries a scripted
 * handler, the calls that keep state, the default behaviours and finally the settings. Settings
 * and the order book are loaded at construction, while the state file is read only when first
 * needed. Replies that take time go through Send to the bridge object, so a caller gets its return
 * value first and the outcome later as a message.
 */
#include "native/NativeLayer.h"

#include <atomic>
#include <chrono>
#include <limits>

#include "engine/android/AndroidNative.h"
#include "engine/android/NativeMessages.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/cs/DateTime.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Screen.h"
#include "native/NativeMethods.h"

namespace native {
namespace {

// Reduces a signature to one letter for its result: "(I)V" gives 'V' and "()Ljava/lang/String;"
// gives 'S', since every object result is treated as a String. A signature with no ')' or nothing
// after it counts as void.
char ResultCode(const std::string& signature) {
    size_t close = signature.rfind(')');
    if (close == std::string::npos || close + 1 >= signature.size()) return 'V';
    char code = signature[close + 1];
    return code == 'L' ? 'S' : code;
}

// Text that is not UTF-8 is replaced rather than refused.
std::string Json(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
// Members in the order written, as the documented payloads list them.
std::string Json(const nlohmann::ordered_json& value) {
    // Plain json sorts its members by key, which would put "result" before "videoFlag" in the
    // afterVideo message; the ordered type keeps them as written.
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Answers a desktop run needs other than the neutral value: the game home lives in this
// app, sounds play at full volume, the network is reachable, the screen is the window's.
// A desktop run is a developer's build, so it reports a debug version (ordinary log lines
// and the log viewer on); "isDebugVersion": false in the settings file plays a release build.
std::optional<engine::Box> DocumentedDefault(const std::string& method) {
    // These answers are the last stop before Neutral, reached when the settings have no usable
    // value for the method.
    if (method == "isDebugVersion") return engine::Box(true);
    if (method == "getGameHomePageEngineStatic") return engine::Box(int32_t{1});
    // The app's home market: a simplified-Chinese phone (the anti-addiction banner shows).
    if (method == "getSystemLanguage") return engine::Box(int32_t{1});
    // Without this the query would fall to Neutral's 0.0, which reads as silence. Once
    // setEffectsVolume has been called, StatefulAnswer returns that value before this point.
    if (method == "getEffectsVolume") return engine::Box(1.0f);
    // With the network switch off, this still answers 1, while isWifi has no entry here and falls
    // to false.
    if (method == "getNetworkingStateStatic") return engine::Box(int32_t{1});
    // The size is read on each call, so the answer follows the window when it changes.
    if (method == "getScreenWidth") return engine::Box(int32_t{engine::Screen::width()});
    if (method == "getScreenHeight") return engine::Box(int32_t{engine::Screen::height()});
    return std::nullopt;
}

// Keeps the full type text after ')', such as "Ljava/lang/String;", because CallStatic rebuilds a
// whole signature from it; ResultCode's single letter would not match there.
std::string ResultType(const std::string& signature) {
    size_t close = signature.rfind(')');
    return close == std::string::npos ? std::string() : signature.substr(close + 1);
}

bool Matches(const engine::Box& result, char code) {
    // An empty box stands for a null String, so it is a valid String result. For every other code
    // the box must hold exactly that type: an int64 does not pass for 'I'.
    if (code == 'S') return result.IsEmpty() || result.Is<std::string>();
    return engine::AndroidNative::TypeCode(result) == std::string(1, code);
}

engine::Box Neutral(char code) {
    switch (code) {
        case 'Z':
            return engine::Box(false);
        case 'I':
            return engine::Box(int32_t{0});
        case 'J':
            return engine::Box(int64_t{0});
        case 'F':
            return engine::Box(0.0f);
        // Strings and void both end here: an empty box is a null String or no result.
        default:
            return {};
    }
}

// The settings value as the result type; none when it is of another type or out of range.
std::optional<engine::Box> FromJson(const nlohmann::json& value, char code) {
    switch (code) {
        case 'Z':
            if (value.is_boolean()) return engine::Box(value.get<bool>());
            break;
        case 'I':
            if (value.is_number_integer()) {
                int64_t n = value.get<int64_t>();
                if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max()) {
                    return engine::Box(static_cast<int32_t>(n));
                }
            }
            break;
        case 'J':
            // JSON integers can be unsigned and larger than a Java long. They are refused before
            // the conversion, which would otherwise wrap 9223372036854775808 to a negative number.
            // A value written as 1.0 is not an integer here and is refused too.
            if (value.is_number_integer() &&
                !(value.is_number_unsigned() &&
                  value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))) {
                return engine::Box(value.get<int64_t>());
            }
            break;
        case 'F':
            // Whole numbers are accepted as well, so a setting of 1 gives 1.0.
            if (value.is_number()) return engine::Box(value.get<float>());
            break;
        case 'S':
            if (value.is_string()) return engine::Box(value.get<std::string>());
            // A null in the settings is a deliberate null String. It differs from the nullopt
            // below, which means the value does not fit and the default applies.
            if (value.is_null()) return engine::Box();
            break;
        default:
            break;
    }
    return std::nullopt;
}

// Moves a damaged file of the stand-in aside, where nothing writes over it, and says so.
void KeepAside(const std::filesystem::path& file, const std::string& why) {
    const engine::cs::DateTime now = engine::cs::DateTime::FromTicks(engine::Time::NowTicks());
    const std::string stem = file.string() + ".corrupt-" + now.ToString("yyyyMMdd-HHmmss");
    std::string target = stem;
    // The time stamp has a resolution of one second, so a second damaged copy within that second
    // gets "-1", the next "-2", and no earlier copy is overwritten.
    for (int n = 1; std::filesystem::exists(target); ++n) target = stem + "-" + std::to_string(n);
    // A failed move is only reported; the caller carries on with what it could read.
    const bool moved = engine::File::Move(file, target);
    engine::Log::Error("native stand-in: " + file.filename().string() + " " + why + "; it was moved to [" +
                       (moved ? std::filesystem::path(target).filename().string() : std::string("(could not be moved)")) +
                       "] and what could be read of it is kept");
}

// The file's JSON object; none when there is no file. A file that is not one JSON object is
// kept aside and reads as an empty object.
std::optional<nlohmann::json> ReadObjectFile(const std::filesystem::path& file) {
    if (!engine::File::Exists(file)) return std::nullopt;
    const std::optional<std::string> text = engine::File::ReadAllText(file);
    // Parsing with exceptions off gives a discarded value for bad text, and unreadable text
    // becomes a null value. Both fail the object test below, so one branch handles every kind of
    // damage.
    nlohmann::json parsed = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!parsed.is_object()) {
        KeepAside(file, text ? "is not a JSON object" : "cannot be read");
        // An empty object rather than nullopt, so callers can tell a damaged file from one that
        // was never there. The damaged file has been moved, so the next read finds none.
        return nlohmann::json::object();
    }
    return parsed;
}

// Accepts an entry only when all four fields are present and are strings. An empty product id
// passes, but an empty order number does not, because orders are looked up by it.
std::optional<StandInOrder> OrderOf(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    StandInOrder order;
    // Pairing each key with a pointer to its field lets one loop check and fill all four.
    for (auto [key, field] : {std::pair{"orderNo", &order.orderNo}, std::pair{"prodId", &order.prodId},
                              std::pair{"platStatus", &order.platStatus}, std::pair{"clientStatus", &order.clientStatus}}) {
        auto it = entry.find(key);
        if (it == entry.end() || !it->is_string()) return std::nullopt;
        *field = it->get<std::string>();
    }
    if (order.orderNo.empty()) return std::nullopt;
    return order;
}

}  // namespace

// The order of steps matters: LoadDefaults reads the settings loaded just before it, and
// LoadOrderBook needs its path set. Both data files sit in the settings file's folder, so a test
// with its own settings path also gets its own state and orders.
NativeLayer::NativeLayer(std::filesystem::path settingsFile) {
    LoadSettings(settingsFile);
    LoadDefaults();
    stateFile_ = settingsFile.parent_path() / StateFileName;
    orderBookFile_ = settingsFile.parent_path() / OrderBookFileName;
    LoadOrderBook();
    // Unique per run: the start time, and a counter for layers made in the same millisecond.
    static std::atomic<int32_t> layers{0};
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    // NextOrderId appends a running number, so with a start time of 1000 the first layer's first
    // order is "SI1000-0-1". Ids must not repeat across launches because the order book keeps old
    // orders and finds them by id.
    orderPrefix_ = "SI" + std::to_string(ms) + "-" + std::to_string(layers++) + "-";
}

// Reads the switches from the settings object into defaults_. A missing key keeps its built-in
// value, and a wrong type is logged and affects only that key.
void NativeLayer::LoadDefaults() {
    auto it = settings_.find(StandInKey);
    if (it == settings_.end()) return;
    if (!it->is_object()) {
        engine::Log::Error(std::string("native: setting ") + StandInKey + " is not an object; defaults are used");
        return;
    }
    auto flag = [&](const char* name, bool& value) {
        auto entry = it->find(name);
        if (entry == it->end()) return;
        if (entry->is_boolean()) {
            value = entry->get<bool>();
        } else {
            engine::Log::Error(std::string("native: ") + StandInKey + "." + name + " is not true or false");
        }
    };
    flag("video", defaults_.video);
    flag("purchase", defaults_.purchase);
    flag("login", defaults_.login);
    flag("clock", defaults_.clock);
    flag("network", defaults_.network);
    auto delay = it->find("videoDelaySeconds");
    if (delay != it->end()) {
        // Checked as a double before narrowing to float. Whole numbers pass, so 2 means 2.0
        // seconds, and both 0 and 600 are allowed.
        if (delay->is_number() && delay->get<double>() >= 0.0 && delay->get<double>() <= 600.0) {
            defaults_.videoDelaySeconds = delay->get<float>();
        } else {
            engine::Log::Error(std::string("native: ") + StandInKey + ".videoDelaySeconds must be 0 to 600 seconds");
        }
    }
}

std::filesystem::path NativeLayer::DefaultSettingsPath() {
    return std::filesystem::path(engine::Paths::persistentDataPath()) / SettingsFileName;
}

// The engine and the caller hold the same layer, so answers scripted through the returned pointer
// affect the calls the engine makes.
std::shared_ptr<NativeLayer> NativeLayer::Install(std::filesystem::path settingsFile) {
    auto layer = std::make_shared<NativeLayer>(std::move(settingsFile));
    engine::AndroidNative::Install(layer);
    return layer;
}

void NativeLayer::LoadSettings(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload does not throw: a path that cannot be examined counts as a missing
    // file.
    if (!std::filesystem::exists(file, ec)) return;
    std::optional<std::string> text = engine::File::ReadAllText(file);
    if (!text) {
        engine::Log::Error("native: cannot read settings " + file.string());
        return;
    }
    nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    if (!parsed.is_object()) {
        engine::Log::Error("native: settings " + file.string() + " are not a JSON object; defaults are used");
        return;
    }
    // Replaced only after the whole text has parsed as an object; on every earlier return
    // settings_ stays the empty object it started as.
    settings_ = std::move(parsed);
}

bool NativeLayer::Construct(const std::string& className) {
    // Unknown classes are refused before recording, so Constructed lists only helper classes.
    if (!NativeMethods::IsHelperClass(className)) {
        engine::Log::Error("native: no class " + className);
        return false;
    }
    constructed_.push_back(className);
    if (constructed_.size() > MaxRecordedCalls) constructed_.pop_front();
    return true;
}

engine::Box NativeLayer::CallStatic(const std::string& className, const std::string& method,
                                    const std::string& signature, const engine::BoxArray& args) {
    // The signature names the types; the boxes must hold exactly those.
    if (!NativeMethods::Find(className, method, signature) ||
        engine::AndroidNative::Signature(args, ResultType(signature)) != signature) {
        engine::Log::Error("native: no method " + className + "." + method + signature);
        return {};
    }
    Record({className, method, signature, args});
    char code = ResultCode(signature);

    // Each call uses up one queued answer, and the method returns to its usual behaviour when the
    // queue is empty. The message is sent before the handler runs, so with no delay it precedes
    // messages the handler sends. It does not set the return value, which is still worked out
    // below.
    auto later = laterAnswers_.find(method);
    // Kept as a flag because the pop below may empty the queue, and the default must still be
    // skipped for this call.
    const bool answeredLater = later != laterAnswers_.end() && !later->second.empty();
    if (answeredLater) {
        LaterAnswer answer = std::move(later->second.front());
        later->second.pop_front();
        Send(answer.callback, std::move(answer.text), answer.delaySeconds);
    }

    auto handler = handlers_.find(method);
    if (handler != handlers_.end()) {
        // A copy: the handler may replace itself.
        Handler run = handler->second;
        engine::Box result = run(args);
        // A void method's handler may return anything; it is ignored rather than checked.
        if (code == 'V') return {};
        if (Matches(result, code)) return result;
        engine::Log::Error("native: scripted " + method + " answered a " + result.TypeName());
        return Neutral(code);
    }
    // Runs before the settings are looked at, so methods whose setting should win over remembered
    // state have to test settings_ themselves, as the remove-ads queries do.
    if (std::optional<engine::Box> stateful = StatefulAnswer(method, args)) return *stateful;
    // A scripted answer or a setting of the method wins over the stand-in's default.
    if (!answeredLater && !settings_.contains(method)) {
        if (std::optional<engine::Box> standIn = DefaultAnswer(method, args)) {
            return code == 'V' ? engine::Box() : *standIn;
        }
    }
    if (code == 'V') return {};
    return SettingsAnswer(method, code, args);
}

std::string NativeLayer::NextOrderId() {
    return orderPrefix_ + std::to_string(nextOrder_++);
}

// Lists the orders the filter accepts, oldest first, or "[]" when there are none. The filter is a
// plain function pointer, so only lambdas without captures can be passed.
std::string NativeLayer::OrderList(bool (*keep)(const StandInOrder&)) const {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const StandInOrder& order : orders_) {
        if (!keep(order)) continue;
        list.push_back({{"orderNo", order.orderNo},
                        {"prodId", order.prodId},
                        {"platStatus", order.platStatus},
                        {"clientStatus", order.clientStatus}});
    }
    return Json(list);
}

// Counts day boundaries, not spans of 24 hours: a first launch at 23:00 and a call at 01:00 the
// next day give 1. The first day is fixed when this is first asked and nothing is stored, not when
// the layer is made.
int32_t NativeLayer::DaysByFirstLaunch() {
    constexpr int64_t ticksPerDay = engine::Time::TicksPerSecond * 86400;
    const int64_t today = engine::Time::NowTicks() / ticksPerDay;
    if (!firstLaunchDay_) {
        const nlohmann::json state = ReadState();
        if (state.contains("firstLaunchDay") && state["firstLaunchDay"].is_number_integer())
            firstLaunchDay_ = state["firstLaunchDay"].get<int64_t>();
        if (!firstLaunchDay_) {
            firstLaunchDay_ = today;
            WriteState("firstLaunchDay", today);
        }
    }
    // A clock set back before the first launch counts as day 0.
    const int64_t days = today - *firstLaunchDay_;
    return days < 0 ? 0 : static_cast<int32_t>(std::min<int64_t>(days, std::numeric_limits<int32_t>::max()));
}

// Plays the phone's part for each behaviour that is switched on. An empty box means the call was
// handled and has no result; nullopt means no default applies, and CallStatic goes on to the
// settings.
std::optional<engine::Box> NativeLayer::DefaultAnswer(const std::string& method, const engine::BoxArray& args) {
    if (defaults_.video) {
        if (method == "isShowVideoStatic" || method == "isVideoReadyStatic") return engine::Box(true);
        if (method == "showVideoStatic") {
            // The caller's number comes back as text so it can match the reply to its request: 7
            // gives "videoFlag":"7".
            const std::string flag = std::to_string(args[0].Get<int32_t>());
            Send("afterVideo", Json(nlohmann::ordered_json{{"videoFlag", flag}, {"result", "0"}}), defaults_.videoDelaySeconds);
            // The next video is ready at once.
            Send("setVideoButtonStatus", Json(nlohmann::ordered_json{{"status", "2"}}), defaults_.videoDelaySeconds);
            return engine::Box();
        }
    }
    if (defaults_.purchase) {
        if (method == "isSupportPayStatic") return engine::Box(true);
        if (method == "newOrderInfoByGameStatic") {
            // A new order starts as paid ("1") but not delivered ("0"). It is saved before the
            // messages go out, so if the run ends before delivery is confirmed, the next launch
            // still lists it among the failed orders.
            StandInOrder order{NextOrderId(), args[0].Get<std::string>(), "1", "0"};
            orders_.push_back(order);
            SaveOrderBook();
            Send("startNewOrderCallback", Json(nlohmann::ordered_json{{"orderId", order.orderNo}}));
            Send("platSucceedCallback", Json(nlohmann::ordered_json{{"orderId", order.orderNo}}));
            return engine::Box();
        }
        if (method == "buySuccessCallBackFormUserStatic" || method == "fixOrderResultByPlatStatic") {
            const std::string orderId = args[0].Get<std::string>();
            // Confirming delivery moves the order from the failed list to the restore list. An
            // unknown id changes no order and is not reported.
            for (StandInOrder& order : orders_) {
                if (order.orderNo == orderId) order.clientStatus = "1";
            }
            SaveOrderBook();
            return engine::Box();
        }
        if (method == "getFailedOrdersByPlatStatic") {
            // Paid but not yet delivered orders; an order drops out once its clientStatus is "1".
            Send("getFailedOrdersByPlatCallback",
                 OrderList([](const StandInOrder& o) { return o.platStatus == "1" && o.clientStatus == "0"; }));
            return engine::Box();
        }
        if (method == "getFixOrdersByPlatStatic") {
            Send("getFixOrdersByPlatCallback", "[]");
            return engine::Box();
        }
        if (method == "startRestoreStatic") {
            // Every delivered order is offered again, including those loaded from earlier
            // launches.
            Send("startRestoreStaticCallback", OrderList([](const StandInOrder& o) { return o.clientStatus == "1"; }));
            return engine::Box();
        }
    }
    if (defaults_.login) {
        // Starts at 0 and becomes 3 after loginAppServerStatic. It is not saved, so each launch
        // begins logged out.
        if (method == "loginServerStateStatic") return engine::Box(loginState_);
        if (method == "loginGetCurrentUserInfo") {
            // The user text is a name=value list in braces, not JSON. The login callback below
            // carries the same text as a string inside its JSON, so keep the two alike.
            return engine::Box(std::string("{userId=guest,userName=Guest,nickName=Guest,type=0}"));
        }
        if (method == "loginAppServerStatic") {
            // A guest ("TouristLogin") answered with success.
            loginState_ = 3;
            Send("loginAppServerCallback",
                 Json(nlohmann::ordered_json{{"code", "0"}, {"userInfo", "{userId=guest,userName=Guest,nickName=Guest,type=0}"}}));
            return engine::Box();
        }
    }
    if (defaults_.clock) {
        if (method == "getDaysByFirstLaunch") return engine::Box(DaysByFirstLaunch());
        if (method == "getDurationTimeStatic") {
            // Whole seconds since startup, rounded down: 59.9 gives 59.
            return engine::Box(static_cast<int32_t>(engine::Time::realtimeSinceStartupAsDouble()));
        }
    }
    if (defaults_.network) {
        if (method == "getNetworkingStateStatic") return engine::Box(int32_t{1});
        if (method == "isWifi") return engine::Box(true);
    }
    return std::nullopt;
}

// Returns only known keys of the right type, so callers can read a value without testing its type
// again. Although const, it may move the file aside and write it again.
nlohmann::json NativeLayer::ReadState() const {
    std::optional<nlohmann::json> state = ReadObjectFile(stateFile_);
    if (!state) return nlohmann::json::object();
    // Only what the stand-in writes, of the types it writes them in.
    std::vector<std::string> damaged;
    for (auto it = state->begin(); it != state->end();) {
        // A new state key must be added here as well as where it is written; otherwise the next
        // read takes it for damage and drops it.
        const bool fits = (it.key() == "firstLaunchDay" && it->is_number_integer()) ||
                          (it.key() == "removeAds" && it->is_boolean());
        if (fits) {
            ++it;
        } else {
            damaged.push_back(it.key());
            // erase returns the following element, so the iterator advances in only one of the two
            // branches.
            it = state->erase(it);
        }
    }
    if (!damaged.empty()) {
        std::string keys;
        for (const std::string& key : damaged) keys += (keys.empty() ? "" : ", ") + key;
        // The original is moved away before the good keys are written to the same path. For
        // example, a valid firstLaunchDay beside "removeAds": "yes" leaves a new file with only
        // firstLaunchDay, and the full original under its new name.
        KeepAside(stateFile_, "holds values it never writes (" + keys + ")");
        // What read whole is on the disk again at once.
        if (!engine::File::WriteAllText(stateFile_, Json(*state)))
            engine::Log::Error("native stand-in: " + stateFile_.string() + " could not be written");
    }
    return *state;
}

// Runs once, from the constructor. Entries are judged one by one, so a single bad order costs only
// itself: with three orders of which one lacks its prodId, two are loaded and the count is 1.
void NativeLayer::LoadOrderBook() {
    std::optional<nlohmann::json> book = ReadObjectFile(orderBookFile_);
    if (!book) return;
    size_t unreadable = 0;
    for (const auto& [key, value] : book->items()) {
        if (key == "removeAds" && value.is_boolean()) {
            bookRemoveAds_ = value.get<bool>();
        } else if (key == "orders" && value.is_array()) {
            for (const nlohmann::json& entry : value) {
                if (std::optional<StandInOrder> order = OrderOf(entry)) {
                    orders_.push_back(std::move(*order));
                } else {
                    ++unreadable;
                }
            }
        } else {
            ++unreadable;
        }
    }
    if (unreadable > 0) {
        KeepAside(orderBookFile_, "holds " + std::to_string(unreadable) + " entr" + (unreadable == 1 ? "y" : "ies") +
                                      " it never writes");
        // Writes the entries that could be read back to the usual path, so the next launch does
        // not meet the same damage.
        SaveOrderBook();
    }
}

// Rewrites the whole book from memory, so any change to orders_ or bookRemoveAds_ must be made
// before the call. A failed write is logged and the run goes on with the orders in memory.
void NativeLayer::SaveOrderBook() const {
    nlohmann::ordered_json orders = nlohmann::ordered_json::array();
    for (const StandInOrder& order : orders_) {
        orders.push_back({{"orderNo", order.orderNo},
                          {"prodId", order.prodId},
                          {"platStatus", order.platStatus},
                          {"clientStatus", order.clientStatus}});
    }
    nlohmann::ordered_json book{{"orders", std::move(orders)}};
    // Written only when true; a missing key means not bought.
    if (bookRemoveAds_) book["removeAds"] = true;
    if (!engine::File::WriteAllText(orderBookFile_, Json(book)))
        engine::Log::Error("native stand-in: " + orderBookFile_.string() + " could not be written");
}

void NativeLayer::WriteState(const std::string& key, const nlohmann::json& value) {
    // Reads the file again before writing so that the other key survives: saving removeAds must
    // not lose firstLaunchDay.
    nlohmann::json state = ReadState();
    state[key] = value;
    if (!engine::File::WriteAllText(stateFile_, Json(state)))
        engine::Log::Error("native stand-in: " + stateFile_.string() + " could not be written");
}

// Works out the answer once and remembers it; later calls do not touch the files.
bool NativeLayer::RemoveAdsBought() {
    if (!removeAds_) {
        const nlohmann::json state = ReadState();
        // The order book has it too: a state file lost or damaged keeps no one from what they bought.
        const bool inState = state.contains("removeAds") && state["removeAds"].get<bool>();
        removeAds_ = inState || bookRemoveAds_;
        // Puts the purchase back into a state file that lacks it, so both files agree again.
        if (bookRemoveAds_ && !inState) WriteState("removeAds", true);
    }
    return *removeAds_;
}

// Handles calls whose effect later calls can see. A query falls through with nullopt until its
// value has been set, so before that the settings or defaults answer it.
std::optional<engine::Box> NativeLayer::StatefulAnswer(const std::string& method,
                                                       const engine::BoxArray& args) {
    // Remove-ads, once bought, stays bought on the phone: across launches too. A test's own
    // answer for the question still wins.
    if (method == "setRemoveAdsStatic") {
        // Both flags are set before saving, because SaveOrderBook writes bookRemoveAds_ and
        // removeAds_ is the cached answer for the rest of this run.
        removeAds_ = true;
        bookRemoveAds_ = true;
        SaveOrderBook();
        WriteState("removeAds", true);
        return engine::Box();
    }
    // A setting for the query skips this line, so a test can report false even after a purchase.
    // When nothing was bought, the call also goes on to the settings and defaults.
    if (method == "isOpenRemoveAds" && !settings_.contains(method) && RemoveAdsBought()) return engine::Box(true);
    if (method == "getRemoveAdsState" && !settings_.contains(method) && RemoveAdsBought())
        return engine::Box(int32_t{1});
    if (method == "copyMsgToClipboard") {
        clipboard_ = args[0].Get<std::string>();
        return engine::Box();
    }
    // Copying an empty text still counts as set and is returned as "", unlike a clipboard that was
    // never written.
    if (method == "getClipboardMsg" && clipboard_) return engine::Box(*clipboard_);
    if (method == "setAppDebugStatic") {
        appDebug_ = args[0].Get<int32_t>();
        return engine::Box();
    }
    if (method == "getAppDebugStatic" && appDebug_) return engine::Box(*appDebug_);
    if (method == "setEffectsVolume") {
        effectsVolume_ = args[0].Get<float>();
        return engine::Box();
    }
    if (method == "getEffectsVolume" && effectsVolume_) return engine::Box(*effectsVolume_);
    if (method == "setAppChannelId") {
        appChannelId_ = args[0].Get<int32_t>();
        return engine::Box();
    }
    if (method == "getAppChannelId" && appChannelId_) return engine::Box(*appChannelId_);
    if (method == "setGameId") {
        gameId_ = args[0].Get<int32_t>();
        return engine::Box();
    }
    // When server copies are not being answered, uploads and requests fall through and no callback
    // is sent from here.
    if (answerServerCopies_ && method == "loginUploadUserDataStatic") {
        const std::string key = args[0].Get<std::string>();
        serverCopies_[key] = args[1].Get<std::string>();
        Send("loginUploadUserDataCallback", Json(nlohmann::json{{"code", "1"}, {"key", key}}));
        return engine::Box();
    }
    if (answerServerCopies_ && method == "loginGetUserDataStatic") {
        const std::string key = args[0].Get<std::string>();
        auto copy = serverCopies_.find(key);
        // A key without a copy is answered with "" and the same code, so the receiver cannot tell
        // it from a stored empty copy; ServerCopy can.
        const std::string info = copy == serverCopies_.end() ? "" : copy->second;
        Send("loginGetUserDataCallback", Json(nlohmann::json{{"code", "1"}, {"key", key}, {"info", info}}));
        return engine::Box();
    }
    if (std::optional<engine::Box> sound = SoundAnswer(method, args)) return *sound;
    return std::nullopt;
}

// Returns an empty box for the player's calls without a result, and nullopt for a method that is
// not the player's, which lets CallStatic go on to the defaults.
std::optional<engine::Box> NativeLayer::SoundAnswer(const std::string& method, const engine::BoxArray& args) {
    // A null String arrives as an empty box: no path.
    auto text = [&](size_t i) {
        return args[i].Is<std::string>() ? args[i].Get<std::string>() : std::string();
    };
    if (method == "preloadEffect") {
        sounds_.Preload(text(0));
        return engine::Box();
    }
    if (method == "playEffect") {
        // playEffect comes in a short form and a five-argument form; the short one uses 1, 0 and 1
        // for the three missing numbers.
        const bool full = args.size() >= 5;
        return engine::Box(sounds_.Play(text(0), args[1].Get<bool>(), full ? args[2].Get<float>() : 1.0f,
                                        full ? args[3].Get<float>() : 0.0f,
                                        full ? args[4].Get<float>() : 1.0f, effectsVolume_.value_or(1.0f)));
    }
    if (method == "pauseEffect")
        sounds_.Pause(args[0].Get<int32_t>());
    else if (method == "resumeEffect")
        sounds_.Resume(args[0].Get<int32_t>());
    else if (method == "stopEffect")
        sounds_.Stop(args[0].Get<int32_t>());
    else if (method == "pauseAllEffects")
        sounds_.PauseAll();
    else if (method == "resumeAllEffects")
        sounds_.ResumeAll();
    else if (method == "stopAllEffects")
        sounds_.StopAll();
    // The audio manager ends the player as a game exits: its sounds stop, its files go.
    else if (method == "end")
        sounds_.End();
    else if (method == "unloadEffect")
        sounds_.Unload(text(0));
    else
        return std::nullopt;
    return engine::Box();
}

engine::Box NativeLayer::SettingsAnswer(const std::string& method, char code,
                                        const engine::BoxArray& args) const {
    auto it = settings_.find(method);
    if (it != settings_.end()) {
        // A pointer, so it can be moved from the method's object to a single parameter's entry
        // without copying.
        const nlohmann::json* value = &*it;
        // Per-parameter answers: {"getOnlineConfigParams": {"EnShare": "..."}}.
        if (value->is_object() && code == 'S' && args.size() == 1 && args[0].Is<std::string>()) {
            auto entry = value->find(args[0].Get<std::string>());
            // A parameter that is not listed gives a null String at once, with no error and no
            // default: with only "EnShare" listed, asking for another name returns null.
            if (entry == value->end()) return {};
            value = &*entry;
        }
        // A value of the wrong type is logged and then treated as if the setting were absent.
        if (std::optional<engine::Box> answer = FromJson(*value, code)) return *answer;
        engine::Log::Error("native: setting " + method + " has the wrong type; the default is used");
    }
    if (std::optional<engine::Box> answer = DocumentedDefault(method)) return *answer;
    return Neutral(code);
}

// Adds first and trims after, so the newest call is always kept and the list never stays above the
// limit.
void NativeLayer::Record(NativeCall call) {
    calls_.push_back(std::move(call));
    if (calls_.size() > MaxRecordedCalls) calls_.pop_front();
}

void NativeLayer::SetAnswer(const std::string& method, nlohmann::json value) {
    settings_[method] = std::move(value);
}

void NativeLayer::OnCall(const std::string& method, Handler handler) {
    // An empty handler removes the earlier one, which gives the method back its usual answers.
    if (handler) {
        handlers_[method] = std::move(handler);
    } else {
        handlers_.erase(method);
    }
}

void NativeLayer::AnswerLater(const std::string& javaMethod, const std::string& callback, std::string text,
                              float delaySeconds) {
    laterAnswers_[javaMethod].push_back({callback, std::move(text), delaySeconds});
}

// A delay needs a running engine to hold the timer; without one the message is sent at once.
void NativeLayer::Send(const std::string& method, std::string text, float delaySeconds) {
    engine::Engine* engine = engine::Engine::Current();
    if (delaySeconds > 0.0f && engine) {
        // The timer outlives this call, so it owns copies of the name and text. The lambda is
        // mutable so that it can move its text out when it fires.
        engine->AddTimer(delaySeconds, true, [method, text = std::move(text)]() mutable {
            engine::NativeMessages::Send(BridgeObjectName, method, std::move(text));
        });
        return;
    }
    engine::NativeMessages::Send(BridgeObjectName, method, std::move(text));
}

void NativeLayer::PressBack(const std::string& code) {
    Send("onBackPressedCallback", Json(nlohmann::json{{"code", code}}));
}

// Sends the callback only; loginState_ stays as it was, so loginServerStateStatic does not change
// with it.
void NativeLayer::AnswerLogin(const std::string& code, const std::string& userInfo) {
    Send("loginAppServerCallback", Json(nlohmann::json{{"code", code}, {"userInfo", userInfo}}));
}

std::optional<std::string> NativeLayer::ServerCopy(const std::string& key) const {
    auto copy = serverCopies_.find(key);
    if (copy == serverCopies_.end()) return std::nullopt;
    return copy->second;
}

void NativeLayer::RequestStartGame(const std::string& gameName) {
    Send("startGameCallback", Json(nlohmann::json{{"gameName", gameName}}));
}

// Reports the current screen size and changes nothing itself, so the size has to be set before
// this is called. The values go out as numbers, not text.
void NativeLayer::ChangeScreenSize() {
    Send("notifyScreenSizeChanged",
         Json(nlohmann::json{{"width", engine::Screen::width()}, {"height", engine::Screen::height()}}));
}

// Counts only the calls still kept, so calls dropped past the limit or removed by ClearCalls are
// missing from the result.
int NativeLayer::CallCount(const std::string& method) const {
    int count = 0;
    for (const NativeCall& call : calls_) count += call.method == method ? 1 : 0;
    return count;
}

// The pointer refers into the record itself. It stays valid while new calls are added, but not
// after its own call is dropped or ClearCalls runs.
const NativeCall* NativeLayer::LastCall(const std::string& method) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it) {
        if (it->method == method) return &*it;
    }
    return nullptr;
}

}  // namespace native
