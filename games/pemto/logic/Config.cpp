#include "games/pemto/logic/Config.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/platform/Log.h"

namespace Proj_pemto {

using nlohmann::json;

namespace {

std::unique_ptr<ConfigMgr>& Slot() {
    static std::unique_ptr<ConfigMgr> instance;
    return instance;
}

// The table and row being read, for the error lines of a column that does not fit.
struct ReadingAt {
    std::string_view table;
    int row = 0;
};
ReadingAt& At() {
    static ReadingAt at;
    return at;
}

// A whole number that fits an int, or nothing: fractions, numbers outside the int range and
// non-numbers do not fit.
std::optional<int> ToInt(const json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (!std::isfinite(d) || d != std::trunc(d) || d < static_cast<double>(std::numeric_limits<int>::min()) ||
            d > static_cast<double>(std::numeric_limits<int>::max()))
            return std::nullopt;
        return static_cast<int>(d);
    }
    return std::nullopt;
}

void LogUnfit(const char* key, const json& v, const char* neutral) {
    engine::Log::Error("pemto table " + std::string(At().table) + ": row " + std::to_string(At().row) + " column " +
                       key + " holds " + v.dump() + ", not a whole number in the int range; read as " + neutral);
}

// Reads one column into `out`; an absent or null column leaves `out` as it is. An integer
// column (or entry of an integer list) that does not fit an int is logged and left neutral: the
// field keeps its default, a list entry reads as 0. Other mismatches throw (the row is skipped).
template <class T>
void Read(const json& row, const char* key, T& out) {
    auto it = row.find(key);
    if (it == row.end() || it->is_null()) return;
    if constexpr (std::is_same_v<T, int>) {
        if (!it->is_number()) throw std::runtime_error(std::string("column ") + key + " is not a number");
        if (std::optional<int> v = ToInt(*it)) {
            out = *v;
        } else {
            LogUnfit(key, *it, "its default");
        }
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        if (!it->is_array()) throw std::runtime_error(std::string("column ") + key + " is not a list");
        std::vector<int> list;
        for (const json& e : *it) {
            std::optional<int> v = e.is_number() ? ToInt(e) : std::nullopt;
            if (!v) LogUnfit(key, e, "0");
            list.push_back(v.value_or(0));
        }
        out = std::move(list);
    } else if constexpr (std::is_same_v<T, double>) {
        const double d = it->get<double>();
        if (!std::isfinite(d)) throw std::runtime_error(std::string("column ") + key + " is not finite");
        out = d;
    } else {
        out = it->get<T>();
    }
}

// The row key: a key that does not fit an int leaves the row out.
void ReadId(const json& row, int& out) {
    auto it = row.find("id");
    if (it == row.end() || it->is_null()) return;
    std::optional<int> v = it->is_number() ? ToInt(*it) : std::nullopt;
    if (!v) throw std::runtime_error("key " + it->dump() + " is not a whole number in the int range");
    out = *v;
}

// Parses a table text; every row object goes to `add`, which may throw on a bad column.
template <class Add>
bool ReadTable(std::string_view name, std::string_view text, Add add) {
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) {
        engine::Log::Error("pemto table " + std::string(name) + ": not a JSON array of rows");
        return false;
    }
    int index = 0;
    for (const json& row : doc) {
        At() = {name, index};
        try {
            if (!row.is_object()) throw std::runtime_error("not an object");
            add(row);
        } catch (const std::exception& e) {
            engine::Log::Error("pemto table " + std::string(name) + ": row " + std::to_string(index) +
                               " skipped: " + e.what());
        }
        ++index;
    }
    return true;
}

template <class Row, class Map>
void Insert(std::string_view name, Map& map, std::vector<int>* order, const Row& row) {
    if (map.count(row.id)) {
        engine::Log::Error("pemto table " + std::string(name) + ": duplicate id " + std::to_string(row.id) +
                           " skipped");
        return;
    }
    map[row.id] = row;
    if (order) order->push_back(row.id);
}

}  // namespace

ConfigMgr& ConfigMgr::Instance() {
    if (!Slot()) Slot() = std::make_unique<ConfigMgr>();
    return *Slot();
}

void ConfigMgr::Reset() { Slot().reset(); }

