#pragma once
// TipControl: the game's tip service. ShowTip(text) puts a toast in the toast window TipTextUI
// (at most three stacked; a fourth starts the removal of the oldest); the dialog forms open the
// one- and two-button tip windows; PlayTipAnima plays the tip animations they all use.
//
//   TipControl::I().ShowTip(lang->Get("GL.VirtualCurrency.NotFully.Gold"));
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Reflect.h"
#include "games/gearloft/core/GearloftControl.h"

namespace Proj_Gearloft {

enum class TipAnima { TipAnima_None = 1, TipAnima_Scale = 2, TipAnima_ScaleX = 3, TipAnima_ScaleY = 4, TipAnima_Alpha = 5 };
REFLECT_ENUM(TipAnima, "Proj_Gearloft.TipAnima", TipAnima_None, TipAnima_Scale, TipAnima_ScaleX, TipAnima_ScaleY, TipAnima_Alpha)
enum class ShowUIType { ShowIn = 1, ShowOut = 2 };
REFLECT_ENUM(ShowUIType, "Proj_Gearloft.ShowUIType", ShowIn, ShowOut)

// A tip request as a record; nothing in the game builds one.
struct TipUIData {
    std::string _tipLang;
    std::function<void()> OKClick, BackClick;
    TipAnima tipAnimaIn = TipAnima::TipAnima_Alpha, tipAnimaOut = TipAnima::TipAnima_Alpha;
    static constexpr float animaInTime = 0.3f, animaOutTime = 0.3f, playTime = 3;
    TipUIData() = default;
    explicit TipUIData(std::string tip) : _tipLang(std::move(tip)) {}
    TipUIData(std::string tip, std::function<void()> ok) : _tipLang(std::move(tip)), OKClick(std::move(ok)) {}
    std::string tipLang() const;
};

class TipControl : public GearloftControl<TipControl> {
public:
    static constexpr TipAnima DefaultTipAnima = TipAnima::TipAnima_Alpha;
    static constexpr int tipMaxCount = 3;
    bool isShowTip = false;
    bool leave = false;

    void OnInit() override;
    void OnDispose() override;

    static float animaInTime();
    static float animaOutTime();
    static float stayTime();

    void ShowTip(const std::string& tips, TipAnima tipAnimaIn = DefaultTipAnima, TipAnima tipAnimaOut = DefaultTipAnima);
    void ShowTip(const std::string& tips, std::function<void()> OKClick, TipAnima tipAnimaIn, TipAnima tipAnimaOut);
    void ShowTip(const std::string& tips, std::function<void()> OKClick, std::function<void()> BackClick, TipAnima tipAnimaIn,
                 TipAnima tipAnimaOut);
    void ShowStockTip(std::function<void()> OKClick);
    engine::Task<> ShowStallFingerAnima(int stallId1, int stallId2, bool isTop);
    static void PlayTipAnima(const engine::Ref<engine::Transform>& transformUI, TipAnima tipAnima, ShowUIType showType, float playTime);

    // A field-by-field copy through reflection: plain values (and text) come back as they are; a
    // reflected object becomes a new object of its own run-time type with every reflected field
    // copied from it, a field that does not copy being skipped. Shallow: shared objects stay
    // shared. Null for null or for a type that reflection cannot create.
    template <class T>
    static T DeepCopyByReflection(const T& obj) {
        return obj;
    }
    template <class T>
    static std::shared_ptr<T> DeepCopyByReflection(const std::shared_ptr<T>& obj) {
        if (!obj) return nullptr;
        const engine::TypeInfo* type = engine::RuntimeTypeOf(*obj);
        if (!type) type = &engine::TypeOf<T>();
        std::shared_ptr<void> copy = CopyFields(*type, engine::MostDerived(obj.get()));
        if (!copy) return nullptr;
        T* view = static_cast<T*>(type->UpcastTo(engine::TypeOf<T>(), copy.get()));
        return view ? std::shared_ptr<T>(std::move(copy), view) : nullptr;
    }

private:
    // A new object of `type` with the reflected fields of `obj` (an object of that type) copied.
    static std::shared_ptr<void> CopyFields(const engine::TypeInfo& type, const void* obj);
    engine::Task<> ShowTipRoutine(std::string tips);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Proj_Gearloft
