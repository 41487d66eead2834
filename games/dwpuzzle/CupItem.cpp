/*
 * Runs one cup of the board: its water layers, its lift when selected, and its pours into another
 * cup. Layers are stored bottom first in allColorWaters, with their colour ids at the same
 * positions in layerColor_. PreparePushWaterTo reserves layers on both cups; Tick then tilts the
 * source, and RotateCube starts the flow on both sides once the tilt is reached. Source and target
 * count down their own operateNum, layer by layer. Their stop methods refresh the completion state
 * and schedule the level check, while the source eases back to its place.
 */
#include "games/dwpuzzle/CupItem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/cs/Parse.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/core/UpdateManager.h"
#include "framework/kernel/log/CLog.h"
#include "framework/ui/widgets/UIExtension.h"
#include "games/dwpuzzle/ConfigHelper.h"
#include "games/dwpuzzle/ConfigMgr.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/PreLoadControl.h"
#include "games/dwpuzzle/SkinControl.h"
#include "games/dwpuzzle/UtilityHelper.h"

namespace DwPuzzle {

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using GameFrame::CLog;
using GameFrame::MsgDispatcher;

namespace {

// A quaternion and its negative are the same rotation, hence the absolute value. The threshold
// accepts a difference of about 0.16 degrees, which lets the easing in RotateCube and
// ResetRotateCube come to an end.
bool SameRotation(const Quaternion& a, const Quaternion& b) { return std::fabs(Quaternion::Dot(a, b)) > 0.999999f; }

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    t = Clamp01(t);
    return Vector2(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t);
}

float Height(const engine::Ref<engine::RectTransform>& rt) { return rt ? rt->rect().height : 0.0f; }
float Width(const engine::Ref<engine::RectTransform>& rt) { return rt ? rt->rect().width : 0.0f; }

engine::Ref<engine::RectTransform> RectOf(const engine::Ref<engine::UI::Image>& img) {
    return img ? img->rectTransform() : engine::Ref<engine::RectTransform>();
}

}  // namespace

CupItem::CupItem() = default;
CupItem::~CupItem() = default;

engine::Ref<engine::RectTransform> CupItem::Rect() const { return viewRect; }

// One past the colour table, so it can't clash with a real colour: 12 rows give 13. The table must
// be loaded before cups are filled.
int CupItem::NoColorId() const { return static_cast<int>(ConfigMgr::Instance().dicWaterColor.size()) + 1; }

void CupItem::InitializeComponent() {
    colors = Get("colors");
    imgMiddleLine = Get<engine::UI::Image>("imgMiddleLine ");
    imgLeftLine = Get<engine::UI::Image>("imgLeftLine");
    imgRightLine = Get<engine::UI::Image>("imgRightLine");
    imgPushWave = Get<Wave>("imgPushWave");
    imgReceiveWave = Get<Wave>("imgReceiveWave");
    if (auto go = Get("imgInsides")) imgInsides = go->transform().As<engine::RectTransform>();
    imgWater = Get<engine::UI::Image>("imgWater");
    imgCube = Get<engine::UI::Image>("imgCube");
    // Serves as the template for the layers; InstantColorWaterImg clones it and switches the
    // clones on.
    if (imgWater) imgWater->gameObject()->SetActive(false);
}

void CupItem::Awake() {
    // A strong pointer in the click handler would let the cup's own view keep the cup alive.
    std::weak_ptr<CupItem> weak = shared_from_this();
    GameFrame::UIExtension::AddClick(viewObject, [weak] {
        auto self = weak.lock();
        if (self && self->onClick) self->onClick(self);
    });
    MsgDispatcher::AddEventListener(GlobalEventType::RefreshCupSkin,
                                    MsgDispatcher::EventHandler(shared_from_this(), &CupItem::RefreshCupSkin));
    listening_ = true;
}

void CupItem::RefreshCupSkin(const engine::BoxArray*) {
    auto& table = PreLoadControl::I().cupSprites;
    auto it = table.find(SkinControl::I().CurUseCupSkinId());
    // A skin that is not preloaded leaves the present pictures in place.
    if (it == table.end()) return;
    if (imgInsides) {
        if (auto img = imgInsides->gameObject()->GetComponent<engine::UI::Image>()) img->SetSprite(it->second[1]);
    }
    if (viewObject) {
        if (auto root = viewObject->GetComponent<engine::UI::Image>()) root->SetSprite(it->second[0]);
    }
    if (imgCube) imgCube->SetSprite(it->second[0]);
}

