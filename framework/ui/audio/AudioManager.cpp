/*
 * Holds the sound state that other sound parts look up by id, in one instance made on first use.
 * InitAudioManager fills the table from the game's rows, hands the native one-shot paths to the
 * preload hook, then makes the audio root and the listener; CreateNode makes these itself when the
 * root is missing. Nodes stay registered under their ids until DestroyNode or ClearNode stops and
 * drops them. Destroy stops the nodes before it destroys the root, and a later CreateNode builds a
 * new root.
 */
#include "framework/ui/audio/AudioManager.h"

#include "engine/core/StaticState.h"
#include "engine/core/Transform.h"
#include "engine/cs/Strings.h"
#include "engine/platform/Log.h"
#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/GlobalData.h"
#include "framework/kernel/log/CLog.h"
#include "framework/kernel/log/ObjectText.h"
#include "framework/resources/assets/KeywordEncryption.h"
#include "framework/ui/audio/AudioHooks.h"
#include "framework/ui/audio/AudioParallel.h"
#include "framework/ui/audio/AudioSequence.h"
#include "framework/ui/audio/AudioSingle.h"
#include "framework/ui/audio/AudioTools.h"
#include "framework/ui/audio/UIAudioManager.h"

namespace GameFrame {

namespace {
constexpr std::string_view kOnceFolder = "Audio/Once";
// Just past the separator after "Audio/Once".
constexpr int kOnceSplit = 11;

std::unique_ptr<AudioManager>& Slot() {
    static std::unique_ptr<AudioManager> instance;
    return instance;
}
}  // namespace

AudioManager& AudioManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<AudioManager>();
    return *slot;
}

void AudioManager::ResetForTests() {
    Slot().reset();
}

void AudioManager::InitAudioManager(const std::vector<AudioData>& rows) {
    audioTable_.clear();
    for (const auto& row : rows) {
        // Rows with ids 5, 6, 5, 7 leave 5 and 6 in the table, and the return comes before the
        // preload and OnCreate.
        if (!audioTable_.emplace(row.id, row).second) {
            CLog::Error("AudioManager.InitAudioManager: repeated audio id " + std::to_string(row.id));
            return;
        }
    }
    engine::Log::Info("开始预加载音频");
    std::string list;
    for (const auto& row : rows) {
        if (!engine::cs::Contains(row.ResPath, kOnceFolder)) continue;
        std::string path = NativePath(row.ResPath);
        if (path.empty()) {
            CLog::Error("AudioManager.InitAudioManager: one-shot path without a file name: " + row.ResPath);
            continue;
        }
        list += path + ",";
        // AudioOnceAction looks its row up here through GetAndroidAudioID to decide whether to try
        // the native player.
        nativePaths_[row.id] = path;
    }
    AudioHooks::Get().preloadEffect(list);
    engine::Log::Info("预加载音频完成");
    OnCreate();
}

// The caller has checked that the folder occurs in the path. For "Res/Audio/Once/Hit.MP3" it is
// found at 4, so k is 15: "res/audio/once/" is lower-cased and "Hit.MP3" keeps its case.
std::string AudioManager::NativePath(const std::string& resPath) {
    const int k = engine::cs::LastIndexOf(resPath, kOnceFolder) + kOnceSplit;
    // A path that ends right at "Audio/Once" puts k one past its size, where substr would throw.
    if (k > static_cast<int>(resPath.size())) return {};
    return AppSetting::PlatformName() + "/" + KeywordEncryption::GetValue(AppSetting::MineGameName()) + "/" +
           engine::cs::ToLower(std::string_view(resPath).substr(0, k)) + resPath.substr(k);
}

void AudioManager::OnCreate() {
    engine::Log::Info("OnCreate");
    CreateAudioRoot();
    MoveAudioListen(AudioMode::A2D);
}

void AudioManager::CreateAudioRoot() {
    engine::Log::Info("CreateAudioRoot:" + ObjectText(audioRoot_));
    if (audioRoot_) return;
    engine::Log::Info("CreateAudioRoot: creating AudioRoot");
    audioRoot_ = engine::GameObject::Create("AudioRoot");
    engine::Object::DontDestroyOnLoad(audioRoot_);
}

