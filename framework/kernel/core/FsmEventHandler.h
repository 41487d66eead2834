#pragma once
// FsmEventHandler<T>: a state's handler of one event id: (machine, sender, user data).
#include "engine/reflect/Box.h"
#include "engine/signal/Action.h"

namespace GameFrame {

template <class T>
class IFsm;

template <class T>
using FsmEventHandler = engine::Action<IFsm<T>*, const engine::Box&, const engine::Box&>;

}  // namespace GameFrame