void CupItem::SetData(const std::string& colorInfo, int waterNum, int _index) {
    // Sent before cupGap is measured on imgCube further down, so the current skin's sprite is in
    // place by then. The message reaches all listening cups, not this one alone.
    MsgDispatcher::SendMessage(GlobalEventType::RefreshCupSkin);
    initColorInfo = colorInfo;
    // Kept at 1 or more because InitColorWater divides by it.
    cupMaxWaterNum = std::max(1, waterNum);
    ResetCup(true);
    // A cup that is given new data keeps its first registration; a second one would run Tick twice
    // a frame.
    if (updateId_ < 0) {
        updateId_ = GameFrame::UpdateManager::AddHandle(GameFrame::UpdateManager::UpdateHandle(shared_from_this(), &CupItem::Tick));
    }
    index = _index;
    auto& level = LevelControl::I();
    // Measured by one cup and shared through LevelControl; the pair 0, 0 stands for not measured
    // yet.
    if (level.cupGap.first == 0 && level.cupGap.second == 0) level.cupGap = UtilityHelper::GetImgVirEmptyGap(imgCube);
    cupGap = level.cupGap;
    originPos = Vector2(0, 0);
}

void CupItem::ResetCup(bool isResetWater) {
    prepareReveiveW = false;
    animaCom = true;
    // Finished before the flags are cleared, because the completion callbacks of Up and Down write
    // isUp and the position.
    if (tweener) tweener.Complete();
    if (effectId >= 0) {
        EffectDefine::CloseEffect(effectId);
        effectId = -1;
    }
    HideLine();
    waterRot = isLock = isStartReceive = isReceiving = startRotate = resetRotate = false;
    isCom = isUp = isStartPush = isPusing = false;
    operateNum = 0;
    pendingColorId = 0;
    tagetCube.reset();
    curImg = {};
    for (const auto& wave : {imgPushWave, imgReceiveWave}) {
        if (!wave) continue;
        // The waves hold a plain pointer to this cup, which Dispose has to clear again.
        wave->cubeItem = this;
        wave->ResetWave();
    }
    ResetRotateCube(0);
    if (isResetWater) {
        InitColorWater(initColorInfo, cupMaxWaterNum);
        originPos = Vector2(0, 0);
    } else if (!allColorWaters.empty()) {
        // A cup put back without its starting content keeps the completion its water shows.
        RefreshCompletion();
    }
}

void CupItem::InstantColorWaterImg() {
    if (!imgWater || !colors) return;
    auto copy = engine::GameObject::Instantiate(imgWater->gameObject(), colors->transform());
    copy->SetActive(true);
    auto img = copy->GetComponent<engine::UI::Image>();
    auto rt = img->rectTransform();
    rt->SetAnchoredPosition(Vector2(0, 0));
    rt->SetLocalRotation(Quaternion::identity());
    rt->SetSizeWithCurrentAnchors(1, perHeight);
    img->SetColor(UtilityConst::NameToColor(NoColorId()));
    allColorWaters.push_back(img);
}

