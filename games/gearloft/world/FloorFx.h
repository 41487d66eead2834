#pragma once
// Small helpers of the production world: effects by id on a named sorting layer, sounds by id,
// and windows opened or closed by class name (the windows live in layers above the world).
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Box.h"
#include "engine/reflect/Json.h"
#include "framework/kernel/core/MsgDispatcher.h"
#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/DataManagerHelper.h"

namespace Proj_Gearloft::FloorFx {

// Whole seconds of the framework clock (0 without a time module).
int64_t NowSeconds();
// Seconds from a saved reading of that clock to now: 0 for a reading after now (a clock set
// back), and 0 with an error line for a reading no clock can give (the difference overflows).
int64_t SecondsSince(int64_t saved, const char* field);

// LoadRecord over the record's reflected description, so the JSON work is compiled once.
bool LoadRecordValue(GameFrame::DataManagerBase& model, const engine::ValueInfo& info, void* out);
// Reads the model's saved record into `out`; false when there is none or it does not parse
// (the unreadable text is then kept aside so the next save does not destroy it).
template <class R>
bool LoadRecord(GameFrame::DataManagerBase& model, R& out) {
    return LoadRecordValue(model, engine::ValueInfoOf<R>(), &out);
}

// The effect's id, or -1 when it could not be shown.
int ShowEffect(int id, engine::Vector3 localPosition, const engine::Ref<engine::Transform>& parent,
               const std::string& sortingLayer, int sortingOrder);
void CloseEffect(int uid);
void PlaySound(int id);
bool WindowOpen(const std::string& className);
void OpenWindow(const std::string& className, engine::BoxArray args = {});
void CloseWindow(const std::string& className);
// Adds (or with `add` false removes) a message handler.
void Listen(bool add, const std::string& key, const GameFrame::MsgDispatcher::EventHandler& handler);

}  // namespace Proj_Gearloft::FloorFx
