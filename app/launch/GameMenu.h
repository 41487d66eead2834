#pragma once
// GameMenu: the menu of the scene "SampleScene". It fills the "UICanvas", shows the game
// entries GameCollection::ProcessControl enables, tells the native layer the app has started,
// binds the service buttons to their feature switches and shows the anti-addiction banner.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "sdk/widgets/AntiAddiction.h"
#include "app/launch/CollecitionGameInfo.h"

namespace GameFrame {

class GameMenu : public engine::Behaviour {
public:
    engine::Ref<AntiAddiction> antiAddiction;
    engine::Ref<engine::UI::Button> btnShare;
    engine::Ref<engine::UI::Button> btnFeedBack;
    engine::Ref<engine::UI::Button> btnPivacy;
    engine::Ref<engine::UI::Button> btnUserDeal;
    engine::Ref<engine::UI::Button> btnArticle;
    CollecitionGameInfo DwPuzzle;
    CollecitionGameInfo Proj_pemto;
    CollecitionGameInfo Proj_Brov3D;
    CollecitionGameInfo Proj_Gearloft;
    CollecitionGameInfo DwPuzzleSingle;

    void CloseAddiction();
    void btnShare_Click();

    // The component names and view fields of the menu's components, for the view loader.
    static void RegisterViewBindings();

protected:
    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    void InitGameShow();
    engine::Routine waitSDKInit();
    void SetLang();
};

}  // namespace GameFrame
