/*
 * Helpers through which world code reaches the clock, effects, sounds, windows, messages and saved
 * records. Module lookups happen on each call, and a missing module leads to a neutral result.
 * Loading a record is the involved part: text that cannot be the record is kept aside and refused,
 * while a partly damaged record is used and marked so that its file survives the next save.
 */
#include "games/gearloft/world/FloorFx.h"

#include "engine/reflect/JsonValue.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/SortingLayer.h"
#include "framework/kernel/core/GameFrameEntry.h"
#include "framework/ui/EffectModule.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/audio/UIAudioManager.h"
#include "framework/kernel/time/TimeModule.h"

#include "framework/kernel/log/CLog.h"

namespace Proj_Gearloft::FloorFx {

using GameFrame::GameFrameEntry;

int64_t NowSeconds() {
    auto time = GameFrameEntry::HaveModule<GameFrame::TimeModule>();
    return time ? time->GetNowTimeInt() : 0;
}

// `out` must point to an object of the type `info` describes, which LoadRecord ensures. Each path
// that returns false leaves `out` untouched.
bool LoadRecordValue(GameFrame::DataManagerBase& model, const engine::ValueInfo& info, void* out) {
    const std::string text = model.ReadLocalData();
    if (text.empty()) return false;
    engine::Json json;
    if (!engine::ParseJson(text, json) || !json.is_object()) {
        GameFrame::DataManagerHelper::KeepCorruptLocalData(model.DataKey(), "does not parse");
        return false;
    }
    // The game writes every field: an object holding none of them ("{}") is not the record.
    bool anyField = info.Type() == nullptr;
    // A value without a type description has no field names to look for, so `anyField` starts true
    // and this check is skipped.
    if (info.Type()) {
        for (const engine::FieldInfo& field : info.Type()->Fields()) anyField = anyField || json.contains(std::string(field.Name()));
    }
    if (!anyField) {
        GameFrame::DataManagerHelper::KeepCorruptLocalData(model.DataKey(), "holds none of the record's fields");
        return false;
    }
    std::vector<std::string> failed;
    // Conversion goes on past values that do not fit and collects them in `failed`, so one bad
    // field does not cost the player the others.
    engine::ValueFromJson(info, json, out, &failed);
    // A field left out (unless declared optional) was damaged: it keeps its first-run value.
    if (info.Type()) {
        for (const engine::FieldInfo& field : info.Type()->Fields()) {
            // Read-only fields and those of kind Other are not expected in the file, so their
            // absence is no sign of damage.
            const bool written = !field.IsReadOnly() && field.Kind() != engine::FieldKind::Other;
            if (written && !field.IsOptional() && !json.contains(std::string(field.Name()))) failed.push_back(field.Name());
        }
    }
    // What could be read is used; the file is kept aside before it is next saved.
    if (!failed.empty()) GameFrame::DataManagerHelper::MarkUncleanLocalData(model.DataKey(), "holds values that do not fit their fields");
    return true;
}

int64_t SecondsSince(int64_t saved, const char* field) {
    int64_t away = 0;
    // The subtraction is checked because a damaged save can hold any number: with a saved value of
    // INT64_MIN and a positive clock, the plain difference would overflow.
    if (__builtin_sub_overflow(NowSeconds(), saved, &away)) {
        GameFrame::CLog::Error(std::string("saved time out of range, counted as now: ") + field + "=" +
                               std::to_string(saved));
        return 0;
    }
    // With the clock at 1000, a saved 400 gives 600, while a saved 1500 gives -500 and so 0.
    return away > 0 ? away : 0;
}

int ShowEffect(int id, engine::Vector3 localPosition, const engine::Ref<engine::Transform>& parent,
               const std::string& sortingLayer, int sortingOrder) {
    auto effects = GameFrameEntry::HaveModule<GameFrame::EffectModule>();
    if (!effects) return -1;
    return effects->Show(id, localPosition, parent, engine::SortingLayer::NameToID(sortingLayer), sortingOrder);
}

void CloseEffect(int uid) {
    // Only negative ids mean no effect here; 0 is passed on to the module.
    if (uid < 0) return;
    if (auto effects = GameFrameEntry::HaveModule<GameFrame::EffectModule>()) effects->Close(uid);
}

void PlaySound(int id) { GameFrame::UIAudioManager::Instance().Play(GameFrame::AudioCompositeType::Parallel, {id}); }

bool WindowOpen(const std::string& className) {
    auto ui = GameFrameEntry::HaveModule<GameFrame::UIModule>();
    return ui && ui->GetUI(className) != nullptr;
}

void OpenWindow(const std::string& className, engine::BoxArray args) {
    auto ui = GameFrameEntry::HaveModule<GameFrame::UIModule>();
    if (!ui) return;
    // Windows live in the UI namespace or one of its window groups.
    for (const char* space : {"Proj_Gearloft.UI.MainMenu", "Proj_Gearloft.UI.Rebuild"}) {
        // The first namespace that has the class registered wins. A name found in neither is
        // opened in the plain UI namespace below, without a registry check.
        if (engine::TypeRegistry::Find(std::string(space) + "." + className)) {
            ui->Open(space, className, std::move(args));
            return;
        }
    }
    ui->Open("Proj_Gearloft.UI", className, std::move(args));
}

void CloseWindow(const std::string& className) {
    if (auto ui = GameFrameEntry::HaveModule<GameFrame::UIModule>()) ui->CloseForName(className);
}

// Removal goes by key and handler, so the caller has to keep the handler it added.
void Listen(bool add, const std::string& key, const GameFrame::MsgDispatcher::EventHandler& handler) {
    if (add) {
        GameFrame::MsgDispatcher::AddEventListener(key, handler);
    } else {
        GameFrame::MsgDispatcher::RemoveEventListener(key, handler);
    }
}

}  // namespace Proj_Gearloft::FloorFx