// Takes the layers bottom first, separated by slashes: "1/1/3" in a cup of four gives colours 1,
// 1, 3 and an empty top layer, with 3 as the top colour. The images are built on the first call
// and reused afterwards.
void CupItem::InitColorWater(const std::string& colorInfo, int waterNum) {
    if (allColorWaters.empty()) {
        curTopColorId = NoColorId();
        // With an inside height of 450 and four layers, each layer is (450 - 50) / 4 = 100 high.
        perHeight = (Height(imgInsides) - 50.0f) / static_cast<float>(waterNum);
        for (int i = 0; i < waterNum; ++i) InstantColorWaterImg();
        if (!allColorWaters.empty()) {
            auto [b, t] = UtilityHelper::GetImgVirEmptyGap(allColorWaters[0]);
            // The pictures have empty margins, so layers are stacked by visible height. For
            // perHeight 100, b 5 and t 10 the step is 85, the pivot sits at 0.9, the top of the
            // visible water, and the layers stand at 85, 170, 255 and 340.
            realHeight = perHeight - b - t;
            Vector2 pos(Width(Rect()) / 2.0f, realHeight);
            for (auto& img : allColorWaters) {
                auto rt = img->rectTransform();
                rt->SetPivot(Vector2(0.5f, perHeight > 0 ? 1.0f - t / perHeight : 1.0f));
                rt->SetAnchoredPosition(pos);
                pos = Vector2(pos.x, pos.y + realHeight);
                img->SetFillAmount(0);
            }
        }
        layerColor_.assign(allColorWaters.size(), NoColorId());
    }
    for (size_t k = 0; k < allColorWaters.size(); ++k) {
        allColorWaters[k]->SetFillAmount(0);
        layerColor_[k] = NoColorId();
        allColorWaters[k]->SetColor(UtilityConst::NameToColor(NoColorId()));
    }
    curTopColorId = NoColorId();
    // "#" marks a cup without water.
    if (colorInfo != "#" && !colorInfo.empty()) {
        // Level numbers past the table in force shift the colours, in challenges too.
        const int s = LevelControl::I().RepeatNumber();
        const int colourCount = static_cast<int>(ConfigMgr::Instance().dicWaterColor.size());
        size_t start = 0;
        size_t k = 0;
        while (start <= colorInfo.size()) {
            size_t end = colorInfo.find('/', start);
            if (end == std::string::npos) end = colorInfo.size();
            if (k >= allColorWaters.size()) {
                CLog::Error("DwPuzzle: 杯子内容超过容量：" + colorInfo);
                break;
            }
            int32_t id = 0;
            engine::cs::TryParseInt(colorInfo.substr(start, end - start), id);
            id += s;
            // Wraps into 1 to colourCount: with 12 colours, 14 becomes 2, and 24 becomes 0 and
            // then 12.
            if (colourCount > 0 && id > colourCount) {
                id %= colourCount;
                if (id == 0) id = colourCount;
            }
            layerColor_[k] = id;
            allColorWaters[k]->SetColor(UtilityConst::NameToColor(id));
            allColorWaters[k]->SetFillAmount(1);
            curTopColorId = id;
            ++k;
            start = end + 1;
        }
    }
    // A cup that starts empty or already full of one colour is complete.
    RefreshCompletion();
}

int CupItem::ColorIdOf(const engine::Ref<engine::UI::Image>& img) const {
    for (size_t k = 0; k < allColorWaters.size(); ++k) {
        if (allColorWaters[k] == img) return layerColor_[k];
    }
    return 0;
}

// Empty layers are reported as 0 here, although layerColor_ holds NoColorId for them.
std::vector<int> CupItem::LayerIds() const {
    std::vector<int> out;
    for (size_t k = 0; k < allColorWaters.size(); ++k) out.push_back(allColorWaters[k]->fillAmount() > 0 ? layerColor_[k] : 0);
    return out;
}

// Counts up from the bottom to the first empty layer; a layer still filling or draining counts as
// water.
int CupItem::waterNum() const {
    int n = 0;
    for (const auto& img : allColorWaters) {
        if (img->fillAmount() <= 0) break;
        ++n;
    }
    return n;
}

bool CupItem::IsEmpty() const { return allColorWaters.empty() || allColorWaters[0]->fillAmount() <= 0; }

// Counts full layers of the top colour from the top down, passing over layers that are not full.
// Colours 2, 3, 3 below an empty layer give 2.
int CupItem::CanPushNum() const {
    int n = 0;
    for (size_t k = allColorWaters.size(); k-- > 0;) {
        if (allColorWaters[k]->fillAmount() != 1.0f) continue;
        if (layerColor_[k] != curTopColorId) break;
        ++n;
    }
    return n;
}

int CupItem::CanReceive() const {
    int n = 0;
    for (size_t k = allColorWaters.size(); k-- > 0;) {
        if (allColorWaters[k]->fillAmount() != 0.0f) break;
        ++n;
    }
    // Layers promised to pours under way are taken off: three empty layers with two on their way
    // leave room for one.
    return n - operateNum;
}

bool CupItem::CheckIsCanReceive(const CupItem& fromCube) const {
    if (waterNum() + operateNum >= cupMaxWaterNum) return false;
    // curTopColorId changes only when water starts to arrive, so until then the colour of the
    // announced pour decides. This lets a second cup of that colour join in.
    const int topColor = operateNum > 0 && pendingColorId != 0 ? pendingColorId : curTopColorId;
    if (topColor == fromCube.curTopColorId) return true;
    return IsEmpty() && operateNum <= 0;
}

