/*
 * Builds the tutorial's step list by joining saved states with the guide table, and writes the
 * states back. OnInit loads the saved steps and drops those it cannot place; InitData then adds a
 * step for each remaining row, binds the rows, groups the steps and evens out the states within a
 * group. The steps are shared pointers, so a state changed through dicGuides, dicGuideList or a
 * guide action is the same state that OnSave writes.
 */
#include "games/gearloft/meta/guide/GuideData.h"

#include "framework/kernel/data/DataManagerHelper.h"
#include "framework/kernel/numbers/BigNumExtension.h"
#include "framework/resources/json/Json.h"
#include "games/gearloft/core/config/ConfigMgr.h"

namespace Proj_Gearloft {

void GuideData::SetData(const std::shared_ptr<GuideConfig>& row) {
    config = row;
    if (!row) return;
    SID = row->id;
    eGuide = static_cast<EGuide>(row->eGuideType);
    guideOpen = static_cast<EGuideOpen>(row->openType);
    overArgs1 = row->overArgs1;
    // OverType() reads config, so the row has to be stored before this line. Steps that do not end
    // on gold get 0.
    needMoney = OverType() == static_cast<int32_t>(EGuideOver::GainMoney)
                    ? GameFrame::BigNumExtension::GetPowByString(overArgs1, true)
                    : engine::BigInteger(0);
}

void GuideManager::OnInit() {
    dicGuides.clear();
    dicGuideList.clear();
    // A file that does not parse is kept aside and the guide starts over; a damaged one gives
    // the steps it still holds.
    const GuideJsonData saved = LoadLocalRecord<GuideJsonData>();
    const auto& table = ConfigMgr::Instance().dicGuide;
    std::vector<int64_t> dropped;
    for (const GuideData& step : saved.datas) {
        // Steps whose row left the table, and repeated ones, cannot be placed.
        if (table.find(step.SID) == table.end() || dicGuides.find(step.SID) != dicGuides.end()) {
            // The first entry of an id wins. Saved ids 3, 3, 9 with no row 9 keep the first 3 and
            // report 3 and 9 as dropped.
            dropped.push_back(step.SID);
            continue;
        }
        dicGuides.emplace(step.SID, std::make_shared<GuideData>(step));
    }
    GameFrame::DataManagerHelper::MarkDroppedEntries(DataKey(), "guide steps", dropped);
    InitData();
}

void GuideManager::InitData() {
    const ConfigMgr& config = ConfigMgr::Instance();
    guideContextInterval = config.settingConfig ? config.settingConfig->GuideContextInterval : 0;
    for (const auto& [id, row] : config.dicGuide) {
        if (!row) continue;
        auto it = dicGuides.find(row->id);
        std::shared_ptr<GuideData> step;
        if (it == dicGuides.end()) {
            step = std::make_shared<GuideData>();
            step->SID = row->id;
            dicGuides.emplace(row->id, step);
        } else {
            step = it->second;
        }
        // What a running step had on screen is not saved, so it goes back to Active and can be
        // played again.
        if (step->state == EGuideState::Runing) step->state = EGuideState::Active;
        step->SetData(row);
    }
    dicGuideList.clear();
    for (const auto& [sid, step] : dicGuides) dicGuideList[step->GuideList()].push_back(step);
    // A finished focus step finishes its group; an unfinished one starts the group over.
    for (auto& [group, steps] : dicGuideList) {
        std::shared_ptr<GuideData> focus;
        for (const auto& step : steps) {
            if (step->IsFoucs()) {
                focus = step;
                break;
            }
        }
        if (!focus) continue;
        // The first focus step decides for the whole group. States Over, Active (focus), Lock all
        // become Lock, while Over, Over (focus), Active all become Over. Groups without a focus
        // step keep their saved states.
        const EGuideState all = focus->state == EGuideState::Over ? EGuideState::Over : EGuideState::Lock;
        for (const auto& step : steps) step->state = all;
    }
}

void GuideManager::OnSave() {
    GuideJsonData document;
    for (const auto& [sid, step] : dicGuides) document.datas.push_back(*step);
    SaveLocalData(GameFrame::Json::ToJson(document));
}

// True once the last step of the group is over, provided the group was opened by an event or a
// module. A group whose first step opens on another step's end gets false even when finished.
bool GuideManager::CanCloseGuideUI(const std::shared_ptr<GuideData>& step) const {
    if (!step) return false;
    auto it = dicGuideList.find(step->GuideList());
    if (it == dicGuideList.end() || it->second.empty()) return false;
    const auto& first = it->second.front();
    if (first->guideOpen != EGuideOpen::Event && first->guideOpen != EGuideOpen::ModuleOpen) return false;
    return it->second.back()->state == EGuideState::Over;
}

std::shared_ptr<GuideData> GuideManager::Get(int32_t sid) const {
    auto it = dicGuides.find(sid);
    return it == dicGuides.end() ? nullptr : it->second;
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::GuideData)
REFLECT_DEFINE(::Proj_Gearloft::GuideJsonData)
REFLECT_DEFINE(::Proj_Gearloft::GuideManager)
