/*
 * Moves and tints the strip drawn on a cup's water surface, in one of two modes. A push strip
 * follows a water image: SetInitState picks the image and places the strip, then Update scrolls
 * the texture and repositions it each frame. A receive strip climbs from the present surface to
 * targetPos at speed v. Update skips that mode, so its steps depend on UpdatePos being called from
 * elsewhere. isActive gates both modes, and ResetWave clears it and hides the strip.
 */
#include "games/dwpuzzle/Wave.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "games/dwpuzzle/CupItem.h"
#include "games/dwpuzzle/LevelControl.h"
#include "games/dwpuzzle/UtilityHelper.h"

namespace DwPuzzle {

using engine::Vector2;

void Wave::Awake() {
    waveImg = gameObject()->GetComponent<engine::UI::RawImage>();
    rectTrans = gameObject()->transform().As<engine::RectTransform>();
}

void Wave::Update() {
    if (!isActive || waveType != WaveType::push) return;
    WaveAniam();
    UpdatePos();
}

void Wave::ResetWave() {
    followImg = {};
    isActive = false;
    if (waveImg) {
        waveImg->SetColor(engine::Color::white());
        waveImg->uvRect = engine::Rect(0, 0, 1, 1);
        waveImg->SetEnabled(false);
    }
}

void Wave::ActiveWave(const engine::Ref<engine::UI::Image>& image) {
    if (waveImg) {
        waveImg->SetEnabled(true);
        waveImg->uvRect = engine::Rect(0, 0, 1, 1);
    }
    if (image) {
        SetInitState(image);
    } else {
        SetInitState();
    }
    isActive = true;
}

void Wave::SetInitState() {
    followImg = cubeItem ? cubeItem->GetTopColorWater() : engine::Ref<engine::UI::Image>();
    if (!followImg) {
        ResetWave();
        return;
    }
    // The first child of the followed image, when there is one, gives the rectangle to sit on;
    // otherwise the image's own rectangle is used.
    auto marker = followImg->gameObject()->transform();
    realRect = marker->childCount() > 0 ? marker->GetChild(0).As<engine::RectTransform>() : followImg->rectTransform();
    if (waveImg) waveImg->SetColor(followImg->color());
    if (waveType == WaveType::push && rectTrans && realRect) {
        auto corners = UtilityHelper::GetRectCorWordPos(realRect);
        auto parent = rectTrans->parent().As<engine::RectTransform>();
        Vector2 a = UtilityHelper::WorldPosToUIPos(corners[1], parent);
        Vector2 b = UtilityHelper::WorldPosToUIPos(corners[2], parent);
        // Midpoint of corners 1 and 2, already converted to the parent's space because anchored
        // positions are relative to it: (10, 40) and (50, 40) give (30, 40).
        rectTrans->SetAnchoredPosition(Vector2((a.x + b.x) / 2, (a.y + b.y) / 2));
    }
    UpdatePos();
}

void Wave::SetInitState(const engine::Ref<engine::UI::Image>& image) {
    followImg = image;
    if (!image || !rectTrans) return;
    if (waveImg) waveImg->SetColor(image->color());
    rectTrans->SetAnchoredPosition(image->rectTransform()->anchoredPosition());
    rectTrans->SetLocalRotation(image->rectTransform()->localRotation());
    UpdatePos();
}

void Wave::ActiveWave(int operateNum, const engine::Color& col) {
    if (waveImg) {
        waveImg->SetEnabled(true);
        waveImg->SetColor(col);
        waveImg->uvRect = engine::Rect(0, 0, 1, 1);
    }
    if (cubeItem && rectTrans) {
        const float w = cubeItem->viewRect ? cubeItem->viewRect->rect().width : 0.0f;
        const int n = cubeItem->waterNum();
        // Heights are counted in water layers. With realHeight 30, two layers present and one
        // arriving, the strip starts at 60 and heads for 90.
        rectTrans->SetAnchoredPosition(Vector2(w / 2, cubeItem->realHeight * static_cast<float>(n)));
        targetPos = Vector2(w / 2, cubeItem->realHeight * static_cast<float>(n + operateNum));
    }
    // Needs both the start position and targetPos from above, since the speed comes from the
    // distance between them.
    CalV();
    isActive = true;
}

// Spreads the climb over the time the pour takes: distance 60 with 2 layers at speed 4 lasts 0.5,
// so v is 120. A layer count or speed of zero or less gives v = 0 instead of a division by zero.
void Wave::CalV() {
    if (!cubeItem || !rectTrans) return;
    const float m = static_cast<float>(cubeItem->operateNum);
    const float speed = LevelControl::I().waterFlowSpeed * LevelControl::I().speedRat;
    const float distance = (targetPos - rectTrans->anchoredPosition()).magnitude();
    v = m > 0 && speed > 0 ? distance / (m / speed) : 0;
}

void Wave::UpdatePos() {
    if (!isActive || !rectTrans) return;
    const float dt = engine::Time::deltaTime();
    if (waveType == WaveType::receive) {
        Vector2 pos = rectTrans->anchoredPosition();
        Vector2 delta = targetPos - pos;
        const float d = delta.magnitude();
        const float step = v * dt;
        // The last step lands exactly on the target rather than past it, then retires the strip.
        // Handling d = 0 here also keeps the division by d below valid.
        if (d <= step || d <= 0) {
            rectTrans->SetAnchoredPosition(targetPos);
            ResetWave();
        } else {
            rectTrans->SetAnchoredPosition(pos + delta * (step / d));
        }
        return;
    }
    if (!followImg) return;
    rectTrans->SetLocalRotation(followImg->rectTransform()->localRotation());
    const float h = followImg->rectTransform()->rect().height;
    Vector2 pos = rectTrans->anchoredPosition();
    rectTrans->SetAnchoredPosition(Vector2(pos.x, pos.y - ((1 - followImg->fillAmount()) * h + 0.5f)));
}

void Wave::WaveAniam() {
    if (!waveImg) return;
    const float x = waveImg->uvRect.x;
    waveImg->uvRect = engine::Rect(x + engine::Time::deltaTime(), 0, 1, 1);
}

}  // namespace DwPuzzle

REFLECT_DEFINE(::DwPuzzle::Wave)