bool CupItem::IsFill() const { return waterNum() + operateNum >= cupMaxWaterNum; }

bool CupItem::CheckIsCom() const {
    if (allColorWaters.empty()) return false;
    for (size_t k = 0; k < allColorWaters.size(); ++k) {
        // Layers at a tenth or more pass as filled. An empty cup fails here because it holds no
        // water; RefreshCompletion accepts it separately.
        if (allColorWaters[k]->fillAmount() < 0.1f || layerColor_[k] != curTopColorId) return false;
    }
    return true;
}

void CupItem::RefreshCompletion() {
    // Has to come first, as CheckIsCom compares the layers with curTopColorId.
    GetTopFillWater(true);
    isCom = IsEmpty() || CheckIsCom();
}

engine::Ref<engine::UI::Image> CupItem::GetTopColorWater() const {
    for (size_t k = allColorWaters.size(); k-- > 0;) {
        if (allColorWaters[k]->fillAmount() > 0) return allColorWaters[k];
    }
    return {};
}

// Works in two ways. With true it just sets curTopColorId from the highest layer holding water and
// returns nothing; with false it returns that layer, provided its colour is still the top colour,
// so a pour can't run on into another colour.
engine::Ref<engine::UI::Image> CupItem::GetTopFillWater(bool isRefreshColor) {
    size_t found = allColorWaters.size();
    for (size_t k = allColorWaters.size(); k-- > 0;) {
        if (allColorWaters[k]->fillAmount() > 0) {
            found = k;
            break;
        }
    }
    if (isRefreshColor) {
        curTopColorId = found < allColorWaters.size() ? layerColor_[found] : NoColorId();
        return {};
    }
    if (found < allColorWaters.size() && layerColor_[found] == curTopColorId) return allColorWaters[found];
    return {};
}

// Picks the lowest layer that is not full and paints it with curTopColorId, so StartReceive must
// have set the incoming colour first.
engine::Ref<engine::UI::Image> CupItem::GetTopEmptyWater() {
    for (size_t k = 0; k < allColorWaters.size(); ++k) {
        if (allColorWaters[k]->fillAmount() < 1.0f) {
            layerColor_[k] = curTopColorId;
            allColorWaters[k]->SetColor(UtilityConst::NameToColor(curTopColorId));
            return allColorWaters[k];
        }
    }
    return {};
}

void CupItem::Up() {
    auto& level = LevelControl::I();
    if (level.curCupItem) return;
    level.curCupItem = shared_from_this();
    if (tweener) tweener.Complete();
    if (isUp || !Rect()) return;
    // Stays false while a cup moves; the completion callback sets it back.
    level.cubeAimaIsCom = false;
    std::weak_ptr<CupItem> weak = shared_from_this();
    tweener = engine::Tween::AnchorPos(Rect(), upPos, level.cubeUpTime).SetTarget(viewObject).OnComplete([weak] {
        auto self = weak.lock();
        if (!self) return;
        if (self->Rect()) self->Rect()->SetAnchoredPosition(self->upPos);
        self->isUp = true;
        LevelControl::I().cubeAimaIsCom = true;
    });
}

void CupItem::Down() {
    auto& level = LevelControl::I();
    if (!level.curCupItem) return;
    // Finishes a lift that is still running, whose callback sets isUp; without that the next test
    // would turn the cup away.
    if (tweener) tweener.Complete();
    if (!isUp || !Rect()) return;
    level.cubeAimaIsCom = false;
    level.curCupItem = nullptr;
    std::weak_ptr<CupItem> weak = shared_from_this();
    tweener = engine::Tween::AnchorPos(Rect(), originPos, level.cubeUpTime).SetTarget(viewObject).OnComplete([weak] {
        auto self = weak.lock();
        if (!self) return;
        CLog::LogByColor(engine::Color::green(), "管子还原");
        self->isUp = false;
        if (self->Rect()) self->Rect()->SetAnchoredPosition(self->originPos);
        LevelControl::I().cubeAimaIsCom = true;
    });
}

