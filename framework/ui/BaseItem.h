#pragma once
// BaseItem: a list cell, bound to a copy of a template view placed under a container. Cells
// are shown and hidden by activation (UIUtils::RefreshList); disposing one destroys its view.
//
//   auto cell = std::make_shared<RewardItem>();
//   cell->Instantiate(template_, content_);
//   UIUtils::RefreshList<RewardItem, Reward>(cells_, rewards, ..., ...);
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ViewOutlets.h"
#include "framework/ui/UIObject.h"

namespace GameFrame {

class BaseItem : public UIObject {
public:
    virtual void Refresh() {}
    // Last namespace segment + "/" + class name, from the cell's reflected name.
    virtual std::string UIPath() const;
    // The view is destroyed at the end of the frame.
    void Dispose() override;

    // Binds a copy of `tmpl` placed under `parent` with the template's local placement.
    void Instantiate(const engine::Ref<engine::GameObject>& tmpl, const engine::Ref<engine::Transform>& parent);
    void Instantiate(const engine::Ref<engine::UI::ViewOutlets>& tmpl, const engine::Ref<engine::Transform>& parent);
};

}  // namespace GameFrame
