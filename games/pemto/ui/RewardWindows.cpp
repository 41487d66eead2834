/*
 * Runs four windows that give the player something: the reward of a level, the reward for a
 * compound ball, the boosts offered before a round and a tool ball earned by a video. Video
 * callbacks and delayed routines can finish after their window has gone, so they hold it weakly
 * and check again before acting. Flags kept in each window stop a click and a late video from
 * granting the same thing twice. The moment of granting differs: the level reward is paid on
 * closing, the compound reward just before closing, and boosts take gold when chosen but act only
 * when the round starts.
 */
#include "games/pemto/ui/RewardWindows.h"

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "sdk/widgets/SDKExtension.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/pemto/logic/Config.h"
#include "games/pemto/root/ProcessControl.h"
#include "games/pemto/root/Report.h"
#include "games/pemto/root/SkinRules.h"
#include "games/pemto/ui/HomeWindows.h"
#include "games/pemto/ui/MainFunUI.h"
#include "games/pemto/ui/SceneWidgets.h"
#include "games/pemto/ui/UIHelpers.h"
#include "sdk/bridge/SDKToolManager.h"
#include "sdk/services/AdsManager.h"

namespace Proj_pemto::UI::MainMenu {

using engine::Ref;
using GameFrame::UIExtension;

namespace {

const SettingConfig& Settings() { return ConfigMgr::Instance().settingConfig; }

// The module may be absent, so callers test the result before use.
std::shared_ptr<GameFrame::EffectModule> Effects() { return GameFrame::GameFrameEntry::HaveModule<GameFrame::EffectModule>(); }

void ShowInterst() {
    if (auto ads = GameFrame::AdsManager::Instance()) ads->ShowInterst();
}

// The label text of a video button (its first text) with the format of the key.
void SetVideoLabel(const Ref<GameFrame::UIVideoBtn>& button, const std::string& text, int maxLen) {
    if (!button) return;
    auto label = ChildText(button->gameObject());
    if (!label) return;
    label->SetText(text);
    // A positive maxLen only switches the shrinking on; the limit applied is the one inside
    // AdLabelFontSize. The new size is derived from the label's current size, so a second call on
    // the same label with a long text would shrink it again.
    if (maxLen > 0) label->fontSize = RewardUI::AdLabelFontSize(label->fontSize, text);
}

}  // namespace

int RewardUI::AdLabelFontSize(int baseSize, const std::string& label) {
    // Characters, not bytes: the label may be Chinese.
    int chars = 0;
    // In UTF-8 the bytes after the first of a character have the form 10xxxxxx and are skipped.
    // Two Chinese characters of three bytes each thus count as 2, not 6.
    for (unsigned char c : label)
        if ((c & 0xC0) != 0x80) ++chars;
    // Each character over the limit takes 2 off the size: with a base of 30 and three characters
    // too many the result is 24.
    return chars > maxBtnAdTextLen ? baseSize - 2 * (chars - maxBtnAdTextLen) : baseSize;
}

RewardUI::RewardUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

// Nodes are bound by name, so the strings must match the view. The later code tests a field before
// dereferencing it, which lets a view do without some of the nodes.
void RewardUI::InitializeComponent() {
    using namespace engine::UI;
    obj = Get("obj");
    imgMask = Get("imgMask");
    objReward = Get("objReward");
    btnPass = Get<Image>("btnPass");
    btnAd = Get<GameFrame::UIVideoBtn>("btnAd");
    objRewards = Get("objRewards");
    objNelt_Run = Get("objNelt_Run");
    objNelt_Run_Pro = Get<Image>("objNelt_Run_Pro");
    objNelt_Over = Get("objNelt_Over");
    textShow = Get<Text>("textShow");
    objNelt = Get("objNelt");
    btnGoNelt = Get<Button>("btnGoNelt");
    imgSkinModel = Get<Image>("imgSkinModel");
    btnUseSkin = Get<Button>("btnUseSkin");
    top = Get("top");
    imgSkinLight = Get<Image>("imgSkinLight");
    img_gold = Get<Image>("img_gold");
}

void RewardUI::Awake() {
    isClose = false;
    isMul = false;
    PlaySound(1011);
    // Hosted by the update manager, not by the window, so the routine can outlive the window. It
    // reads nothing set further down until it has waited two frame ends.
    if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(EffectRoutine());
    SetVideoLabel(btnAd, LangFormat("RWM.Reward.ADCount", Settings().reward_AD_Mul), maxBtnAdTextLen);
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    // Only marks the reward as multiplied and closes; the payment itself happens in CloseBefore,
    // which reads isMul. A video broken off leaves the window open and the choice unchanged.
    if (btnAd) btnAd->AddVideoPlayCallBack([weak](bool over) {
        auto self = std::dynamic_pointer_cast<RewardUI>(weak.lock());
        if (!self || !over || self->isClose) return;
        self->isMul = true;
        self->CloseUI();
    });
    // Selects the level row whose rewards Refresh rolls, and is compared with the thresholds of
    // the skin guide and the collection.
    passLevelId = GetArg<int>();
    if (btnGoNelt) UIExtension::AddClick(btnGoNelt, [] {
        if (Ball::BallControl::HasInstance()) Ball::BallControl::I().Destroy(GameCollectionConst::nelkGameName);
    });
    if (Process::ProcessControl::I().ABProcess_IsOpenCollection()) GameCollection_Nelt_AreaPro();
    if (btnUseSkin) UIExtension::AddClick(btnUseSkin, [this] { btnUseSkin_Click(); });
    auto& player = Player::PlayerControl::I();
    // Catches up a player who is beyond the guide level without having done the guide: the skin is
    // unlocked with no guide shown. With a condition of 3, level 3 starts the guide below, while
    // level 4 with the guide undone ends up here.
    if (!player.SkinGuideIsCom() && passLevelId > Settings().SkinGuideOpenCondition) {
        player.SetSkinGuideIsCom(true);
        Skin::SkinRules::UnlockGuideSkin();
    }
    // Written at each opening, so the value from an earlier reward window cannot linger. Refresh,
    // EffectRoutine and CloseBefore all depend on it.
    player.SetIsStartSkinGuide(passLevelId == Settings().SkinGuideOpenCondition);
}

void RewardUI::GameCollection_Nelt_AreaPro() {
    // Called ahead of the tests below, so it also runs for players who have not started the
    // collection.
    Player::PlayerControl::I().AddGameCollectionLevel();
    const auto& d = Record();
    if (!d.IsStartGameCollection_Nelk3D ||
        GameFrame::UserDataPrefs::GetString(GameCollectionConst::nelt3D_pemto_EquipUnlockInfo).empty())
        return;
    // An interval below 1 shows no progress rather than dividing by zero.
    const int interval = Settings().Nelt_LevelReward;
    if (interval < 1) return;
    // With an interval of 5, a count of 7 leaves 2 and fills the bar to 0.4; a count of 10 leaves
    // 0 and shows the finished panel with its button instead of a bar.
    const int r = d.GameCollection_Nelk3D_LevelCount % interval;
    if (r != 0) {
        Show(objNelt_Run, true);
        if (objNelt_Run_Pro) objNelt_Run_Pro->SetFillAmount(static_cast<float>(r) / static_cast<float>(interval));
    } else {
        Show(objNelt_Over, true);
        Show(btnGoNelt, true);
    }
}

void RewardUI::Refresh() {
    // On the guide level the skin takes the place of the level's rewards: none are rolled and no
    // cells are built.
    if (Player::PlayerControl::I().IsStartSkinGuide()) {
        ShowSkinGuideView();
        return;
    }
    auto& cfg = ConfigMgr::Instance();
    const LevelConfig* level = cfg.Level(passLevelId);
    // Emptied before the lookup, so an unknown level pays nothing and a repeated refresh does not
    // add to the amounts to be paid.
    rewards.clear();
    if (!level) return;
    for (int rewardId : level->rewardId) {
        const RewardConfig* reward = cfg.Reward(rewardId);
        if (!reward) {
            GameFrame::CLog::Error("Proj_pemto: 奖励表中没有奖励 " + std::to_string(rewardId));
            continue;
        }
        GameFrame::CLog::LogByColor(engine::Color::green(), "奖励id:" + std::to_string(rewardId));
        // Rolled once and kept, so that the amount shown is the amount CloseBefore pays.
        const int count = GameFrame::RandomHelper::Random(reward->countMin, reward->countMax);
        rewards.emplace_back(reward->itemId, count);
        // The reward is already in the list at this point: a view without the cell template shows
        // nothing but still pays.
        if (!objReward || !objRewards) continue;
        auto cell = engine::GameObject::Instantiate(objReward, objRewards->transform());
        cell->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        const ItemConfig* item = cfg.Item(reward->itemId);
        GameFrame::CLog::LogByColor(engine::Color::cyan(), "道具id：" + std::to_string(reward->itemId));
        GameFrame::CLog::LogByColor(engine::Color::green(), "奖励:" + std::string(item ? item->icon : ""));
        // The cell relies on child order: the icon first, the amount second. An item with no row
        // keeps the template's icon, and its amount is still shown.
        if (cell->transform()->childCount() > 1) {
            auto icon = cell->transform()->GetChild(0)->gameObject()->GetComponent<engine::UI::Image>();
            if (item) UIExtension::SetSprite(icon, item->icon, "PublickIcon", true);
            SetText(cell->transform()->GetChild(1)->gameObject()->GetComponent<engine::UI::Text>(), "+" + std::to_string(count));
        }
        cell->SetActive(true);
    }
}

engine::Routine RewardUI::EffectRoutine() {
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForEndOfFrame{};
    // The weak pointer has to be tested first, because isClose is a member and may be read only
    // while the window lives. The same order holds after the later wait.
    if (weak.expired() || isClose) co_return;
    // Stacks the layers behind the window: with a window order of 100 the mask gets 98 and the
    // effect 99, so the effect shows over the mask and under the content.
    const int a = CanvasOrder(viewObject);
    SortOwnCanvas(imgMask, "UIWindow", a - 2);
    if (auto fx = Effects(); fx && obj)
        effect_ui_id = fx->Show(4006, engine::Vector3(0, 10, 0), obj->transform(), engine::SortingLayer::NameToID("UIWindow"), a - 1);
    if (isClose) co_return;
    // The way out without a video is held back for passTime. On the guide level it does not appear
    // at all, which leaves the use-skin button as the way on.
    co_await engine::WaitForSeconds{passTime};
    if (weak.expired() || isClose || Player::PlayerControl::I().IsStartSkinGuide()) co_return;
    Show(btnPass, true);
    if (btnPass) UIExtension::AddClick(btnPass->gameObject(), [this] {
        if (isClose) return;
        isMul = false;
        PlaySound(1002);
        CloseUI();
    });
}

void RewardUI::CloseUI() {
    // The id is cleared after closing, so a second call cannot close an effect twice. CloseSelf
    // then leads on to CloseBefore and the payment.
    if (effect_ui_id != 0)
        if (auto fx = Effects()) fx->Close(effect_ui_id);
    effect_ui_id = 0;
    CloseSelf();
}

// The rewards are paid here, once: every way of closing passes through.
void RewardUI::CloseBefore() {
    BaseUI::CloseBefore();
    if (isClose) return;
    // Set before paying, so neither a second pass nor a late video callback gets through to the
    // payment. It also stops EffectRoutine from showing the pass button on a closing window.
    isClose = true;
    LevelControl::I().AddLevelReward(rewards, isMul ? Settings().reward_AD_Mul : 1);
    // The report is filed under the level before the current one: a LevelId of 6 gives a key
    // ending in 5.
    const std::string level = std::to_string(LevelControl::I().LevelId() - 1);
    if (isMul) {
        ReportManager::ReportEvent(ReportKey::Day0_Levelup_reward3_n + level, 0, false);
    } else {
        ReportManager::ReportEvent(ReportKey::Day0_Levelup_reward1_n + level, 0, false);
        // A player who watched the video for the multiplied reward gets no further advert, and
        // neither does one in the skin guide.
        if (!Player::PlayerControl::I().IsStartSkinGuide()) ShowInterst();
    }
}

void RewardUI::Dispose() {
    // The handle belongs to the update manager, which would go on turning the light after the
    // window is gone.
    if (updateID) GameFrame::UpdateManager::RemoveHandleById(updateID);
    updateID = 0;
    LevelControl::I().ShowToolGuide(true);
    auto& d = Record();
    // Starts the collection once, at the first reward window that closes at or beyond the start
    // level. The flag is set before the start window is opened, so later reward windows do not
    // offer it again.
    if (GameFrame::SDKExtension::IsOpen(GameFrame::SDKOpenFunction::DesignMode) &&
        Process::ProcessControl::I().ABProcess_IsOpenCollection() && passLevelId >= Settings().Nelt_StartGamePoint &&
        !d.IsStartGameCollection_Nelk3D) {
        d.IsStartGameCollection_Nelk3D = true;
        if (auto ui = Windows()) ui->Show<NeltStartUI>();
    }
    BaseUI::Dispose();
}

void RewardUI::ShowSkinGuideView() {
    // Hides the usual ways out and leaves the use-skin button, whose click handler closes the
    // window.
    Show(btnAd, false);
    Show(objNelt, false);
    Show(objReward, false);
    Show(btnPass, false);
    Show(btnGoNelt, false);
    Show(btnUseSkin, true);
    Show(imgSkinModel, true);
    if (imgSkinLight) SortOwnCanvas(imgSkinLight->gameObject(), "UIWindow", 99);
    if (const SkinConfig* skin = ConfigMgr::Instance().Skin(Settings().GuideSkinID))
        UIExtension::SetSprite(imgSkinModel, skin->icon, "PublickIcon", false);
    // The handler captures the image and not the window, so it does not depend on the window's
    // life. At one degree per call, a full turn takes 360 updates.
    Ref<engine::UI::Image> light = imgSkinLight;
    updateID = GameFrame::UpdateManager::AddHandle(GameFrame::UpdateManager::UpdateHandle([light] {
        if (light) light->transform()->Rotate(engine::Vector3(0, 0, 1));
    }));
}

void RewardUI::btnUseSkin_Click() {
    GameFrame::CLog::LogByColor(engine::Color::green(), "点击了使用");
    PlaySound(1002);
    // Cleared here as well as in Dispose, whichever comes first; the zeroed id keeps the handle
    // from being removed twice.
    if (updateID) GameFrame::UpdateManager::RemoveHandleById(updateID);
    updateID = 0;
    // Hidden at once, so that it cannot be pressed again during the one-second flight below.
    Show(btnUseSkin, false);
    if (effect_ui_id != 0)
        if (auto fx = Effects()) fx->Close(effect_ui_id);
    effect_ui_id = 0;
    Show(top, false);
    if (imgSkinLight) imgSkinLight->SetEnabled(false);
    Show(imgMask, false);
    Skin::SkinRules::UnlockGuideSkin();
    auto* launcher = Launcher();
    Ref<engine::GameObject> skinTool = launcher ? launcher->objToolSkin : Ref<engine::GameObject>();
    engine::Vector2 local(0, 0);
    // A skinTool that is set implies a launcher, so the pointer needs no test of its own. If
    // something is lacking, the target stays (0, 0) and the picture still shrinks and closes the
    // window.
    if (skinTool && launcher->tableCamera && viewRect) {
        // Takes the button from the table's world space to the screen and from there into the
        // view's rectangle, so the picture can fly to a button that is not part of the interface.
        const engine::Vector3 screen = launcher->tableCamera->WorldToScreenPoint(skinTool->transform()->position());
        engine::UI::RectTransformUtility::ScreenPointToLocalPointInRectangle(*viewRect, engine::Vector2(screen.x, screen.y), local);
    }
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    auto rect = imgSkinModel ? imgSkinModel->GetComponent<engine::RectTransform>() : Ref<engine::RectTransform>();
    auto openGuide = [skinTool] {
        if (auto ui = Windows(); ui && skinTool) ui->Show<GuideUI>({engine::Box(skinTool), engine::Box(true)});
    };
    // Closing goes through the weak pointer because the window may have been closed while the
    // tween was running.
    auto close = [weak] {
        if (auto self = std::dynamic_pointer_cast<RewardUI>(weak.lock())) self->CloseUI();
    };
    if (rect) {
        // Both tweens take one second; the end of the move opens the guide and the end of the
        // shrink closes the window. With no picture to move, both steps run straight away, so the
        // window cannot stay open with its button hidden.
        engine::Tween::AnchorPos(rect, local, 1.0f).OnComplete(openGuide);
        engine::Tween::Scale(rect, 0.5f, 1.0f).OnComplete(close);
    } else {
        openGuide();
        close();
    }
}

CompoundUI::CompoundUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::ScaleIn;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

void CompoundUI::InitializeComponent() {
    imgCompound = Get<engine::UI::RawImage>("imgCompound");
    textCompound = Get<engine::UI::Text>("textCompound");
    imgRewardIcon = Get<engine::UI::Image>("imgRewardIcon");
    btnGet = Get<GameFrame::UIVideoBtn>("btnGet");
    imgOnceGet = Get<engine::UI::Image>("imgOnceGet");
}

void CompoundUI::Awake() {
    isMultipleReward = false;
    // A limit of 0 leaves the label's font size as the view has it.
    SetVideoLabel(btnGet, LangFormat("RWM.Reward.ADCount", mulCount), 0);
    CompoundBallPointId = GetArg<int>();
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    if (btnGet) btnGet->AddVideoPlayCallBack([weak](bool over) {
        auto self = std::dynamic_pointer_cast<CompoundUI>(weak.lock());
        // A video that ends after the single reward was taken is ignored.
        if (!self || !over || self->paid) return;
        self->isMultipleReward = true;
        self->GetReward();
        self->Close();
    });
    InitCompoundBall();
    // The single reward is followed by an advert; the video path above has none.
    if (imgOnceGet) UIExtension::AddClick(imgOnceGet->gameObject(), [this] {
        if (paid) return;
        PlaySound(1011);
        GetReward();
        ShowInterst();
        Close();
    });
    PlaySound(1009);
    if (auto host = GameFrame::UpdateManager::Instance()) host->StartCoroutine(ShowOnceGet());
}

void CompoundUI::InitCompoundBall() {
    // An unknown ball or reward leaves rewardItemData unfilled. GetReward then pays nothing, yet
    // the buttons still close the window.
    auto& cfg = ConfigMgr::Instance();
    const BallPointConfig* row = cfg.BallPoint(CompoundBallPointId);
    if (!row) return;
    if (imgCompound && UIcameraMono::I) imgCompound->renderTexture = UIcameraMono::I->GetCompoundImg(row->id);
    SetText(textCompound, row->point);
    const RewardConfig* reward = cfg.Reward(row->getRewardId);
    if (!reward) return;
    // The amount is fixed at 1 and the range in the reward row is not used, so a video pays
    // mulCount pieces and the plain way one.
    rewardItemData = Level::RewardItemData(reward->itemId, 1);
    if (const ItemConfig* item = cfg.Item(reward->itemId)) UIExtension::SetSprite(imgRewardIcon, item->icon, "PublickIcon", false);
}

engine::Routine CompoundUI::ShowOnceGet() {
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    // The single reward is held back for three seconds, during which the video is the choice on
    // offer. After the wait nothing appears if the window has gone or has already paid.
    Show(imgOnceGet, false);
    co_await engine::WaitForSeconds{3.0f};
    if (weak.expired() || m_isDispose || paid) co_return;
    Show(imgOnceGet, true);
}

// Pays once; the once-only reward of the ball is remembered only now.
void CompoundUI::GetReward() {
    if (paid || rewardItemData.id == 0) return;
    // Set before the reward is added, so that a nested or later call returns at the test above.
    paid = true;
    LevelControl::I().AddLevelReward({rewardItemData}, isMultipleReward ? mulCount : 1);
    Player::PlayerControl::I().CompoundRewardPaid(CompoundBallPointId);
}

void CompoundUI::Close() { CloseSelf(); }

void CompoundUI::CloseBefore() {
    BaseUI::CloseBefore();
    // Drops the reference, so that a ShowOnceGet resuming while the window fades out has no image
    // left to bring back.
    imgOnceGet.Reset();
}

void CompoundUI::Dispose() {
    // Ends the preview that InitCompoundBall requested. CompoundRewardClosed comes last, after the
    // base teardown, and is called whether or not the reward was paid.
    if (UIcameraMono::I) UIcameraMono::I->CloseCompound();
    BaseUI::Dispose();
    Player::PlayerControl::I().CompoundRewardClosed();
}

OpenPropUI::OpenPropUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::FadeIn;
    CloseAnim = GameFrame::EUIAnim::FadeOut;
}

