#pragma once
// UIUtils: the standard view animations and the list refresh of cells.
//
//   UIUtils::RefreshList<ShopItem, ShopRow>(items_, rows,
//       [](ShopItem& item, const ShopRow& row) { item.Show(row); },
//       [this](const ShopRow& row) { items_.push_back(NewItem(row)); });
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "framework/ui/EUIAnim.h"
#include "framework/ui/UIObject.h"

namespace GameFrame {

class UIUtils {
public:
    UIUtils() = delete;

    // Starts the tweens of `anim` on target, then waits `seconds` of game time.
    static engine::Routine ObjectAnim(engine::Ref<engine::GameObject> target, EUIAnim anim, float seconds);

    // Refreshes and activates the cells that have a record, deactivates the rest, then calls
    // `create` for every record beyond the cells. Cells are never added, removed or reordered.
    template <class T, class U>
        requires std::derived_from<T, UIObject>
    static void RefreshList(const std::vector<std::shared_ptr<T>>& items, const std::vector<U>& data,
                            const std::function<void(T&, const U&)>& refresh,
                            const std::function<void(const U&)>& create) {
        const size_t itemCount = items.size();
        for (size_t i = 0; i < items.size(); ++i) {
            T* item = items[i].get();
            if (!item) continue;
            if (i < data.size()) {
                if (refresh) refresh(*item, data[i]);
                if (item->viewObject) item->viewObject->SetActive(true);
            } else if (item->viewObject) {
                item->viewObject->SetActive(false);
            }
        }
        if (itemCount >= data.size()) return;
        for (size_t i = itemCount; i < data.size(); ++i) {
            if (create) create(data[i]);
        }
    }
};

}  // namespace GameFrame