// Tilt in degrees at which num layers reach the lip: the free height over half the width, through
// atan. With height 400, gaps of 10 and 10, layers of 80 and width 200, one layer gives atan(300 /
// 100), about 71.6 degrees, and four give atan(60 / 100), about 31. A fuller cup pours sooner.
float CupItem::GetMaxAngele(int num) const {
    auto rt = RectOf(imgCube);
    const float w = Width(rt);
    const float h = Height(rt);
    if (w <= 0) return 0;
    return std::atan((h - cupGap.first - cupGap.second - realHeight * static_cast<float>(num)) / (w * 0.5f)) * 57.29578f;
}

// Reserves the pour on both cups and starts the tilt. Colours are not compared here, so
// CheckIsCanReceive should be asked first.
bool CupItem::PreparePushWaterTo(const std::shared_ptr<CupItem>& toCube, UtilityConst::RePosDir rePosDir) {
    if (!toCube || toCube.get() == this) return false;
    const int n = std::min(CanPushNum(), toCube->CanReceive());
    // A pour moves at least one layer; anything less is refused before any state changes.
    if (n < 1) return false;
    auto& level = LevelControl::I();
    // The first cup to pour becomes the target's main source; later ones leave the entry alone,
    // and RotateCube tells them apart by it.
    if (toCube->tagetCube.expired()) toCube->tagetCube = shared_from_this();
    tagetCube = toCube;
    operateNum = n;
    toCube->operateNum += n;
    toCube->pendingColorId = curTopColorId;
    targetWaterAngle = GetMaxAngele(waterNum() - n);
    // Degrees per second that spread the angle over the pouring time: 60 degrees for two layers at
    // 4 layers a second take 0.5 seconds, so 120.
    v = std::fabs(targetWaterAngle) / (static_cast<float>(n) / level.waterFlowSpeed);
    // Recorded as source, target and layer count: "0_3_2" is two layers from cup 0 to cup 3.
    level.stepInfos.push(std::to_string(index) + "_" + std::to_string(toCube->index) + "_" + std::to_string(n));
    animaCom = false;
    posDir = rePosDir == UtilityConst::RePosDir::Right ? -1 : 1;
    SetSortLayer(true);
    SetTargetPos(*toCube, posDir);
    startRotate = true;
    return true;
}

void CupItem::SetSortLayer(bool on) {
    if (!viewObject) return;
    if (on) {
        auto canvas = viewObject->GetOrAddComponent<engine::UI::Canvas>();
        canvas->overrideSorting = true;
        canvas->SetSortingLayerName("UIWindow");
        canvas->sortingOrder = 10;
        // A canvas of its own takes the cup's pictures out of the board canvas's raycaster: the
        // cup answers taps only through a raycaster of its own, during and after the pour.
        viewObject->GetOrAddComponent<engine::UI::GraphicRaycaster>();
    } else if (auto canvas = viewObject->GetComponent<engine::UI::Canvas>()) {
        canvas->overrideSorting = false;
        canvas->sortingOrder = 0;
    }
}

void CupItem::SetTargetPos(CupItem& toCube, int dir) {
    auto targetRt = toCube.Rect();
    auto rt = Rect();
    if (!targetRt || !rt) return;
    if (targetRt->pivot() != Vector2(0.5f, 1.0f)) targetRt->SetPivot(Vector2(0.5f, 1.0f));
    const float h = Height(RectOf(imgCube));
    // Moves the turning point towards one upper corner: x is 0.15 for dir 1 and 0.85 for dir -1.
    rt->SetPivot(Vector2(0.5f - 0.35f * static_cast<float>(dir), h > 0 ? 1.0f - (cupGap.second + 25.0f) / h : 1.0f));
    tarPos = targetRt->anchoredPosition() + Vector2(0, toCube.yValue - yValue);
}

void CupItem::StartReceive(int color) {
    curTopColorId = color;
    isStartReceive = true;
    isReceiving = false;
    if (imgMiddleLine) {
        imgMiddleLine->SetColor(UtilityConst::NameToColor(color));
        imgMiddleLine->gameObject()->SetActive(true);
    }
    if (imgReceiveWave && !imgReceiveWave->isActive)
        imgReceiveWave->ActiveWave(operateNum, UtilityConst::NameToColor(color));
}