void OpenPropUI::InitializeComponent() {
    using namespace engine::UI;
    imgMask = Get("imgMask");
    obj = Get("obj");
    btnStart = Get<Button>("btnStart");
    imgNumber = Get<RawImage>("imgNumber");
    imgLeftSelect = Get<Image>("imgLeftSelect");
    btnCoinBuy = Get<Image>("btnCoinBuy");
    imgCoinIcon = Get<Image>("imgCoinIcon");
    btnAdBuy = Get<GameFrame::UIVideoBtn>("btnAdBuy");
    textHint = Get<Text>("textHint");
    btnRCoinBuy = Get<Image>("btnRCoinBuy");
    imgRCoinIcon = Get<Image>("imgRCoinIcon");
    btnRAdBuy = Get<GameFrame::UIVideoBtn>("btnRAdBuy");
    imgRightSelect = Get<Image>("imgRightSelect");
}

void OpenPropUI::Awake() {
    SelfDefine::RefreshCoinIcon(imgCoinIcon);
    SelfDefine::RefreshCoinIcon(imgRCoinIcon);
    if (btnStart) UIExtension::AddClick(btnStart, [this] { btnStart_Click(); });
    isShowLeftSelect = isShowRightSelect = false;
    // A chosen boost is framed.
    for (const auto& image : {imgLeftSelect, imgRightSelect}) {
        if (!image) continue;
        image->type = engine::UI::Image::Type::Sliced;
        UIExtension::SetSprite(image, "btn_frame", "PublickBtn", false);
    }
    RefreshGoldButtons();
    auto& cfg = ConfigMgr::Instance();
    // A number below the first ball (an early player) offers the first ball.
    ballPointId = std::max(Record().MaxTargetBallId - Settings().Item_Restart_target_N, cfg.FirstBallPointId());
    // The same call is made again in btnStart_Click, so the offer and the start work from the same
    // rule.
    const int startTarget = Process::ProcessControl::I().ABProcess_StartTarget(Settings().baseTargetBallId);
    // The number boost is worth selling only if it starts the round higher. With a highest target
    // of 12 and an offset of 4 it offers ball 8: sold when the normal start is 6, not sold when it
    // is 9.
    isNumPropOnSale = ballPointId > startTarget;
    const BallPointConfig* row = cfg.BallPoint(ballPointId);
    if (isNumPropOnSale) {
        SetText(textHint, LangFormat("RWM.OpenPropUI.NumHint", row ? row->point : std::to_string(ballPointId)));
        if (imgNumber && UIcameraMono::I && row) imgNumber->renderTexture = UIcameraMono::I->GetCompoundImg(row->id);
    } else {
        GameFrame::CLog::Log("开局道具：起始目标" + std::to_string(ballPointId) + "不高于" + std::to_string(startTarget) +
                             "，不出售数字道具");
        // Only the number boost is withdrawn; the right-hand one stays on offer.
        Show(imgNumber, false);
        Show(textHint, false);
        Show(btnCoinBuy, false);
        Show(btnAdBuy, false);
    }
    // The main window is lifted to the layer "Top" while the boosts are on offer; btnStart_Click
    // puts it back on "UIWindow", so the two must be changed together.
    if (auto ui = Windows())
        if (auto main = ui->GetUI<MainFunUI>()) main->setLayer(engine::SortingLayer::NameToID("Top"));
}

