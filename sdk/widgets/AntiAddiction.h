#pragma once
// AntiAddiction: the scrolling play-time notice, a one-line strip across the top or bottom
// of the screen. Only simplified-Chinese phones show it, and at most once per run: the
// shown and closed flags are process-wide, so the first instance shown is the only one ever
// shown, and a closed notice never comes back.
//
//   banner->InitAntiAddiction(canvas, Rect(0, 0, 720, 1280), false, 0);   // bottom strip
//   banner->ShowAntiAddiction("#7281DA", "");                             // default text
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Routine.h"
#include "engine/math/Rect.h"
#include "engine/reflect/Reflect.h"
#include "engine/tween/Tween.h"
#include "sdk/bridge/IAntiAddiction.h"

namespace GameFrame {

class AntiAddiction : public engine::Behaviour, public IAntiAddiction {
public:
    AntiAddiction() = default;
    AntiAddiction(const AntiAddiction& other);

    bool IsCanActive = false;
    engine::Ref<engine::RectTransform> AntiAddictionTxt;
    std::string txtContent;
    engine::Rect UIrect;
    engine::Tween AntiAddictionTxtTweener;
    static inline bool IsCloseAntiAddiction = false;
    static inline bool IsShowAntiAddiction = false;

    void InitAntiAddiction(const engine::Ref<engine::Transform>& parent, const engine::Rect& UIrect, bool isTop,
                           float OffsetY) override;
    // An empty colour is white, an empty text the stored one.
    void ShowAntiAddiction(const std::string& ContentCorlor, const std::string& txtContent) override;
    void CloseAntiAddiction() override;

    // The view loader sets AntiAddictionTxt by path ("AntiAddictionTxt": "Strip/Text").
    static void RegisterViewBindings();
    // The marquee's distance for the text's laid-out width: the text and the strip both pass.
    float ScrollDistance() const;

    static void ResetForTests();

    REFLECT(AntiAddiction, "GameFrame.AntiAddiction", void, FIELD(IsCanActive), FIELD(txtContent))

protected:
    void Awake() override;
    void Start() override;
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Routine ChangeAntiAddictionTxtDoT();
};

}  // namespace GameFrame