// One frame of the pour: water lean, draining, filling, tilting, then the way back. A cup can be a
// source or a target, and the flags select its steps. Speeds scale with speedRat.
void CupItem::Tick() {
    if (!viewObject) return;
    auto& level = LevelControl::I();
    const float dt = engine::Time::deltaTime();
    const float f = level.speedRat;
    auto rt = Rect();
    if (waterRot) {
        // While the cup tilts, the water eases towards the lip angle of its present level; once it
        // flows, the angle moves at the steady rate v and stops exactly at targetWaterAngle.
        if (waterBeforePushRot) {
            Quaternion from = Quaternion::Euler(angleVec3);
            Quaternion to = Quaternion::Euler(0, 0, GetMaxAngele(waterNum()));
            angleVec3 = Quaternion::Slerp(from, to, Clamp01(dt * level.cubeRotSpeed * f)).eulerAngles();
        } else {
            const float step = dt * v;
            float z = angleVec3.z;
            // Euler angles come back as 0 to 360, so 350 is turned into -10 before comparing.
            if (z > 180) z -= 360;
            z = z < targetWaterAngle ? std::min(z + step, targetWaterAngle) : std::max(z - step, targetWaterAngle);
            angleVec3 = Vector3(0, 0, z);
        }
        ColorWaterRot(angleVec3.z * -static_cast<float>(posDir));
    }
    if (isStartPush) {
        if (imgPushWave) {
            if (f == 1.0f) {
                imgPushWave->SetInitState();
            } else {
                imgPushWave->ResetWave();
            }
        }
        if (rt) {
            Quaternion target = Quaternion::Euler(0, 0, 100.0f * static_cast<float>(posDir));
            if (!SameRotation(rt->localRotation(), target))
                rt->SetLocalRotation(Quaternion::Slerp(rt->localRotation(), target, Clamp01(dt * 3 * f)));
        }
        if (!isPusing) {
            curImg = GetTopFillWater(false);
            // Counts layers as they are picked: with 2 reserved, the picks leave 1 and 0, and the
            // third falls below 0 and ends the pour.
            --operateNum;
            if (operateNum < 0) {
                operateNum = 0;
                curImg = {};
            }
            if (curImg && imgPushWave && imgPushWave->followImg != curImg) imgPushWave->SetInitState();
        }
        if (!curImg) {
            if (imgPushWave) imgPushWave->ResetWave();
            StopPush();
            tagetCube.reset();
            // Takes back one doubling made in RotateCube by a joining cup; at the original speed
            // there is none to undo.
            if (level.waterReceiveSpeed * f > level.originReceiveSpeed * f) level.waterReceiveSpeed /= 2;
            return;
        }
        isPusing = true;
        if (waterNum() <= 1 && imgPushWave) imgPushWave->ResetWave();
        // At 4 layers a second and a frame of 0.02 seconds, 0.08 of the layer goes each frame, so
        // it lasts about 13 frames.
        curImg->SetFillAmount(std::max(0.0f, curImg->fillAmount() - dt * level.waterFlowSpeed * f));
        if (curImg->fillAmount() <= 0) isPusing = false;
    }
    if (isStartReceive) {
        if (!isReceiving) {
            curImg = GetTopEmptyWater();
            // A cup that joins later adds to operateNum, so filling simply carries on for the
            // extra layers.
            --operateNum;
            if (operateNum < 0) {
                operateNum = 0;
                if (imgReceiveWave) imgReceiveWave->ResetWave();
                curImg = {};
            }
            if (imgReceiveWave) imgReceiveWave->followImg = curImg;
        }
        if (!curImg) {
            tagetCube.reset();
            StopReceive();
            return;
        }
        isReceiving = true;
        curImg->SetFillAmount(std::min(1.0f, curImg->fillAmount() + dt * level.waterReceiveSpeed * f));
        if (curImg->fillAmount() >= 1.0f) {
            isReceiving = false;
        } else if (imgReceiveWave) {
            imgReceiveWave->UpdatePos();
        }
    }
    if (startRotate) {
        if (waterNum() >= 2 && imgPushWave) imgPushWave->ActiveWave(engine::Ref<engine::UI::Image>());
        RotateCube(level.cubeRotAngle, posDir);
    }
    if (resetRotate) ResetRotateCube(-1);
}