void OpenPropUI::OpenLater() {
    BaseUI::OpenLater();
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    auto bind = [weak](const Ref<GameFrame::UIVideoBtn>& button, bool left) {
        if (!button) return;
        // The sale is tested when the video ends, not when the button is bound. Choosing a boost a
        // second time merely sets the same flag again.
        button->AddVideoPlayCallBack([weak, left](bool over) {
            auto self = std::dynamic_pointer_cast<OpenPropUI>(weak.lock());
            if (!self || !over || (left && !self->isNumPropOnSale)) return;
            left ? self->ShowLeftSelect() : self->ShowRightSelect();
        });
    };
    bind(btnAdBuy, true);
    bind(btnRAdBuy, false);
    if (btnCoinBuy) UIExtension::AddClick(btnCoinBuy->gameObject(), [this] { BuyWithGold(true); });
    if (btnRCoinBuy) UIExtension::AddClick(btnRCoinBuy->gameObject(), [this] { BuyWithGold(false); });
}

void OpenPropUI::BuyWithGold(bool left) {
    PlaySound(1001);
    // A prop already chosen is not bought twice; a prop not on sale is not bought at all.
    if (left ? isShowLeftSelect || !isNumPropOnSale : isShowRightSelect) return;
    auto& player = Player::PlayerControl::I();
    // The price is paid on choosing, not on starting. With 150 gold the first boost leaves 50, so
    // the second button turns grey and pressing it only shows the toast.
    if (!player.CheckGold(100)) {
        GameFrame::SDKToolManager::ShowToast(LangText(lang_goldNot));
        return;
    }
    player.AddGold(-100);
    left ? ShowLeftSelect() : ShowRightSelect();
    // The other boost's price turns grey once the gold left no longer pays it.
    RefreshGoldButtons();
}

