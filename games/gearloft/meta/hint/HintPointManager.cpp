/*
 * Looks up a stored hint condition without inserting one: an unknown key yields null and leaves
 * the table unchanged.
 */
#include "games/gearloft/meta/hint/HintPointManager.h"

namespace Proj_Gearloft {

std::shared_ptr<HintPointCondition> HintPointManager::GetPointCondition(const std::string& id) const {
    auto found = hintPointConditions.find(id);
    return found == hintPointConditions.end() ? nullptr : found->second;
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::HintPointManager)