// The pointer aims into audioTable_, so it holds only until InitAudioManager or ClearNode empties
// the table; copy the row to keep it longer.
const AudioData* AudioManager::GetAudioData(int id) const {
    auto it = audioTable_.find(id);
    return it == audioTable_.end() ? nullptr : &it->second;
}

std::string AudioManager::GetAndroidAudioID(int id) const {
    auto it = nativePaths_.find(id);
    return it == nativePaths_.end() ? std::string() : it->second;
}

std::shared_ptr<AudioCompositeBase> AudioManager::CreateNode(AudioCompositeType type,
                                                             engine::Ref<engine::GameObject> parent) {
    engine::Log::Info("m_AudioRoot ===" + ObjectText(audioRoot_));
    if (!audioRoot_) {
        engine::Log::Info("m_AudioRoot是空 播放音频");
        OnCreate();
    }
    std::vector<int> used;
    for (const auto& [id, node] : nodes_) used.push_back(id);
    // The ids in use are handed over because storing a node under a registered id would replace
    // the node already there.
    const int id = AudioTools::RandomId(MinNodeId, MaxNodeId, used.empty() ? nullptr : &used);
    if (!parent) parent = audioRoot_;
    std::shared_ptr<AudioCompositeBase> node;
    switch (type) {
        case AudioCompositeType::Single:
            node = std::make_shared<AudioSingle>(parent, id, "single_" + std::to_string(id));
            break;
        case AudioCompositeType::Sequence:
            node = std::make_shared<AudioSequence>(parent, id, "sequence_" + std::to_string(id));
            break;
        case AudioCompositeType::Parallel:
            node = std::make_shared<AudioParallel>(parent, id, "parallel_" + std::to_string(id));
            break;
        default:
            return nullptr;
    }
    nodes_[id] = node;
    return node;
}

void AudioManager::DestroyNode(int nodeId) {
    auto it = nodes_.find(nodeId);
    if (it == nodes_.end()) return;
    // This copy keeps the node alive through Stop, which may itself remove the entry. For the same
    // reason the erase below goes by id and not by the iterator, which could be invalid by then.
    auto node = it->second;
    node->Stop(0);
    nodes_.erase(nodeId);
}

void AudioManager::ClearNode() {
    // Stops may reach back into the table (a player destroying its node): walk a copy.
    auto nodes = nodes_;
    for (auto& [id, node] : nodes) node->Stop(0);
    nodes_.clear();
    audioTable_.clear();
}

void AudioManager::MoveAudioListen(AudioMode mode) {
    auto camera = AudioHooks::Get().uiCamera();
    if (!listener_) {
        auto go = engine::GameObject::Create("AudioListener");
        listener_ = go->AddComponent<engine::AudioListener>();
    }
    // In any other mode, or while there is no UI camera, the listener stays where it is; a later
    // A2D call can still attach it.
    if (mode == AudioMode::A2D && camera) listener_->transform()->SetParent(camera->transform(), true);
}

void AudioManager::SetMusicGameVolume(VoiceType type, float volume) {
    if (type == VoiceType::Sound) {
        GlobalData::SetSoundGameVolume(volume);
    } else if (type == VoiceType::Music) {
        GlobalData::SetMusicGameVolume(volume);
    }
    // Sent after the setters, and also for a voice type that neither branch above handles.
    MsgDispatcher::SendMessage("GlobalVolumeChange", engine::BoxArray{engine::Box(type), engine::Box(volume)});
}

void AudioManager::SetGameVolume(float volume) {
    SetMusicGameVolume(VoiceType::Music, volume);
    SetMusicGameVolume(VoiceType::Sound, volume);
}

void AudioManager::Destroy() {
    AudioHooks::Get().end();
    ClearNode();
    if (audioRoot_) engine::Object::Destroy(audioRoot_);
    audioRoot_ = nullptr;
    // The listener may hang under the UI camera, so destroying the audio root would not take it
    // along.
    if (listener_ && listener_->gameObject()) engine::Object::Destroy(listener_->gameObject());
    listener_ = nullptr;
    UIAudioManager::Destroy();
}

}  // namespace GameFrame

ENGINE_RESET_WITH_ENGINE(GameFrame::AudioManager::ResetForTests);
