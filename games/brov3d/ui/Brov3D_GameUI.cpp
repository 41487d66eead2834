/*
 * Builds and serves the playing screen: layer nodes and tiles for the board, counters on the prop
 * buttons, stars, combo effects and the highlights of the tutorial. InitializeComponent looks up
 * the view's nodes once, and the later methods work on those refs, testing them because a view may
 * lack some. CreateMapBlockItem gets its parent from GetLayerTransform and records the tile in the
 * list that EndNewUserGuide walks afterwards. Taps pass a rate limit in ItemClick and leave as a
 * message, so the game logic stays outside.
 */
#include "games/brov3d/ui/Brov3D_GameUI.h"

#include <algorithm>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Text.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/UIModule.h"
#include "games/brov3d/board/Block.h"
#include "games/brov3d/board/BlockItemPoolMgr.h"
#include "games/brov3d/board/GameSettingMgr.h"
#include "games/brov3d/board/GlobalEventType.h"
#include "games/brov3d/board/PropsMgr.h"
#include "games/brov3d/ui/BlockItem.h"

namespace Proj_Brov3D {

using GameFrame::CLog;

Brov3D_GameUI::Brov3D_GameUI() {
    UINode = GameFrame::EUINode::UIMain;
}

std::shared_ptr<Brov3D_GameUI> Brov3D_GameUI::Find() {
    auto ui = GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (!ui) return nullptr;
    auto window = ui->GetUI<Brov3D_GameUI>();
    // A window whose view is not bound yet cannot host a board.
    if (window && !window->viewObject) return nullptr;
    return window;
}

void Brov3D_GameUI::InitializeComponent() {
    if (auto go = Get("Node_Container")) {
        container_ = go->transform();
        // The rest position is kept so that an offset is measured from it and not from the current
        // place; setting the same offset twice moves the board once.
        containerRest_ = container_->localPosition();
    }
    if (auto go = Get("BottomParent")) bottomParent_ = go->transform();
    blocker_ = Get("Img_AllBtnDisable");
    template_ = Get("BlockItemTemplate");
    // The template stays hidden and serves only for copying; CreateMapBlockItem switches each copy
    // on.
    if (template_) template_->SetActive(false);
    if (auto go = Get("Node_Eliminate")) eliminateNode_ = go->transform();
    if (auto go = Get("Node_Combo")) comboNode_ = go->transform();
    starBar_ = Get<engine::UI::Image>("Img_StarBar");
    if (blocker_) blocker_->SetActive(false);
    if (auto frame = Get("Img_GuideFrame")) frame->SetActive(false);
    RefreshViewPlayerData(GameProps::None);
}

engine::Ref<engine::Transform> Brov3D_GameUI::GetLayerTransform(int layer) {
    // A cached layer whose node has been destroyed tests as false and is built again below.
    if (auto it = layers_.find(layer); it != layers_.end() && it->second) return it->second;
    // Layers count from 1. For a smaller number, or without a container, the empty result makes
    // CreateMapBlockItem log an error and return nothing.
    if (!container_ || layer < 1) return {};
    // Lower layers first, so that child order always equals layer order.
    for (int n = 1; n <= layer; ++n) {
        if (auto it = layers_.find(n); it != layers_.end() && it->second) continue;
        auto go = engine::GameObject::CreateUI("layer" + std::to_string(n), container_);
        // Asking for layer 3 on an empty board makes layer1, layer2 and layer3 at child positions
        // 0, 1 and 2, so higher layers are drawn over lower ones.
        go->transform()->SetSiblingIndex(n - 1);
        go->transform()->SetLocalPosition(engine::Vector3::zero());
        go->transform()->SetLocalScale(engine::Vector3::one());
        layers_[n] = go->transform();
    }
    return layers_[layer];
}

void Brov3D_GameUI::SetContainnerParentOffset(const engine::Vector3& offset) {
    if (container_) container_->SetLocalPosition(containerRest_ + offset);
}

void Brov3D_GameUI::SetLevelMapAdapter(float scale) {
    if (container_) container_->SetLocalScale(engine::Vector3(scale, scale, 1));
}

std::pair<int, int> Brov3D_GameUI::GetMapRect() const {
    auto rect = container_ ? container_.As<engine::RectTransform>() : engine::Ref<engine::RectTransform>();
    // Grid size used when the container is missing or has no rectangle to measure.
    if (!rect) return {8, 9};
    auto& s = GameSettingMgr::I();
    // The cast drops the fraction, so only whole cells count: a width of 700 with cells of 80
    // gives 8, not 8.75.
    return {static_cast<int>(rect->rect().width / s.BlockL()),
            static_cast<int>(rect->rect().height / s.BlockW())};
}

engine::Ref<BlockItem> Brov3D_GameUI::CreateMapBlockItem(int layer) {
    auto layerNode = GetLayerTransform(layer);
    if (!layerNode || !template_) {
        CLog::Error("创建关卡时关卡UI未创建");
        return {};
    }
    // Each tile sits at zero inside a node of its own, and the Block is told of that node. By the
    // time BlockItem is added and bound, the tile already has its Block and its parent.
    auto node = engine::GameObject::CreateUI("Node_Block", layerNode);
    node->transform()->SetLocalPosition(engine::Vector3::zero());
    node->transform()->SetLocalScale(engine::Vector3::one());
    auto tile = engine::GameObject::Instantiate(template_, node->transform(), false);
    tile->SetName("BlockItem");
    tile->SetActive(true);
    tile->transform()->SetLocalPosition(engine::Vector3::zero());
    tile->transform()->SetLocalScale(engine::Vector3::one());
    auto block = tile->AddComponent<Block>();
    block->mNode_Parent = node->transform();
    auto item = tile->AddComponent<BlockItem>();
    item->Bind(this);
    tiles.push_back(item);
    return item;
}

void Brov3D_GameUI::ItemClick(const engine::Ref<BlockItem>& tile) {
    if (!tile) return;
    // The limit is shared by all tiles and uses unscaled time, so it also works while the game's
    // time scale is zero. A refused tap does not restart the wait: with a rate of 0.2, taps at
    // 1.00, 1.10 and 1.21 pass, fail and pass. The very low starting value of lastClick_ lets the
    // first tap through.
    double now = engine::Time::unscaledTime();
    if (now - lastClick_ < GameSettingMgr::I().ClickRate()) return;
    lastClick_ = now;
    GameFrame::MsgDispatcher::SendMessage(GlobalEventType::GameUIAndLogic::ClickBlock, {tile->GetBlock()});
}

// Tray slots run to the right from zero; at the default padding of 90, slot 3 lies at x = 270.
engine::Vector3 Brov3D_GameUI::GetBlockItemUIPos(int index) const {
    return engine::Vector3(static_cast<float>(index) * BoxPaddingX, 0, 0);
}

void Brov3D_GameUI::DisableAllBtn(bool disable) {
    if (blocker_) blocker_->SetActive(disable);
}

bool Brov3D_GameUI::IsAllBtnDisabled() const {
    return blocker_ && blocker_->activeSelf();
}

void Brov3D_GameUI::Refresh() {
    RefreshViewPlayerData(GameProps::None);
}

// GameProps::None means every button, and any other value limits the work to its own. A count of
// -1 shows the lock, 0 the add sign and a positive number the count, so just one of the three is
// seen.
void Brov3D_GameUI::RefreshViewPlayerData(GameProps prop) {
    static const std::pair<GameProps, const char*> buttons[] = {{GameProps::UnDo, "Btn_UnDo"},
                                                                {GameProps::Answer, "Btn_Answer"},
                                                                {GameProps::Refresh, "Btn_Refresh"}};
    for (const auto& [kind, name] : buttons) {
        if (prop != GameProps::None && prop != kind) continue;
        auto button = Get(name);
        if (!button) continue;
        int count = PropsMgr::I().GetPropNum(kind);
        auto t = button->transform();
        if (auto lock = t->Find("Img_Lock")) lock->gameObject()->SetActive(count == -1);
        if (auto add = t->Find("Img_Add")) add->gameObject()->SetActive(count == 0);
        if (auto text = t->Find("Txt_Count")) {
            text->gameObject()->SetActive(count > 0);
            if (auto label = text->gameObject()->GetComponent<engine::UI::Text>())
                label->SetText(std::to_string(count));
        }
    }
}

void Brov3D_GameUI::PlayPropEffect(GameProps prop) {
    propEffectsPlayed.push_back(static_cast<int>(prop));
}

void Brov3D_GameUI::PlayAddCoinAnimation(const engine::Vector3&) {}

void Brov3D_GameUI::DoCombo(int comboNum) {
    lastCombo = comboNum;
    // Without a combo node the effect hangs on the window's root.
    auto parent =
        comboNode_ ? comboNode_ : (viewObject ? viewObject->transform() : engine::Ref<engine::Transform>());
    auto effect = BlockItemPoolMgr::I().SpawnCombo(parent, engine::Vector3::zero());
    if (!effect) return;
    if (auto text = effect->GetComponentInChildren<engine::UI::Text>(true))
        text->SetText("x" + std::to_string(comboNum));
}

void Brov3D_GameUI::SetLevelStarProgress(float progress) {
    starProgress = progress;
    if (starBar_) starBar_->SetFillAmount(progress);
}

void Brov3D_GameUI::ResetLevelStarProgress(float progress, int count) {
    SetLevelStarProgress(progress);
    SetStarCount(count);
}

void Brov3D_GameUI::SetStarCount(int count) {
    starCount = count;
    // Stars up to the count are lit and the rest switched off: 2 lights the first two. Zero or
    // less lights none, and more than 3 lights all three.
    for (int i = 1; i <= 3; ++i) {
        if (auto star = Get("Img_Star" + std::to_string(i))) star->SetActive(i <= count);
    }
}

void Brov3D_GameUI::StartNewUserGuide(const std::vector<engine::Ref<engine::GameObject>>& blocks) {
    auto frame = Get("Img_GuideFrame");
    for (const auto& go : blocks) {
        if (!go) continue;
        auto block = go->GetComponent<Block>();
        if (!block) continue;
        // This flag is how EndNewUserGuide finds the blocks again among the tiles, since no list
        // of them is kept here.
        block->IsGuide = true;
        block->AddGuideCanvasAndLayer();
        if (frame) {
            auto copy = engine::GameObject::Instantiate(frame, go->transform(), false);
            copy->SetActive(true);
            copy->transform()->SetLocalPosition(engine::Vector3::zero());
            guideFrames_.push_back(copy);
        }
    }
}

void Brov3D_GameUI::EndNewUserGuide() {
    for (auto& item : tiles) {
        if (!item) continue;
        if (auto block = item->GetBlock(); block && block->IsGuide) {
            block->IsGuide = false;
            block->RemoveCanvas();
        }
    }
    // The frames are children of the blocks, so one may already have gone with its tile; such refs
    // are skipped.
    for (auto& frame : guideFrames_) {
        if (frame) engine::Object::Destroy(frame);
    }
    guideFrames_.clear();
}

// Also stores the button for AddCanvasAndSetLayer, which works on that stored list and so has to
// be called after this. The result holds one ref even when no button was found, an empty one,
// while the stored list is then empty.
std::vector<engine::Ref<engine::GameObject>> Brov3D_GameUI::GetPropGuideObj(GameProps prop) {
    guideObjs_.clear();
    const char* name = prop == GameProps::UnDo      ? "Btn_UnDo"
                       : prop == GameProps::Answer  ? "Btn_Answer"
                       : prop == GameProps::Refresh ? "Btn_Refresh"
                                                    : nullptr;
    engine::Ref<engine::GameObject> button = name ? Get(name) : engine::Ref<engine::GameObject>();
    if (button) guideObjs_.push_back(button);
    return {button};
}

void Brov3D_GameUI::AddCanvasAndSetLayer(int add) {
    if (guideObjs_.empty()) {
        CLog::Log("去除指引物体canvas时为空:=>AddCanvasAndSetLayer");
        return;
    }
    for (size_t i = 0; i < guideObjs_.size(); ++i) {
        auto go = guideObjs_[i];
        if (!go) continue;
        if (add == 1) {
            auto canvas = go->GetOrAddComponent<engine::UI::Canvas>();
            // A nested canvas ignores its own sorting layer and order unless it overrides its
            // parent's.
            canvas->overrideSorting = true;
            canvas->SetSortingLayerName("UIAlert");
            canvas->sortingOrder = 20 * static_cast<int>(i);
            // Elements under a nested canvas get no clicks from the parent's raycaster, so a
            // button needs one of its own.
            if (go->GetComponent<engine::UI::Button>()) go->GetOrAddComponent<engine::UI::GraphicRaycaster>();
        } else {
            // The raycaster depends on the canvas and must go first. Immediate destruction makes
            // sure it is gone before the canvas is removed.
            if (auto raycaster = go->GetComponent<engine::UI::GraphicRaycaster>())
                engine::Object::DestroyImmediate(raycaster);
            if (auto canvas = go->GetComponent<engine::UI::Canvas>())
                engine::Object::DestroyImmediate(canvas);
        }
    }
}

}  // namespace Proj_Brov3D