void OpenPropUI::RefreshGoldButtons() {
    // One test serves both sides, so the prices turn grey or regain their colour together.
    const bool poor = !Player::PlayerControl::I().CheckGold(100);
    for (const auto& image : {btnCoinBuy, imgCoinIcon, btnRCoinBuy, imgRCoinIcon}) UIExtension::SetGray(image, poor);
}

// Both ways of paying are hidden along with the choice. The flag is what btnStart_Click reads when
// the round begins.
void OpenPropUI::ShowLeftSelect() {
    Show(imgLeftSelect, true);
    Show(btnCoinBuy, false);
    Show(btnAdBuy, false);
    isShowLeftSelect = true;
}

void OpenPropUI::ShowRightSelect() {
    Show(imgRightSelect, true);
    Show(btnRCoinBuy, false);
    Show(btnRAdBuy, false);
    isShowRightSelect = true;
}

void OpenPropUI::btnStart_Click() {
    // A second press during the fade-out would otherwise restart the round again.
    if (started) return;
    started = true;
    CloseSelf();
    if (auto ui = Windows())
        if (auto main = ui->GetUI<MainFunUI>()) main->setLayer(engine::SortingLayer::NameToID("UIWindow"));
    if (auto* launcher = Launcher()) launcher->isShowPreProp(isShowRightSelect);
    if (isShowLeftSelect && isNumPropOnSale) {
        const int start = Process::ProcessControl::I().ABProcess_StartTarget(Settings().baseTargetBallId);
        // Has to be written before ReStart, which begins the round; its argument says whether the
        // number boost was chosen. For a start of 6 and an offered ball 8 the record gets 8.
        Record().targetBallId = std::max(start, ballPointId);
    }
    if (Ball::BallControl::HasInstance()) Ball::BallControl::I().ReStart(isShowLeftSelect && isNumPropOnSale);
}