bool ConfigMgr::LoadSetting(std::string_view text) {
    bool any = false;
    bool ok = ReadTable("SettingConfig", text, [&](const json& r) {
        SettingConfig s;
#define PEMTO_FIELD(f) Read(r, #f, s.f)
        PEMTO_FIELD(launchCD); PEMTO_FIELD(launchSpeed); PEMTO_FIELD(ballDrag); PEMTO_FIELD(ballAngleDrag);
        PEMTO_FIELD(ballStopMinSpeed); PEMTO_FIELD(launchAreaForce); PEMTO_FIELD(planePm_DynamicFIction);
        PEMTO_FIELD(planePm_StaticFIction); PEMTO_FIELD(planePm_Boundless); PEMTO_FIELD(ball_compound_flySpeed_range);
        PEMTO_FIELD(tool_explode_R); PEMTO_FIELD(Ver1_4_Relive_DeletePosZ); PEMTO_FIELD(pmt_Compound_maxDis);
        PEMTO_FIELD(pmt_Compound_rate); PEMTO_FIELD(pmt_Compound_target); PEMTO_FIELD(pmt_Compound_noTarget);
        PEMTO_FIELD(ContinueHit_time); PEMTO_FIELD(ball_same_SpeedCut); PEMTO_FIELD(RestartCountCondition);
        PEMTO_FIELD(tool_colorBall_openLevel); PEMTO_FIELD(tool_colorBall_payGold); PEMTO_FIELD(tool_brakeBall_openLevel);
        PEMTO_FIELD(tool_brakeBall_payGold); PEMTO_FIELD(launchRotationSPL); PEMTO_FIELD(tablePlane_Pos_Z);
        PEMTO_FIELD(ball_R); PEMTO_FIELD(pmt_moveRange); PEMTO_FIELD(ball_SkinId); PEMTO_FIELD(hit_minRelativeSpeed);
        PEMTO_FIELD(hit_maxRelativeSpeed_X); PEMTO_FIELD(shakeLowTime); PEMTO_FIELD(shakeMiddleTime);
        PEMTO_FIELD(shakeHighTime); PEMTO_FIELD(table_SkinId);
        PEMTO_FIELD(picture_SkinId);
        Read(r, "superball__SkinId", s.superball_SkinId);  // the settings column of the default super ball PEMTO_FIELD(table_compound_moveTime);
        PEMTO_FIELD(ball_compound_flySpeed); PEMTO_FIELD(ball_compound_downSpeed); PEMTO_FIELD(ball_compound_flyTime);
        PEMTO_FIELD(Enlargetable); PEMTO_FIELD(Reducetable);
#undef PEMTO_FIELD
        if (!any) settingConfig = s;
        any = true;
    });
    return ok && any;
}

bool ConfigMgr::LoadBallPoint(std::string_view text) {
    dicBallPoint.clear();
    ballPointOrder.clear();
    return ReadTable("BallPointConfig", text, [&](const json& r) {
        BallPointConfig c;
        ReadId(r, c.id);
        Read(r, "point", c.point);
        Read(r, "skinId", c.skinId);
        Read(r, "score", c.score);
        Read(r, "weight", c.weight);
        Insert("BallPointConfig", dicBallPoint, &ballPointOrder, c);
    });
}

bool ConfigMgr::LoadBallScale(std::string_view text) {
    dicBallScale.clear();
    return ReadTable("BallScaleConfig", text, [&](const json& r) {
        BallScaleConfig c;
        ReadId(r, c.id);
        Read(r, "scale", c.scale);
        Insert("BallScaleConfig", dicBallScale, nullptr, c);
    });
}

bool ConfigMgr::LoadContinueHit(std::string_view text) {
    dicContinueHit.clear();
    continueHitOrder.clear();
    return ReadTable("ContinueHitConfig", text, [&](const json& r) {
        ContinueHitConfig c;
        ReadId(r, c.id);
        Read(r, "mul", c.mul);
        Read(r, "des", c.des);
        Read(r, "audioId", c.audioId);
        Insert("ContinueHitConfig", dicContinueHit, &continueHitOrder, c);
    });
}

bool ConfigMgr::LoadRestartRefreshPoint(std::string_view text) {
    dicRestartRefreshPoint.clear();
    restartRefreshPointOrder.clear();
    return ReadTable("RestartRefreshPointConfig", text, [&](const json& r) {
        RestartRefreshPointConfig c;
        ReadId(r, c.id);
        Read(r, "pointArray", c.pointArray);
        Read(r, "weight", c.weight);
        Read(r, "posArray", c.posArray);
        Read(r, "ResPointIds", c.ResPointIds);
        Insert("RestartRefreshPointConfig", dicRestartRefreshPoint, &restartRefreshPointOrder, c);
    });
}

