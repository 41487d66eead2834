/*
 * Runs the flying-money effect and fades out gradient texts. Launch spawns an effect object from
 * the shared pool, lifts it onto its own canvas and calls SetOrignal, which credits the player and
 * starts Pop. Pop and Update are joined by the arriveFirstMoney queue: Pop adds a piece when its
 * hop ends, and Update takes the front one and flies it to pos, one flight at a time. The arrival
 * that brings i up to maxnum starts ReturnLater, which hands the object back to its pool.
 */
#include "games/gearloft/ui/effect/MoneyEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/numbers/RandomHelper.h"
#include "framework/ui/UIModule.h"
#include "games/gearloft/core/GlobalEventType.h"
#include "games/gearloft/core/player/PlayerControl.h"
#include "games/gearloft/ui/MainSceneTopUI.h"

namespace Proj_Gearloft {

using GameFrame::GameFrameEntry;
using GameFrame::UIModule;

// Returned by reference so that Launch can fill the slot and Dispose can empty it; it is empty
// until the first launch and again after each Dispose.
std::shared_ptr<GameFrame::NormalPool>& CustomEffectControl::pool() {
    static std::shared_ptr<GameFrame::NormalPool> instance;
    return instance;
}

namespace {

// A linear fade on unscaled time, bound to `text` so it ends with it; `write` sets the alpha.
template <typename T, typename Gradient>
void FadeAlpha(const engine::Ref<Gradient>& text, T from, std::function<void(Gradient&, T)> write) {
    engine::Ref<Gradient> target = text;
    // The getter and the setter share this value, and both outlive the call that starts the tween.
    auto value = std::make_shared<T>(from);
    auto tween = engine::Tween::To<T>(
        [value] { return *value; },
        [value, target, write](T v) {
            *value = v;
            if (!target) return;
            write(*target, v);
            // The alpha only shows once the graphic rebuilds its vertices, so every write marks
            // them dirty.
            if (auto graphic = target->graphic()) graphic->SetVerticesDirty();
        },
        T{}, CustomEffectControl::fadeTime);
    tween.SetEase(engine::Ease::Linear).SetUpdate(true).SetTarget(text);
}

}  // namespace

void CustomEffectControl::HideTextVerticalTwoColor(const engine::Ref<GameFrame::TextVerticalGradientTwoColor>& text) {
    if (!text) return;
    using G = GameFrame::TextVerticalGradientTwoColor;
    // Clamped before narrowing to a byte, where 256 would wrap to 0 and -1 to 255.
    FadeAlpha<int, G>(text, 255, [](G& g, int a) { g.topColor.a = static_cast<uint8_t>(std::clamp(a, 0, 255)); });
    FadeAlpha<int, G>(text, 255, [](G& g, int a) { g.bottomColor.a = static_cast<uint8_t>(std::clamp(a, 0, 255)); });
}

void CustomEffectControl::HideTextVerticalThreeColor(const engine::Ref<GameFrame::TextVerticalGradientThreeColor>& text) {
    if (!text) return;
    using G = GameFrame::TextVerticalGradientThreeColor;
    for (engine::Color G::*colour : {&G::colorTop, &G::colorCenterTop, &G::colorCenter, &G::colorBottomTop, &G::colorBottom}) {
        FadeAlpha<float, G>(text, 1.0f, [colour](G& g, float a) { (g.*colour).a = a; });
    }
}

engine::Ref<GameFrame::TextVerticalGradientTwoColor> CustomEffectControl::TwoColorOf(
    const engine::Ref<engine::GameObject>& target) {
    return target ? target->GetComponent<GameFrame::TextVerticalGradientTwoColor>() : nullptr;
}

engine::Ref<GameFrame::TextVerticalGradientTwoColor> CustomEffectControl::TwoColorOf(
    const engine::Ref<engine::Component>& target) {
    return target ? TwoColorOf(target->gameObject()) : nullptr;
}

void CustomEffectControl::CreateMoneyEffect(VirtualCurrency currency, engine::Vector3 origin, int32_t firstAngel,
                                            int32_t lastAngel, int32_t maxNum, engine::BigInteger amount,
                                            std::function<void()> onArrive) {
    (void)Launch(currency, origin, firstAngel, lastAngel, maxNum, std::move(amount), std::move(onArrive));
}

engine::Task<> CustomEffectControl::Launch(VirtualCurrency currency, engine::Vector3 origin, int32_t firstAngel,
                                           int32_t lastAngel, int32_t maxNum, engine::BigInteger amount,
                                           std::function<void()> onArrive) {
    if (!pool()) {
        pool() = std::make_shared<GameFrame::NormalPool>();
        pool()->CreateObjectPool("moneyPool", 300, 10.0f, {});
    }
    // A local owner, because Dispose may empty the shared slot while the spawn is awaited. The
    // effect then still goes back to the pool it came from, not to a newer one.
    std::shared_ptr<GameFrame::NormalPool> owner = pool();
    engine::Ref<engine::GameObject> go = co_await owner->Spawn(moneyEffect);
    // An empty spawn ends the launch before SetOrignal, so nothing is credited and onArrive is not
    // called.
    if (!go) co_return;
    auto canvas = go->GetComponent<engine::UI::Canvas>();
    if (!canvas) canvas = go->AddComponent<engine::UI::Canvas>();
    canvas->SetSortingLayerName("Top");
    canvas->sortingOrder = 1000;
    // Without the override a nested canvas sorts with its parent, and the layer and order set
    // above have no effect.
    canvas->overrideSorting = true;
    if (auto effect = go->GetComponent<MoneyEffect>()) {
        effect->SetPool(owner);
        effect->SetOrignal(currency, origin, firstAngel, lastAngel, maxNum, amount, std::move(onArrive));
    }
}

void MoneyEffect::SetOrignal(VirtualCurrency currency, const engine::Vector3& origin, int32_t firstAngel,
                             int32_t lastAngel, int32_t maxNum, const engine::BigInteger& amount,
                             std::function<void()> onArrive) {
    const bool gold = currency == VirtualCurrency::Gold;
    // The effect template names its parts; bound fields win over the names.
    if (!moneyParent) {
        if (auto t = transform()->Find("moneyParent")) moneyParent = t->gameObject();
    }
    if (!moneyBoom && moneyParent) {
        if (auto t = moneyParent->transform()->Find("moneyBoom")) moneyBoom = t->gameObject();
    }
    if (!moneyImg && moneyBoom) moneyImg = moneyBoom->GetComponent<engine::UI::Image>();
    if (moneyImg) moneyImg->SetSprite(gold ? moneySprite : diamondSprite);
    auto ui = GameFrameEntry::HaveModule<UIModule>();
    if (ui) {
        if (auto top = ui->GetUI<UI::MainSceneTopUI>()) {
            // The target is read once per launch, as a world position. Without the top bar or its
            // icon, pos keeps the value it had.
            if (auto icon = top->Get(gold ? goldIconStr : diamondIconStr)) pos = icon->transform()->position();
        }
        if (ui->UIRoot) {
            if (auto tip = ui->UIRoot->Find("UITip")) transform()->SetParent(tip, true);
        }
    }
    if (moneyParent) moneyParent->transform()->SetPosition(origin);
    virtualCurrency = currency;
    angel0 = firstAngel;
    angel1 = lastAngel;
    // At least one piece: maxnum is the divisor below, and only an arrival can start the return to
    // the pool.
    maxnum = maxNum < 1 ? 1 : maxNum;
    callback = std::move(onArrive);
    i = 0;
    getMoney = amount / engine::BigInteger(maxnum);
    // The whole amount is credited once, in the currency collected; the pieces only show it.
    auto& player = Player::PlayerControl::I();
    // Diamonds travel as a 64-bit integer and other currencies as a BigInteger; the argument not
    // in use is zero.
    if (currency == VirtualCurrency::Diamond) {
        player.AddVirtualCurrency(currency, engine::BigInteger(0), amount.ToInt64(), true);
    } else {
        player.AddVirtualCurrency(currency, amount, 0, true);
    }
    arriveFirstMoney.clear();
    StartCoroutine(Pop());
}

engine::Routine MoneyEffect::Pop() {
    engine::Ref<MoneyEffect> self = SelfRef<MoneyEffect>();
    for (int32_t k = 0; k < maxnum; ++k) {
        // One frame of pause halfway through: before the first piece when maxnum is 1 (1 / 2 = 0),
        // before the third when it is 5. The effect may be gone after the wait, hence the test of
        // self.
        if (k == maxnum / 2) co_await engine::NextFrame{};
        if (!self) co_return;
        // The angles are in degrees, counted from the x axis: 315 points right and down. The drawn
        // radius is divided by 35, so 70 gives a hop of 2 units.
        const double angle = GameFrame::RandomHelper::Random(angel0, angel1) * M_PI / 180.0;
        const float r = static_cast<float>(GameFrame::RandomHelper::Random(radius[0], radius[1])) / 35.0f;
        const engine::Vector3 base = moneyParent ? moneyParent->transform()->position() : transform()->position();
        const engine::Vector3 jump = base + engine::Vector3(r * static_cast<float>(std::cos(angle)),
                                                            r * static_cast<float>(std::sin(angle)), 0);
        if (!moneyL) {
            if (!moneyBoom) {
                // With no piece to clone, the effect object itself is queued. Update recognises it
                // and counts an arrival without a flight, so the announcements and the return to
                // the pool still happen.
                arriveFirstMoney.push_back(gameObject());
                continue;
            }
            moneyL = engine::GameObject::Instantiate(moneyBoom, moneyParent ? moneyParent->transform() : transform());
        } else {
            moneyL->SetActive(true);
        }
        moneyL->transform()->SetLocalPosition(engine::Vector3());
        engine::Ref<engine::GameObject> piece = moneyL;
        tweener.Kill();
        tweener = engine::Tween::Move(piece->transform(), jump, 0.01f).SetEase(engine::Ease::OutCirc).OnComplete([self, piece] {
            if (self) self->arriveFirstMoney.push_back(piece);
        });
    }
}

void MoneyEffect::Update() {
    if (arriveFirstMoney.empty() || flying_) return;
    engine::Ref<engine::GameObject> piece = arriveFirstMoney.front();
    arriveFirstMoney.pop_front();
    flying_ = true;
    engine::Ref<MoneyEffect> self = SelfRef<MoneyEffect>();
    auto arrive = [self, piece] {
        if (!self) return;
        self->flying_ = false;
        // The callback replaces the message and runs on each arrival, not once per launch.
        if (self->callback) {
            self->callback();
        } else {
            GameFrame::MsgDispatcher::SendMessage(self->virtualCurrency == VirtualCurrency::Gold ? GlobalEventType::FlyMoney
                                                                                                : GlobalEventType::FlyDiamond);
        }
        ++self->i;
        // The effect object must stay active when it was queued in place of a piece, since it
        // still has to run ReturnLater.
        if (piece && piece != self->gameObject()) piece->SetActive(false);
        if (self->i >= self->maxnum) self->StartCoroutine(self->ReturnLater());
    };
    if (piece == gameObject() || !piece) {
        arrive();
        return;
    }
    tweener.Kill();
    // Speed-based, so 0.8 is units per second, not a duration: a piece 4 units away takes 5
    // seconds.
    tweener = engine::Tween::Move(piece->transform(), pos, 0.8f).SetSpeedBased(true).SetEase(engine::Ease::InCirc).OnComplete(arrive);
}

engine::Routine MoneyEffect::ReturnLater() {
    co_await engine::WaitForSeconds{0.4f};
    if (pool) pool->UnSpawn(gameObject());
}

}  // namespace Proj_Gearloft

REFLECT_DEFINE(::Proj_Gearloft::MoneyEffect)
