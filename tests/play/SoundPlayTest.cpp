// Each game heard in the app's window loop: its first screen plays its music, a tap plays its
// sound, the game's volume at 0 is silence and a paused listener stops the music and the taps.
// What is heard is what the mixer hands the speakers each frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/AudioManager.h"
#include "framework/ui/audio/VoiceType.h"
#include "framework/ui/widgets/EventListener.h"
#include "games/brov3d/ui/Brov3D_StartUI.h"
#include "games/dwpuzzle/CupItem.h"
#include "games/dwpuzzle/LevelControl.h"
#include "tests/play/AppPlay.h"
#include "tools/dwpuzzle/solver/WaterSortSolver.h"

namespace play {
namespace {

// The speakers of the play: each frame it takes that frame's stretch of the mix, as the
// device would, and keeps what it heard since it was last cleared, frame by frame.
class Ear : public engine::Behaviour {
public:
    float peak = 0.0f;
    std::set<std::string> clips;
    // Samples at full scale (clipped) in the whole play; never cleared.
    int atFullScale = 0;
    void Clear() {
        peak = 0.0f;
        clips.clear();
        frames_.clear();
        since_ = engine::Time::unscaledTime();
    }
    std::string Heard() const {
        std::ostringstream out;
        out << "peak " << peak << ", clips:";
        for (const auto& c : clips) out << " " << c;
        // The frames that sounded, to tell a late start from a sound that went on.
        int shown = 0;
        for (const Frame& f : frames_) {
            if (f.peak == 0.0f && f.clips.empty()) continue;
            if (++shown > 40) {
                out << "\n  ...";
                break;
            }
            out << "\n  at " << f.at << " s, " << f.seconds << " s of sound: peak " << f.peak << "," << f.clips;
        }
        return out.str();
    }

protected:
    void LateUpdate() override {
        auto& mixer = engine::AudioMixer::Instance();
        Frame frame;
        frame.at = engine::Time::unscaledTime() - since_;
        frame.seconds = engine::Time::unscaledDeltaTime();
        for (const auto& voice : mixer.SoundingVoices()) {
            clips.insert(voice.clip);
            std::ostringstream heard;
            heard << " " << voice.clip << (voice.paused ? " (paused)" : "") << " at " << voice.volume;
            frame.clips += heard.str();
        }
        for (float v : mixer.Pull(frame.seconds)) {
            frame.peak = std::max(frame.peak, std::fabs(v));
            if (std::fabs(v) >= 1.0f) ++atFullScale;
        }
        peak = std::max(peak, frame.peak);
        frames_.push_back(std::move(frame));
    }

private:
    struct Frame {
        float at = 0.0f;
        float seconds = 0.0f;
        float peak = 0.0f;
        std::string clips;
    };
    std::vector<Frame> frames_;
    float since_ = 0.0f;
};

// Louder than this is heard; the games' sounds peak far above it.
constexpr float kAudible = 0.01f;

using ButtonAt = std::function<engine::Ref<engine::GameObject>()>;

std::shared_ptr<GameFrame::UIModule> UiNow() {
    return GameFrame::GameFrameEntry::HaveModule<GameFrame::UIModule>();
}

// An outlet of a window while the window is shown.
engine::Ref<engine::GameObject> Outlet(const std::string& window, const std::string& outlet) {
    auto ui = UiNow();
    auto w = ui ? ui->GetUI(window) : nullptr;
    if (!w || !w->viewObject || !w->viewObject->activeInHierarchy()) return {};
    auto go = w->Get(outlet);
    return go && go->activeInHierarchy() ? go : engine::Ref<engine::GameObject>();
}

bool Loading() {
    auto ui = UiNow();
    return !ui || ui->GetUI("LoadingUI") || ui->GetUI("Brov3D_LoadUI");
}

engine::Ref<engine::GameObject> Brov3DHome(const std::string& outlet) {
    auto ui = UiNow();
    auto start = ui ? ui->GetUI<Proj_Brov3D::Brov3D_StartUI>() : nullptr;
    if (!start || !start->viewObject || !start->mLoadViewOver) return {};
    auto home = start->mMainViews.find(Proj_Brov3D::EHomeViewItem::HomeView);
    if (home == start->mMainViews.end() || !home->second) return {};
    auto go = home->second->Get(outlet);
    return go && go->activeInHierarchy() ? go : engine::Ref<engine::GameObject>();
}

// Whether a click on the object reaches a handler: the button's own click event or the
// pointer listener the games' helpers attach.
bool Bound(const engine::Ref<engine::GameObject>& go) {
    if (auto button = go->GetComponent<engine::UI::Button>(); button && button->onClick.Count() > 0) return true;
    auto listener = go->GetComponent<GameFrame::EventListener>();
    return listener && listener->onClick.Count() > 0;
}

bool Interactable(const engine::Ref<engine::GameObject>& go) {
    auto selectable = go->GetComponent<engine::UI::Selectable>();
    return !selectable || selectable->IsInteractable();
}

// The alpha the object is drawn with through the canvas groups above it.
float Alpha(const engine::Ref<engine::GameObject>& go) {
    float alpha = 1.0f;
    for (auto t = go->transform(); t; t = t->parent()) {
        if (auto group = t->gameObject()->GetComponent<engine::UI::CanvasGroup>()) {
            alpha *= group->alpha();
            if (group->ignoreParentGroups) break;
        }
    }
    return alpha;
}

// Where the object lies on the screen, as its rect's corners.
engine::Rect ScreenRectOf(const engine::Ref<engine::GameObject>& go) {
    auto rt = go->transform().As<engine::RectTransform>();
    if (!rt) return {};
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    return engine::Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
}

ButtonAt OutletOf(std::string window, std::string outlet) {
    return [window, outlet] { return Outlet(window, outlet); };
}

class SoundPlay;
// What a player does to hear a sound: a tap on a button, or two taps on cups for a pour.
using Taps = std::function<void(SoundPlay&)>;

struct SoundGame {
    std::string game;
    // The first screen is up and takes taps.
    std::function<bool()> firstScreen;
    // The music of the first screen; empty for a game that ships none.
    std::string music;
    // Taps on the first screen that sound (a button that opens a window) and the clip heard.
    Taps first;
    std::string firstSound;
    // Taps that sound and bring the first screen back (the window's close button); none where
    // the first taps leave the first screen for good.
    Taps again;
    std::string againSound;
    // Where a first start is silent until the player turns the sound on: the buttons that do.
    std::vector<ButtonAt> soundOn;
};

class SoundPlay : public AppPlay {
public:
    // Taps a button once it can take the tap: shown, bound to its handler, interactable, and its
    // window settled (fully faded in, no longer moving or growing).
    void Press(const ButtonAt& button, const std::string& what) {
        std::string state = "not shown";
        engine::Rect last;
        int still = 0;
        const auto ready = [&] {
            auto go = button();
            if (!go) {
                state = "not shown";
                still = 0;
                return false;
            }
            const engine::Rect at = ScreenRectOf(go);
            still = at == last ? still + 1 : 0;
            last = at;
            state = !Bound(go)         ? "not bound to a handler"
                    : !Interactable(go) ? "not interactable"
                    : Alpha(go) < 1.0f  ? "still fading in"
                    : still < 2         ? "still moving"
                                        : "";
            return state.empty();
        };
        ASSERT_TRUE(RunUntil(ready, 15)) << what << " never took taps: " << state;
        ASSERT_TRUE(Tap(button())) << what;
    }
    // The first move of a solution of the board: the source cup lifts, the target takes the water.
    void Pour() {
        using DwPuzzle::LevelControl;
        // No cup is moving, pouring or receiving.
        auto still = [] {
            if (!LevelControl::HasInstance() || LevelControl::I().cupItems.empty()) return false;
            auto& level = LevelControl::I();
            if (level.lockInput || !level.cubeAimaIsCom || !level.CheckPerPushAnimCom() || level.curCupItem)
                return false;
            for (const auto& cup : level.cupItems) {
                if (cup->isStartReceive || cup->prepareReveiveW || cup->operateNum != 0 || !cup->animaCom)
                    return false;
            }
            return true;
        };
        ASSERT_TRUE(RunUntil(still, 15)) << "the cups never came to rest";
        dwpuzzle_tools::Board board;
        for (const auto& cup : LevelControl::I().cupItems) {
            std::vector<int> layers;
            for (int id : cup->LayerIds()) {
                if (id != 0) layers.push_back(id);
            }
            board.cups.push_back(layers);
        }
        board.capacity = LevelControl::I().cupItems[0]->cupMaxWaterNum;
        auto solved = dwpuzzle_tools::WaterSortSolver::Solve(board);
        ASSERT_TRUE(solved.solved && !solved.moves.empty());
        auto cup = [](int i) { return LevelControl::I().cupItems.at(static_cast<size_t>(i)); };
        const auto move = solved.moves[0];
        ASSERT_TRUE(Tap(cup(move.from)->viewObject));
        ASSERT_TRUE(RunUntil([&] { return cup(move.from)->isUp && LevelControl::I().cubeAimaIsCom; }, 3));
        ASSERT_TRUE(Tap(cup(move.to)->viewObject));
    }

protected:
    void TearDown() override {
        engine::AudioMixer::Instance().EndPull();
        AppPlay::TearDown();
    }
    Ear& ear() { return *ear_; }
    void Listen() {
        engine::AudioMixer::Instance().BeginPull();
        auto go = engine::GameObject::Create("PlayEar");
        engine::Object::DontDestroyOnLoad(go);
        ear_ = go->AddComponent<Ear>();
    }
    // Runs `seconds` of frames, keeping what was heard in them.
    void Hear(float seconds) {
        ear().Clear();
        RunSeconds(seconds);
    }
    // Keeps what the taps sounded, listening at least `seconds` after them. When a clip is
    // named, on until it is heard (a clip still loading starts a few frames late on a loaded
    // machine) and has played out, so the next listen hears nothing of it.
    void TapAndHear(const Taps& taps, float seconds = 0.6f, const std::string& clip = {}) {
        ear().Clear();
        taps(*this);
        if (HasFatalFailure()) return;
        RunSeconds(seconds);
        if (clip.empty()) return;
        RunUntil([&] { return HeardClip(clip); }, 5.0f);
        RunUntil([&] { return !Sounding(clip); }, 5.0f);
    }
    // After a change to what is heard: lets the one-shots that sounded before it play out, so a
    // listen hears only what sounds from the change on. A sound started after the change is not
    // waited for.
    void AfterChange() {
        std::set<engine::AudioMixer::VoiceId> before;
        for (const auto& voice : engine::AudioMixer::Instance().SoundingVoices()) {
            if (!voice.loop && !voice.paused) before.insert(voice.id);
        }
        RunUntil(
            [&] {
                for (const auto& voice : engine::AudioMixer::Instance().SoundingVoices()) {
                    if (before.count(voice.id)) return false;
                }
                return true;
            },
            5.0f);
    }
    static bool Sounding(const std::string& clip) {
        const auto clips = engine::AudioMixer::Instance().SoundingClips();
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
    bool Silent() const { return ear_->peak == 0.0f; }
    bool Audible() const { return ear_->peak > kAudible; }
    bool HeardClip(const std::string& clip) const { return ear_->clips.count(clip) > 0; }

    void PlayGame(const SoundGame& game);

    engine::Ref<Ear> ear_;
};

Taps PressOf(ButtonAt button, std::string what) {
    return [button, what](SoundPlay& play) { play.Press(button, what); };
}

std::vector<SoundGame> Games() {
    const Taps pour = [](SoundPlay& play) { play.Pour(); };
    return {
        // The cups sound as they pour; the buttons are silent. A first start is silent until the
        // settings window's switch turns the sound on.
        {"DwPuzzle",
         [] { return Outlet("MainFun_2UI", "btnSetting") && !Loading(); },
         "",
         pour,
         "pushWater",
         pour,
         "pushWater",
         {OutletOf("MainFun_2UI", "btnSetting"), OutletOf("SettingUI", "btnSoundSwift"),
          OutletOf("SettingUI", "btnContinue")}},
        {"Proj_Brov3D",
         [] { return Brov3DHome("Btn_Skin") && !Loading(); },
         "",
         PressOf([] { return Brov3DHome("Btn_Skin"); }, "the home page's skin button"),
         "1008",
         PressOf(OutletOf("Brov3D_SkinUI", "Btn_Close"), "the skin window's close button"),
         "1008",
         {}},
        // The title's one button leads into the game; its click is the native player's.
        {"Proj_Gearloft",
         [] { return Outlet("MainPanelUI", "btnStartGame") && !Loading(); },
         "bgm_main",
         PressOf(OutletOf("MainPanelUI", "btnStartGame"), "the title's start button"),
         "btn",
         {},
         "",
         {}},
        {"Proj_pemto",
         [] { return Outlet("MainFunUI", "btnPause") && !Loading(); },
         "",
         PressOf(OutletOf("MainFunUI", "btnPause"), "the pause button"),
         "1001",
         PressOf(OutletOf("PauseUI", "btnContinue"), "the pause window's continue button"),
         "1001",
         {}},
    };
}

SoundGame GameNamed(const std::string& name) {
    for (SoundGame& g : Games()) {
        if (g.game == name) return g;
    }
    ADD_FAILURE() << "no game " << name;
    return {};
}

void SoundPlay::PlayGame(const SoundGame& game) {
    auto& audio = GameFrame::AudioManager::Instance();
    StartApp(game.game);
    ASSERT_FALSE(HasFatalFailure());
    Listen();
    ASSERT_TRUE(RunUntil(game.firstScreen, 120, 8000)) << "the first screen never came up";
    Hear(1.5f);
    if (!game.music.empty()) {
        EXPECT_TRUE(Audible() && HeardClip(game.music)) << "no music on the first screen: " << ear().Heard();
    }
    for (size_t i = 0; i < game.soundOn.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(Press(game.soundOn[i], "sound switch tap " + std::to_string(i + 1)));
    }
    if (!game.music.empty()) {
        // The music switched off: what the next taps sound is heard alone.
        audio.SetMusicGameVolume(GameFrame::VoiceType::Music, 0.0f);
        AfterChange();
        Hear(0.5f);
        EXPECT_TRUE(Silent()) << "the music played on at volume 0: " << ear().Heard();
    }

    ASSERT_NO_FATAL_FAILURE(TapAndHear(game.first, 0.6f, game.firstSound));
    EXPECT_TRUE(Audible() && HeardClip(game.firstSound)) << "the tap was not heard: " << ear().Heard();

    // Muted: the next taps' sound starts and is not heard.
    audio.SetGameVolume(0.0f);
    AfterChange();
    if (game.again) {
        ASSERT_NO_FATAL_FAILURE(TapAndHear(game.again, 0.6f, game.againSound));
        EXPECT_TRUE(HeardClip(game.againSound)) << "the muted tap started no sound: " << ear().Heard();
    } else {
        Hear(0.5f);
    }
    EXPECT_TRUE(Silent()) << "heard while muted: " << ear().Heard();
    audio.SetGameVolume(1.0f);
    if (!game.music.empty()) {
        Hear(1.0f);
        EXPECT_TRUE(Audible() && HeardClip(game.music)) << "the music did not come back: " << ear().Heard();
    }

    // A paused listener: music and taps fall silent, and the music goes on after it.
    engine::AudioListener::SetPause(true);
    if (game.again) {
        ASSERT_NO_FATAL_FAILURE(TapAndHear(game.first));
    } else {
        Hear(1.0f);
    }
    EXPECT_TRUE(Silent()) << "heard while paused: " << ear().Heard();
    engine::AudioListener::SetPause(false);
    // What the pause held plays out first, so the last tap is heard by its own sound.
    AfterChange();
    if (!game.music.empty()) {
        Hear(1.0f);
        EXPECT_TRUE(Audible() && HeardClip(game.music)) << "the music did not go on: " << ear().Heard();
    }
    if (game.again) {
        ASSERT_NO_FATAL_FAILURE(TapAndHear(game.again, 0.6f, game.againSound));
        EXPECT_TRUE(Audible() && HeardClip(game.againSound)) << "the tap was not heard: " << ear().Heard();
    }
    EXPECT_EQ(ear().atFullScale, 0) << "samples of the play's sound at full scale";
}

// One app run per play (the games keep process-wide state), so one play per game.
TEST_P(SoundPlay, DwPuzzleIsHeard) {
    PlayGame(GameNamed("DwPuzzle"));
}
TEST_P(SoundPlay, Brov3DIsHeard) {
    PlayGame(GameNamed("Proj_Brov3D"));
}
TEST_P(SoundPlay, GearloftIsHeard) {
    PlayGame(GameNamed("Proj_Gearloft"));
}
TEST_P(SoundPlay, PemtoIsHeard) {
    PlayGame(GameNamed("Proj_pemto"));
}

INSTANTIATE_TEST_SUITE_P(Runs, SoundPlay, ::testing::ValuesIn(AllRuns()), RunName);

}  // namespace
}  // namespace play