bool ConfigMgr::LoadTableLengtht(std::string_view text) {
    dicTableLengtht.clear();
    return ReadTable("TableLengthtConfig", text, [&](const json& r) {
        TableLengthtConfig c;
        ReadId(r, c.id);
        Read(r, "posZ", c.posZ);
        Read(r, "scaleZ", c.scaleZ);
        Insert("TableLengthtConfig", dicTableLengtht, nullptr, c);
    });
}

bool ConfigMgr::LoadIap(std::string_view text) {
    dicIap.clear();
    return ReadTable("IapConfig", text, [&](const json& r) {
        IapConfig c;
        ReadId(r, c.id);
        Read(r, "productType", c.productType);
        Read(r, "productID", c.productID);
        Read(r, "productParam", c.productParam);
        Insert("IapConfig", dicIap, nullptr, c);
    });
}

bool ConfigMgr::LoadSkin(std::string_view text) {
    dicSkin.clear();
    skinOrder.clear();
    return ReadTable("SkinConfig", text, [&](const json& r) {
        SkinConfig c;
        ReadId(r, c.id);
        Read(r, "posId", c.posId);
        Read(r, "skinType", c.skinType);
        Read(r, "objType", c.objType);
        Read(r, "icon", c.icon);
        Read(r, "isLock", c.isLock);
        Read(r, "unlockType", c.unlockType);
        Read(r, "lockParam", c.lockParam);
        Insert("SkinConfig", dicSkin, &skinOrder, c);
    });
}

bool ConfigMgr::LoadItem(std::string_view text) {
    dicItem.clear();
    return ReadTable("ItemConfig", text, [&](const json& r) {
        ItemConfig c;
        ReadId(r, c.id);
        Read(r, "type", c.type);
        Read(r, "sub", c.sub);
        Read(r, "name", c.name);
        Read(r, "icon", c.icon);
        Insert("ItemConfig", dicItem, nullptr, c);
    });
}

bool ConfigMgr::LoadFolder(const std::string& dir) {
    auto text = [&](const char* name, std::string& out) {
        std::ifstream in(dir + "/" + name);
        if (!in) {
            engine::Log::Error(std::string("pemto table file missing: ") + name);
            return false;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        out = ss.str();
        return true;
    };
    bool ok = true;
    std::string t;
    if (text("SettingConfig.json", t)) ok &= LoadSetting(t); else ok = false;
    if (text("BallPointConfig.json", t)) ok &= LoadBallPoint(t); else ok = false;
    if (text("BallScaleConfig.json", t)) ok &= LoadBallScale(t); else ok = false;
    if (text("ContinueHitConfig.json", t)) ok &= LoadContinueHit(t); else ok = false;
    if (text("RestartRefreshPointConfig.json", t)) ok &= LoadRestartRefreshPoint(t); else ok = false;
    if (text("TableLengthtConfig.json", t)) ok &= LoadTableLengtht(t); else ok = false;
    if (text("IapConfig.json", t)) ok &= LoadIap(t); else ok = false;
    if (text("SkinConfig.json", t)) ok &= LoadSkin(t); else ok = false;
    if (std::ifstream(dir + "/ItemConfig.json") && text("ItemConfig.json", t)) ok &= LoadItem(t);
    return ok;
}

const BallPointConfig* ConfigMgr::BallPoint(int id) const {
    auto it = dicBallPoint.find(id);
    return it == dicBallPoint.end() ? nullptr : &it->second;
}

std::string GameVersionConst::GetGameVersionName(GameVersion version) {
    return version == GameVersion::Cartoon ? "MainPlay_Cartoon" : "MainPlay_TableBall";
}

std::vector<int> GameCollectionConst::GetIntListByStr(std::string_view text) {
    std::vector<int> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(nelt3D_pemto_split, start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view part = text.substr(start, end - start);
        int v = 0;
        auto res = std::from_chars(part.data(), part.data() + part.size(), v);
        if (!part.empty() && res.ec == std::errc() && res.ptr == part.data() + part.size()) out.push_back(v);
        start = end + 1;
    }
    return out;
}

}  // namespace Proj_pemto
