#pragma once
// CustomEffectControl launches the flying-money effect of a stall collection; MoneyEffect is the
// effect object's component: it credits the whole amount at once, pops its piece out of the
// collection point, flies it to the currency icon of the top bar and announces each arrival
// ("FlyMoney" for gold, "FlyDiamond" otherwise) before returning to its pool.
//
//   CustomEffectControl::CreateMoneyEffect(VirtualCurrency::Gold, stallIcon, 315, 316, 1, amount, {});
//
// It also fades gradient texts out as their windows close (0.3 s, linear, on unscaled time):
//
//   CustomEffectControl::HideTextVerticalTwoColor(CustomEffectControl::TwoColorOf(title));
#include <deque>
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector3.h"
#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "framework/resources/pool/NormalPool.h"
#include "framework/ui/widgets/TextVerticalGradientThreeColor.h"
#include "framework/ui/widgets/TextVerticalGradientTwoColor.h"
#include "games/gearloft/core/player/VirtualCurrency.h"

namespace Proj_Gearloft {

class MoneyEffect : public engine::Behaviour {
public:
    static constexpr const char* goldIconStr = "imgGoldIcon";
    static constexpr const char* diamondIconStr = "imgDiamondIcon";

    engine::Ref<engine::Sprite> moneySprite, diamondSprite;
    engine::Ref<engine::GameObject> moneyParent, moneyBoom;
    engine::Ref<engine::UI::Image> moneyImg;
    std::deque<engine::Ref<engine::GameObject>> arriveFirstMoney;
    engine::Vector3 pos{-1, 9.2f, 0};
    int32_t radius[2] = {0, 0};
    int32_t i = 0;
    int32_t angel0 = 0, angel1 = 0;
    int32_t maxnum = 0;
    engine::BigInteger getMoney;
    std::function<void()> callback;
    VirtualCurrency virtualCurrency = VirtualCurrency::Gold;
    std::shared_ptr<GameFrame::NormalPool> pool;
    engine::Ref<engine::GameObject> moneyL;
    engine::Tween tweener;

    void SetPool(std::shared_ptr<GameFrame::NormalPool> value) { pool = std::move(value); }
    void SetOrignal(VirtualCurrency currency, const engine::Vector3& origin, int32_t firstAngel, int32_t lastAngel,
                    int32_t maxNum, const engine::BigInteger& amount, std::function<void()> onArrive);

    REFLECT_ROOT(MoneyEffect, "Proj_Gearloft.MoneyEffect")

protected:
    void Update() override;

private:
    engine::Routine Pop();
    engine::Routine ReturnLater();
    bool flying_ = false;
};

class CustomEffectControl {
public:
    static constexpr const char* moneyEffect = "model/effect/GetMoneyEffect";
    static void CreateMoneyEffect(VirtualCurrency currency, engine::Vector3 origin, int32_t firstAngel,
                                  int32_t lastAngel, int32_t maxNum, engine::BigInteger amount,
                                  std::function<void()> onArrive);
    static void Dispose() { pool().reset(); }
    static std::shared_ptr<GameFrame::NormalPool>& pool();

    static constexpr float fadeTime = 0.3f;
    // Fade the alpha of both colours from 255 to 0 (from opaque even when already clear) and
    // return at once; nothing without a text.
    static void HideTextVerticalTwoColor(const engine::Ref<GameFrame::TextVerticalGradientTwoColor>& text);
    // Fade the alpha of all five colours from 1 to 0.
    static void HideTextVerticalThreeColor(const engine::Ref<GameFrame::TextVerticalGradientThreeColor>& text);
    // The two-colour gradient on `target`'s object; empty without one.
    static engine::Ref<GameFrame::TextVerticalGradientTwoColor> TwoColorOf(const engine::Ref<engine::GameObject>& target);
    static engine::Ref<GameFrame::TextVerticalGradientTwoColor> TwoColorOf(const engine::Ref<engine::Component>& target);

private:
    static engine::Task<> Launch(VirtualCurrency currency, engine::Vector3 origin, int32_t firstAngel, int32_t lastAngel,
                                 int32_t maxNum, engine::BigInteger amount, std::function<void()> onArrive);
};

}  // namespace Proj_Gearloft
