/*
 * Draws one chapter node from the config row and state handed to SetData. SetData stores both,
 * writes the level range it gets from ChapterAndLevelCtr and then calls UpdateState, which
 * switches the pictures and the name colour. The child parts are looked up once by BindParts, and
 * a part the node lacks is skipped wherever it would be used. Select only toggles the highlight
 * and opens the level window; it leaves the stored state alone.
 */
#include "games/brov3d/game/ChapterState.h"

#include "engine/ui/Image.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/kernel/lang/LangModule.h"
#include "framework/kernel/log/CLog.h"
#include "games/brov3d/game/BrovWindows.h"
#include "games/brov3d/game/ChapterAndLevelCtr.h"

namespace Proj_Brov3D {

namespace {

// Gives an empty reference for a missing node or child, which Show and the other users of the
// parts test for.
engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& go, const char* name) {
    if (!go) return {};
    if (auto t = go->transform()->Find(name)) return t->gameObject();
    return {};
}

void Show(const engine::Ref<engine::GameObject>& go, bool visible) {
    if (go) go->SetActive(visible);
}

}  // namespace

void ChapterState::BindParts() {
    // SetData and UpdateState call this too, so the node can be filled before Awake has run. The
    // flag is set even when some children are missing, so children added later are not picked up.
    if (bound_) return;
    bound_ = true;
    auto go = gameObject();
    Img_Select = Child(go, "Img_Select");
    Img_MapLock = Child(go, "Img_MapLock");
    Img_Flag = Child(go, "Img_Flag");
    Img_FlagLock = Child(go, "Img_FlagLock");
    if (auto progress = Child(go, "chapterProgress")) chapterProgress = progress->transform();
    if (auto name = Child(go, "Txt_Name")) Txt_Name = name->GetComponent<engine::UI::Text>();
    if (auto level = Child(go, "Txt_Level")) Txt_Level = level->GetComponent<engine::UI::Text>();
}

void ChapterState::SetData(const ChapterConfig& config, CHAPTERSTATE state) {
    BindParts();
    mChapterConfig = config;
    mChapterState = state;
    if (Txt_Level) {
        // A chapter without levels has no range to print, so the label's whole parent is hidden,
        // not just the text.
        if (config.ChapterLevelNum < 1) {
            if (auto parent = Txt_Level->transform()->parent()) parent->gameObject()->SetActive(false);
        } else {
            const auto [first, last] = ChapterAndLevelCtr::I().GetChapterLevelRange(config.ChapterIndex);
            // Without a language module the label shows the text key itself. With one, the two
            // numbers are put into the translated pattern, for example 11 and 30 for a second
            // chapter of 20 levels after one of 10.
            std::string text = LangEnumBrov::UI_Chapter_NowProgress;
            if (auto lang = GameFrame::GameFrameEntry::HaveModule<GameFrame::LangModule>())
                text = lang->GetFormat(LangEnumBrov::UI_Chapter_NowProgress, first, last);
            Txt_Level->SetText(text);
        }
    }
    UpdateState();
}

void ChapterState::TintFlags() {
    if (Img_Flag) {
        if (auto image = Img_Flag->GetComponent<engine::UI::Image>()) image->SetColor(engine::Color::white());
    }
    if (Img_FlagLock) {
        // The image is searched for from Img_FlagLock up through its parents. Both callers have
        // already hidden Img_FlagLock by this point.
        if (auto image = Img_FlagLock->GetComponentInParent<engine::UI::Image>(true)) image->SetColor(engine::Color::white());
    }
}

void ChapterState::UpdateState() {
    BindParts();
    auto go = gameObject();
    GameFrame::CLog::Log("----------章节:" + (go ? go->name() : std::string()));
    // UNLOCK and NEW draw the same apart from Img_Select, which only NEW shows. LOCK leaves
    // Img_Flag as it was and uses the grey name colour, nameColors[1].
    switch (mChapterState) {
        case CHAPTERSTATE::LOCK:
            GameFrame::CLog::Log("State:未解锁");
            Show(Img_Select, false);
            Show(Img_MapLock, true);
            Show(Img_FlagLock, true);
            if (Txt_Name) Txt_Name->SetColor(nameColors[1]);
            break;
        case CHAPTERSTATE::UNLOCK:
            GameFrame::CLog::Log("State:已解锁");
            Show(Img_MapLock, false);
            Show(Img_Select, false);
            Show(Img_Flag, true);
            Show(Img_FlagLock, false);
            TintFlags();
            if (Txt_Name) Txt_Name->SetColor(nameColors[0]);
            break;
        case CHAPTERSTATE::NEW:
            GameFrame::CLog::Log("State:最新解锁章节");
            Show(Img_Select, true);
            Show(Img_Flag, true);
            Show(Img_MapLock, false);
            Show(Img_FlagLock, false);
            if (Txt_Name) Txt_Name->SetColor(nameColors[0]);
            TintFlags();
            break;
    }
}

void ChapterState::Select(bool select) {
    Show(Img_Select, select);
    // The window receives the row stored by SetData, so SetData must come first; before it, the
    // row is a default one.
    if (select) BrovWindows::Open("Brov3D_LevelUI", {engine::Box(mChapterConfig)});
}

}  // namespace Proj_Brov3D

REFLECT_DEFINE(::Proj_Brov3D::ChapterState)
