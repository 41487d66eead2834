#pragma once
// ChapterState: the view component of one chapter node on the chapter map: its lock and flag
// pictures, name and level range, drawn for the chapter's state. Its parts are the node's
// children of the same names.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "games/brov3d/game/BrovConfigs.h"
#include "games/brov3d/game/GameConstants.h"

namespace Proj_Brov3D {

class ChapterState : public engine::Behaviour {
public:
    void SetData(const ChapterConfig& config, CHAPTERSTATE state);
    void UpdateState();
    // Shows or hides the selection; selecting opens the level window with the chapter row.
    void Select(bool select);
    engine::Ref<engine::Transform> GetConquestPos() const { return chapterProgress; }
    // Finds the parts among the node's children by name (done on first use too).
    void BindParts();

    engine::Ref<engine::GameObject> Img_Select;
    engine::Ref<engine::GameObject> Img_MapLock;
    engine::Ref<engine::GameObject> Img_Flag;
    engine::Ref<engine::GameObject> Img_FlagLock;
    engine::Ref<engine::Transform> chapterProgress;
    engine::Ref<engine::UI::Text> Txt_Name;
    engine::Ref<engine::UI::Text> Txt_Level;
    CHAPTERSTATE mChapterState = CHAPTERSTATE::LOCK;
    ChapterConfig mChapterConfig;
    std::array<engine::Color, 2> nameColors{engine::Color(1, 1, 1, 1),
                                            engine::Color(185 / 255.0f, 184 / 255.0f, 184 / 255.0f, 1)};

    REFLECT(ChapterState, "Proj_Brov3D.ChapterState", void, FIELD(mChapterState))

protected:
    void Awake() override { BindParts(); }

private:
    void TintFlags();
    bool bound_ = false;
};

}  // namespace Proj_Brov3D
