#include "native/NativeSounds.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetPacker.h"
#include "engine/cs/Strings.h"
#include "engine/platform/File.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace native {

namespace {

// A path the player may open: relative, with no way up out of the packaged folder.
bool Safe(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos) return false;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        const std::string part =
            path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (part == "..") return false;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return true;
}

// The clip a loaded bundle carries for the game-relative path ("audio/once/btn.wav").
engine::Ref<engine::AudioClip> FromBundles(const std::string& relative) {
    const std::string bundleName = engine::AssetPacker::BundleNameFor(relative);
    const std::string assetName = engine::AssetPacker::AssetNameFor(relative);
    for (const auto& bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) {
        if (!bundle || bundle->name() != bundleName) continue;
        auto asset = bundle->LoadAsset(assetName, engine::AssetType::AudioClip);
        if (auto clip = asset.As<engine::AudioClip>()) return clip;
    }
    return {};
}

}  // namespace

void NativeSounds::Preload(const std::string& paths) {
    // What is not packaged yet may come with a bundle loaded later; a play looks again.
    for (const std::string& path : engine::cs::Split(paths, ',', engine::cs::SplitOptions::RemoveEmptyEntries)) {
        Find(path, false);
    }
}

int32_t NativeSounds::Play(const std::string& path, bool loop, float pitch, float pan, float gain,
                           float effectsVolume) {
    engine::Ref<engine::AudioClip> clip = Find(path, true);
    if (!clip) return 0;
    Prune();
    Playing sound;
    // The mixer makes volume, pitch and pan sane; an unset effects volume is full.
    sound.settings.volume = gain * (std::isfinite(effectsVolume) ? effectsVolume : 1.0f);
    sound.settings.pitch = pitch;
    sound.settings.pan = pan;
    sound.settings.loop = loop;
    sound.voice = engine::AudioMixer::Instance().Play(clip, 0.0f, sound.settings);
    const int32_t id = nextId_;
    nextId_ = nextId_ == std::numeric_limits<int32_t>::max() ? 1 : nextId_ + 1;
    playing_[id] = sound;
    return id;
}

void NativeSounds::Pause(int32_t id) {
    auto it = playing_.find(id);
    if (it != playing_.end()) SetPaused(it->second, true);
}

void NativeSounds::Resume(int32_t id) {
    auto it = playing_.find(id);
    if (it != playing_.end()) SetPaused(it->second, false);
}

void NativeSounds::Stop(int32_t id) {
    auto it = playing_.find(id);
    if (it == playing_.end()) return;
    engine::AudioMixer::Instance().Stop(it->second.voice);
    playing_.erase(it);
}

void NativeSounds::PauseAll() {
    for (auto& [id, sound] : playing_) SetPaused(sound, true);
}

void NativeSounds::ResumeAll() {
    for (auto& [id, sound] : playing_) SetPaused(sound, false);
}

void NativeSounds::StopAll() {
    for (auto& [id, sound] : playing_) engine::AudioMixer::Instance().Stop(sound.voice);
    playing_.clear();
}

void NativeSounds::Unload(const std::string& path) {
    clips_.erase(path);
    reported_.erase(path);
}

void NativeSounds::End() {
    StopAll();
    clips_.clear();
    reported_.clear();
}

engine::Ref<engine::AudioClip> NativeSounds::Find(const std::string& path, bool logMissing) {
    auto known = clips_.find(path);
    if (known != clips_.end()) return known->second;
    engine::Ref<engine::AudioClip> clip;
    if (Safe(path)) {
        const std::string file = engine::Paths::streamingAssetsPath() + "/" + path;
        if (engine::File::Exists(file)) {
            if (auto bytes = engine::File::ReadAllBytes(file)) {
                clip = engine::AudioClip::FromWav(engine::File::GetFileNameWithoutExtension(path), *bytes);
            }
        } else {
            // "<platform>/<game folder>/" leads the path; the rest is the game's own path.
            const size_t platform = path.find('/');
            const size_t game = platform == std::string::npos ? platform : path.find('/', platform + 1);
            if (game != std::string::npos) clip = FromBundles(path.substr(game + 1));
        }
    }
    if (clip) {
        clips_[path] = clip;
    } else if (logMissing && reported_.insert(path).second) {
        engine::Log::Error("native: no sound at " + path + "; the game plays it itself");
    }
    return clip;
}

void NativeSounds::SetPaused(Playing& sound, bool paused) {
    sound.settings.paused = paused;
    engine::AudioMixer::Instance().Set(sound.voice, sound.settings);
}

void NativeSounds::Prune() {
    auto& mixer = engine::AudioMixer::Instance();
    std::erase_if(playing_, [&](const auto& entry) {
        return !mixer.IsSounding(entry.second.voice);
    });
}

}  // namespace native