void OpenPropUI::Dispose() {
    // Ends the preview requested for the number picture; the call is also made when no number was
    // on sale.
    if (UIcameraMono::I) UIcameraMono::I->CloseCompound();
    BaseUI::Dispose();
}

BallToolUI::BallToolUI() {
    UINode = GameFrame::EUINode::UIWindow;
    OpenAnim = GameFrame::EUIAnim::None;
    CloseAnim = GameFrame::EUIAnim::None;
}

void BallToolUI::InitializeComponent() {
    imgMask = Get("imgMask");
    imgToolIcon = Get<engine::UI::Image>("imgToolIcon");
    btnAdGet = Get<GameFrame::UIVideoBtn>("btnAdGet");
    textBack = Get<engine::UI::Text>("textBack");
}

void BallToolUI::Awake() {
    // The type decides both the icon and the ball handed over later. For a type other than these
    // two the view's own icon stays.
    ballType = GetArg<Ball::BallType>();
    if (ballType == Ball::BallType::ExplodeBall) UIExtension::SetSprite(imgToolIcon, icon_ballType_barke, "PublickIcon", false);
    else if (ballType == Ball::BallType::ColorBall) UIExtension::SetSprite(imgToolIcon, icon_ballType_color, "PublickIcon", false);
    std::weak_ptr<GameFrame::BaseUI> weak = shared_from_this();
    if (btnAdGet) btnAdGet->AddVideoPlayCallBack([weak](bool over) {
        if (auto self = std::dynamic_pointer_cast<BallToolUI>(weak.lock())) self->VideoCallBack(over);
    });
    // Leaves without granting a ball.
    if (textBack) UIExtension::AddClick(textBack->gameObject(), [this] {
        PlaySound(1002);
        CloseSelf();
    });
}

void BallToolUI::VideoCallBack(bool isOver) {
    // A video broken off leaves the window open for another try; given limits the window to one
    // ball even if the callback comes twice.
    if (!isOver || given) return;
    given = true;
    if (auto* launcher = Launcher()) launcher->SetToolBall(ballType);
    CloseSelf();
}

}  // namespace Proj_pemto::UI::MainMenu

// These stand outside the namespace, hence the full names from the global scope.
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::RewardUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::CompoundUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::OpenPropUI)
REFLECT_DEFINE(::Proj_pemto::UI::MainMenu::BallToolUI)
