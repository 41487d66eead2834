#pragma once
// ResCtr: a block-skin material cache. Nothing in the game fills it yet; SetNowSkin picks one
// skin type's materials.
#include <map>

#include "engine/core/Ref.h"
#include "engine/ui/Material.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

class ResCtr : public GameFrame::ControlBase<ResCtr>, public GameFrame::IControl {
public:
    using MaterialTable = std::map<int, engine::Ref<engine::Material>>;

    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

    // An unknown skin type leaves the skin in use empty.
    void SetNowSkin(int skipType) {
        auto it = blockSkins.find(skipType);
        nowSkin = it == blockSkins.end() ? MaterialTable{} : it->second;
    }
    void LoadGameRes() {}

    std::map<int, MaterialTable> blockSkins;
    MaterialTable nowSkin;
    bool LoadComplete = false;

private:
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
