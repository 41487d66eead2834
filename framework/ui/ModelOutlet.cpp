/*
 * Builds a name-to-node table from the component's list on the first lookup and answers later
 * lookups from it.
 */
#include "framework/ui/ModelOutlet.h"

#include "framework/kernel/log/CLog.h"

namespace GameFrame {

const std::map<std::string, engine::Ref<engine::Transform>>& ModelOutlet::dicOutletInfo() {
    if (built_) return m_dicOutletInfo;
    // Set before the loop, so a build cut short is never retried: wheel, door, wheel, lamp leaves
    // the first wheel and door, and lamp yields an empty reference.
    built_ = true;
    for (const ModelOutletInfo& info : OutletInfos) {
        if (!m_dicOutletInfo.emplace(info.NodeName, info.node).second) {
            CLog::Error("ModelOutlet列表中有重复的名字:" + info.NodeName);
            break;
        }
    }
    return m_dicOutletInfo;
}

engine::Ref<engine::Transform> ModelOutlet::GetNode(const std::string& name) {
    const auto& table = dicOutletInfo();
    auto it = table.find(name);
    return it == table.end() ? engine::Ref<engine::Transform>() : it->second;
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::ModelOutlet)
