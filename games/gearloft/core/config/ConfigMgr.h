#pragma once
// ConfigMgr: every configuration table of Gearloft, loaded once per process from the bundle
// "data/config", with the sales channel's copies applied and the derived lookups built.
//
//   ConfigMgr::Instance().SetConfigABRes(bundle);
//   ConfigMgr::Instance().Initialize();      // all tables, once
//   ConfigMgr::Instance().InitProcedure();   // channel copies, then the lookups
//   auto car = ConfigMgr::Instance().dicCarType[101];
#include <tsl/ordered_map.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/resources/assets/ResourcesInfo.h"
#include "games/gearloft/core/config/ConfigRows.h"
#include "games/gearloft/core/config/ConfigTable.h"

namespace Proj_Gearloft {

class ConfigMgr {
public:
    // Out of line: making and dropping two hundred tables is code of its own (ConfigMgrTables.cpp).
    ConfigMgr();
    ~ConfigMgr();
    static ConfigMgr& Instance();
    // Forgets every table (a fresh process).
    static void ResetForTests();

    static constexpr const char* versionKey = "versionKey";

    bool IsInitialize = false;

#define GEARLOFT_DECLARE_B(Base, B, C, suffix, baseSuffix, Key) ConfigTable<Key, B> dicB##suffix;
#define GEARLOFT_DECLARE_C(Base, B, C, suffix, baseSuffix, Key) ConfigTable<Key, C> dicC##suffix;
#define GEARLOFT_DECLARE_BASE(Row, suffix, Key) ConfigTable<Key, Row> dic##suffix;
    GEARLOFT_COPIED_TABLES(GEARLOFT_DECLARE_B)
    GEARLOFT_COPIED_TABLES(GEARLOFT_DECLARE_C)
    GEARLOFT_BASE_TABLES(GEARLOFT_DECLARE_BASE)
#undef GEARLOFT_DECLARE_B
#undef GEARLOFT_DECLARE_C
#undef GEARLOFT_DECLARE_BASE

    std::shared_ptr<BSettingConfig> bSettingConfig;
    std::shared_ptr<CSettingConfig> cSettingConfig;
    std::shared_ptr<SettingConfig> settingConfig;

    // Derived lookups, rebuilt by InitReadConfig.
    tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, std::shared_ptr<CarTypeConfig>>> carTypeDic;
    tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, std::shared_ptr<RewardConfig>>> rewardDic;
    tsl::ordered_map<int32_t, std::string> bigNumber;
    tsl::ordered_map<std::string, int32_t> uiNodeMapping;
    tsl::ordered_map<int32_t, std::shared_ptr<UIMonitorConfigConfig>> UIMonitorDic;
    tsl::ordered_map<std::string, tsl::ordered_map<std::string, std::shared_ptr<ModuleOpenConfig>>> customModuleOpenDic;
    tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, int32_t>> speedUpDic;
    tsl::ordered_map<int32_t, int32_t> uiNode_moduleIdMapping;
    tsl::ordered_map<std::string, tsl::ordered_map<int32_t, std::shared_ptr<ChannelConfig>>> productId_ChannelId_Dic;
    std::vector<std::shared_ptr<ItemsConfig>> giftDic;
    tsl::ordered_map<int32_t, std::shared_ptr<RebuildConfig>> normalMap;
    tsl::ordered_map<int32_t, std::shared_ptr<RebuildConfig>> legendMap;
    tsl::ordered_map<int32_t, tsl::ordered_map<int32_t, std::shared_ptr<CarTypeMappingConfig>>>
        versionId_carTypeMappingConfigDic;

    int32_t versionId = -1;

    // Ignored once the tables are loaded.
    void SetConfigABRes(std::shared_ptr<GameFrame::ResourcesInfo> resourcesInfo);
    void Initialize();
    void InitProcedure();
    void GetAfterVersionId();
    void InitReadConfig();
    void customRead() {}

    // Replaces the base table by the copy's rows (the copy holds the base's row type).
    template <class Key, class Base, class Copy>
    static void AChangeBInitDic(ConfigTable<Key, Base>& baseDic, const ConfigTable<Key, Copy>& copyDic) {
        static_assert(std::is_base_of_v<Base, Copy>, "a channel copy is its base row under another table name");
        baseDic.clear();
        for (const auto& [key, row] : copyDic) {
            if (!row || baseDic.find(key) != baseDic.end()) continue;
            baseDic.emplace(key, std::make_shared<Base>(static_cast<const Base&>(*row)));
        }
    }
    // Copies every field of the copy row into the base row, which stays the object everybody holds.
    template <class Base, class Copy>
    static void ABCSettingInit(const std::shared_ptr<Base>& baseRow, const std::shared_ptr<Copy>& copyRow) {
        static_assert(std::is_base_of_v<Base, Copy>, "a channel copy is its base row under another table name");
        if (!baseRow || !copyRow) return;
        static_cast<Base&>(*baseRow) = static_cast<const Base&>(*copyRow);
    }

    // The multiplier of a quality: its table rate, written per ten thousand (10000 = x1), or
    // `missing` when the table has no row for it.
    double QualityMultiple(int32_t qualityId, double missing) const;

    // The channel chosen by the last InitProcedure.
    int32_t Channel() const { return channel_; }

private:
    // The table reads, each in a source file of its own (ConfigMgrRead*.cpp): every table's row
    // type is instantiated there, and one file for all of them took the memory of four.
    void ReadChannelBTablesFirst();
    void ReadChannelBTablesSecond();
    void ReadChannelCTablesFirst();
    void ReadChannelCTablesSecond();
    void ReadBaseTablesFirst();
    void ReadBaseTablesSecond();
    // Applies the copies of one channel (1: B, 2: C).
    void ApplyChannel(int32_t channel);

    int32_t channel_ = 0;
};

}  // namespace Proj_Gearloft