void CupItem::RotateCube(float angle, int flagDir) {
    auto& level = LevelControl::I();
    auto rt = Rect();
    auto toCube = tagetCube.lock();
    // With the target gone there is nothing to pour into, so the cup turns back.
    if (!rt || !toCube) {
        startRotate = false;
        resetRotate = true;
        return;
    }
    const float t = Clamp01(engine::Time::deltaTime() * level.cubeRotSpeed * level.speedRat);
    isMaInPush = true;
    rt->SetAnchoredPosition(Lerp(rt->anchoredPosition(), tarPos, t));
    Quaternion target = Quaternion::Euler(0, 0, angle * static_cast<float>(flagDir));
    rt->SetLocalRotation(Quaternion::Slerp(rt->localRotation(), target, t));
    waterRot = true;
    waterBeforePushRot = true;
    // Easing covers a fraction of the rest each frame and never quite arrives, so the final
    // position is set outright once the rotation is close enough.
    if (!SameRotation(rt->localRotation(), target)) return;
    rt->SetAnchoredPosition(tarPos);
    waterBeforePushRot = false;
    angleVec3 = Vector3(0, 0, GetMaxAngele(waterNum()));
    ColorWaterRot(angleVec3.z * -static_cast<float>(posDir));
    startRotate = false;
    if (toCube->tagetCube.lock().get() != this) isMaInPush = false;
    toCube->isLock = false;
    if (isMaInPush) {
        toCube->tagetCube = shared_from_this();
    } else {
        // Another cup is already pouring into this target, so its filling speed doubles to keep up
        // with two streams.
        level.waterReceiveSpeed *= 2;
    }
    const auto colour = UtilityConst::NameToColor(curTopColorId);
    auto line = flagDir == -1 ? imgRightLine : imgLeftLine;
    if (line) {
        line->SetColor(colour);
        line->gameObject()->SetActive(true);
    }
    isStartPush = true;
    isPusing = false;
    UtilityHelper::PlayAudio(AudioDefine::pushWater);
    // A target already filling is not started again, which would drop its layer in progress.
    if (!toCube->isStartReceive) toCube->StartReceive(curTopColorId);
}

void CupItem::ColorWaterRot(float angle) {
    for (size_t k = allColorWaters.size(); k-- > 0;) {
        auto rt = allColorWaters[k]->rectTransform();
        rt->SetLocalRotation(Quaternion::Euler(0, 0, angle));
        // Leaning layers get flatter by the cosine, 100 becoming 50 at 60 degrees; the bottom
        // layer keeps its height.
        if (k > 0) rt->SetSizeWithCurrentAnchors(1, perHeight * std::cos(angle * 3.14159265f / 180.0f));
    }
    if (imgPushWave) imgPushWave->SetInitState();
}

// A time of -1 makes one eased step of the way back and is repeated by Tick until resetRotate
// clears; other values put the cup upright at originPos at once.
void CupItem::ResetRotateCube(float time) {
    auto rt = Rect();
    if (!rt) return;
    rt->SetPivot(Vector2(0.5f, 1.0f));
    if (time == -1) {
        auto& level = LevelControl::I();
        const float dt = engine::Time::deltaTime();
        const float t = Clamp01(dt * 20 * level.speedRat);
        rt->SetAnchoredPosition(Lerp(rt->anchoredPosition(), originPos, t));
        rt->SetLocalRotation(Quaternion::Slerp(rt->localRotation(), Quaternion::identity(), t));
        const float z = rt->localEulerAngles().z;
        const float a = 360.0f - std::fabs(z) < dt * 10 ? 0.0f : -z;
        ColorWaterRot(a * -static_cast<float>(posDir));
        if (SameRotation(rt->localRotation(), Quaternion::identity())) {
            rt->SetAnchoredPosition(originPos);
            rt->SetLocalRotation(Quaternion::identity());
            ColorWaterRot(0);
            isUp = resetRotate = isLock = false;
            animaCom = true;
            SetSortLayer(false);
        }
        return;
    }
    rt->SetAnchoredPosition(originPos);
    rt->SetLocalRotation(Quaternion::identity());
    ColorWaterRot(0);
    SetSortLayer(false);
}

// Waits for the end of the frame so that other cups finish their own Tick before the board is
// judged. The level may be closed by then, hence the instance test.
void CupItem::ScheduleLevelCheck() {
    struct Runner {
        static engine::Routine After() {
            co_await engine::WaitForEndOfFrame{};
            if (LevelControl::HasInstance()) LevelControl::I().CheckLevelCom();
        }
    };
    GameFrame::UpdateManager::Instance()->StartCoroutine(Runner::After());
}

