/*
 * Copies a view's outlet component into a list of plain rows.
 */
#include "framework/kernel/widgets/OutletInfo.h"

namespace GameFrame {

OutletInfo OutletInfo::From(const engine::UI::ViewOutlet& outlet) {
    return OutletInfo{outlet.name, outlet.componentType, outlet.object};
}

std::vector<OutletInfo> OutletInfo::ListOf(const engine::Ref<engine::GameObject>& view) {
    std::vector<OutletInfo> list;
    if (!view) return list;
    auto outlets = view->GetComponent<engine::UI::ViewOutlets>();
    if (!outlets) return list;
    // Rows are not filtered: duplicate names and rows with an empty object reach the caller too.
    for (const auto& row : outlets->rows) list.push_back(From(row));
    return list;
}

}  // namespace GameFrame
