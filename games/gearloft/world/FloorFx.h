#pragma once
// Small helpers of the production world: effects by id on a named sorting layer, sounds by id,
// and windows opened or closed by class name (the windows live in layers above the world).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/Box.h"
#include "framework/kernel/core/MsgDispatcher.h"

namespace Proj_Gearloft::FloorFx {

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