void CupItem::StopPush() {
    UtilityHelper::StopAudio();
    GetTopFillWater(true);
    isStartPush = isPusing = waterRot = false;
    angleVec3 = Vector3(0, 0, 0);
    resetRotate = true;
    HideLine();
    // A cup that has just given water away can't be full, so being empty is its one way to be
    // complete.
    isCom = IsEmpty();
    ScheduleLevelCheck();
}

void CupItem::StopReceive() {
    prepareReveiveW = false;
    pendingColorId = 0;
    HideLine();
    // Refreshes the top colour that CheckIsCom relies on.
    GetTopFillWater(true);
    isReceiving = isStartReceive = isUp = false;
    if (CheckIsCom()) {
        isCom = true;
        UtilityHelper::PlayVibrative();
        PlyerComEffect();
    } else {
        isCom = false;
    }
    ScheduleLevelCheck();
}

void CupItem::PlyerComEffect() {
    if (!viewObject) return;
    // One effect id is kept, so the old effect is closed before its id is overwritten.
    if (effectId >= 0) EffectDefine::CloseEffect(effectId);
    effectId = EffectDefine::ShowEffect(EffectDefine::comEffect, viewObject->transform()->position(), Vector3(-90, 0, 0),
                                        viewObject->transform());
}

// Removes up to num full layers from the top. With colours 1, 1, 3, 3 and num 2, layers 3 and 2
// are emptied and the top colour becomes that of layer 1, which is 1. isCom is left unchanged, as
// in AddWater, so RefreshCompletion has to follow.
void CupItem::ClearForwardWater(int num) {
    int cleared = 0;
    size_t last = allColorWaters.size();
    for (size_t k = allColorWaters.size(); k-- > 0 && cleared < num;) {
        if (allColorWaters[k]->fillAmount() != 1.0f) continue;
        allColorWaters[k]->SetFillAmount(0);
        layerColor_[k] = NoColorId();
        allColorWaters[k]->SetColor(UtilityConst::NameToColor(NoColorId()));
        ++cleared;
        last = k;
    }
    curTopColorId = last > 0 && last < allColorWaters.size() ? layerColor_[last - 1] : NoColorId();
    // Nothing was removed, so the top colour is read back from the water.
    if (last == allColorWaters.size()) GetTopFillWater(true);
}

// Fills empty layers from the bottom up at once, without animation; num beyond the free layers is
// ignored.
void CupItem::AddWater(int num, int color) {
    curTopColorId = color;
    int filled = 0;
    for (size_t k = 0; k < allColorWaters.size() && filled < num; ++k) {
        if (allColorWaters[k]->fillAmount() != 0.0f) continue;
        layerColor_[k] = color;
        allColorWaters[k]->SetColor(UtilityConst::NameToColor(color));
        allColorWaters[k]->SetFillAmount(1);
        ++filled;
    }
}

engine::Ref<engine::RectTransform> CupItem::middleLineRect() const { return RectOf(imgMiddleLine); }

void CupItem::HideLine() {
    for (const auto& line : {imgMiddleLine, imgLeftLine, imgRightLine}) {
        if (line) line->gameObject()->SetActive(false);
    }
}

// Needs a living shared_ptr to the cup because it calls shared_from_this, so it can't run from the
// destructor. The tween is completed first, while its callback still has a view to move, and the
// view goes last, after the waves have dropped their pointer to the cup.
void CupItem::Dispose() {
    if (tweener) tweener.Complete();
    onClick = nullptr;
    for (auto& img : allColorWaters) {
        if (img) engine::Object::DestroyImmediate(img->gameObject());
    }
    allColorWaters.clear();
    layerColor_.clear();
    if (updateId_ >= 0) {
        GameFrame::UpdateManager::RemoveHandleById(updateId_);
        updateId_ = -1;
    }
    if (effectId >= 0) {
        EffectDefine::CloseEffect(effectId);
        effectId = -1;
    }
    if (listening_) {
        MsgDispatcher::RemoveEventListener(GlobalEventType::RefreshCupSkin,
                                           MsgDispatcher::EventHandler(shared_from_this(), &CupItem::RefreshCupSkin));
        listening_ = false;
    }
    for (const auto& wave : {imgPushWave, imgReceiveWave}) {
        if (wave) wave->cubeItem = nullptr;
    }
    if (viewObject) engine::Object::DestroyImmediate(viewObject);
    m_isDispose = true;
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::CupItem)
