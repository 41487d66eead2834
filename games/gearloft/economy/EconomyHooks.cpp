/*
 * Connects the economy to code that reaches it through callbacks and registries. One function
 * declares the saved models under a game name and registers components for scenes and views; the
 * other assigns lambdas to the hook slots of the core, the real-money items and the debug window.
 * The lambdas capture nothing and fetch their controller when called, so installing them creates
 * no controller by itself.
 */
#include "games/gearloft/economy/EconomyHooks.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/ViewBindings.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "games/gearloft/core/GearloftHooks.h"
#include "games/gearloft/core/art/ColorArtControl.h"
#include "games/gearloft/core/art/LangImgArtControl.h"
#include "games/gearloft/core/effect/Cut.h"
#include "games/gearloft/core/effect/GaussPanelScript.h"
#include "games/gearloft/core/effect/ModleHint.h"
#include "games/gearloft/economy/BoxControl.h"
#include "games/gearloft/economy/OfflineControl.h"
#include "games/gearloft/economy/SellControl.h"
#include "games/gearloft/economy/supply/GoldSupplyManager.h"
#include "games/gearloft/economy/CarTypeControl.h"
#include "games/gearloft/economy/IapController.h"
#include "games/gearloft/economy/Items.h"
#include "games/gearloft/economy/ItemsControl.h"
#include "games/gearloft/economy/ResearchControl.h"
#include "sdk/bridge/DebugWindow.h"

namespace Proj_Gearloft {

void DeclareEconomyModels(const char* game) {
    GameFrame::DataManagerPool::DeclareModel<CarType::CarTypeManager>(game);
    GameFrame::DataManagerPool::DeclareModel<ResearchManager>(game);
    GameFrame::DataManagerPool::DeclareModel<OfflineManager>(game);
    GameFrame::DataManagerPool::DeclareModel<GoldSupplyManager>(game);
    GameFrame::DataManagerPool::DeclareModel<Box::BoxManager>(game);
    GameFrame::DataManagerPool::DeclareModel<SellManager>(game);
    engine::ComponentRegistry::Register<OfflineCurve>("Proj_Gearloft.OfflineCurve");
    // The core's effect components views may carry.
    engine::ComponentRegistry::Register<Cut>("Proj_Gearloft.Cut");
    engine::ComponentRegistry::Register<ModleHint>("Proj_Gearloft.ModleHint");
    // A scene model names the element its hint sits on by its path in the model ("." for the
    // node itself).
    static bool bound = false;
    // Guards only the Canvas binding: the model declarations and component registrations around it
    // run on each call.
    if (!bound) {
        bound = true;
        engine::UI::ViewBindings::RegisterProperty<ModleHint>(
            "Canvas", [](ModleHint& hint, const engine::Json& v, const engine::UI::ViewContext& ctx) {
                // ReadRef receives hint.Canvas as its target, and its result is passed back as the
                // outcome of the binding.
                return ctx.ReadRef(v, hint.Canvas);
            });
    }
    engine::ComponentRegistry::Register<Gauss::GaussPanelScript>("Proj_Gearloft.Gauss.GaussPanelScript");
    engine::ComponentRegistry::Register<ColorArt::UIColorArtText>("Proj_Gearloft.ColorArt.UIColorArtText");
    engine::ComponentRegistry::Register<LangImgArt::UILangImgArt>("Proj_Gearloft.LangImgArt.UILangImgArt");
}

void InstallEconomyHooks() {
    // A real-money item's purchase runs through the game's purchase procedure.
    Items::RealMoneyHooks::buy = [](const std::string& key) { IapController::Instance().Buy(key); };
    GearloftHooks::getItem = [](int32_t itemId) { return ItemsControl::I().GetItem(itemId); };
    // The debug window's item grant ("id;parameter") grants through this game's items.
    GameFrame::DebugWindow::itemGrant = [](int32_t itemId, const std::string& param) {
        // The parameter is handed on as boxed text; nothing is parsed here.
        ItemsControl::I().AddItem(itemId, engine::Box(param));
    };
    GearloftHooks::isResearchOver = [](int32_t researchId) { return ResearchControl::I().IsResearchOver(researchId); };
    GearloftHooks::itemForProduct = [](const std::string& productId) {
        return ItemsControl::I().GetItemConfigByProductId(productId);
    };
    // Lists each car of the collection, not just the owned ones: a locked car comes with quality
    // -1, so the caller must filter. Car 101 at quality 2 and a locked 102 give the pairs (101, 2)
    // and (102, -1). A null state is also reported as -1.
    GearloftHooks::ownedCars = [] {
        std::vector<std::pair<int32_t, int32_t>> cars;
        // Without a dictionary the list comes back empty.
        if (auto* dic = CarTypeControl::I().carTypeDic()) {
            for (const auto& [stallId, stall] : *dic) {
                for (const auto& [id, state] : stall) cars.emplace_back(id, state ? state->qualityId : -1);
            }
        }
        return cars;
    };
}

}  // namespace Proj_Gearloft
