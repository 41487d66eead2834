/*
 * Registers component types by name, testing each name first so that a repeated call, or a name
 * already registered elsewhere, is skipped.
 */
#include "sdk/widgets/VideoBtnViews.h"

#include "engine/core/ComponentRegistry.h"
#include "sdk/widgets/AntiAddiction.h"
#include "sdk/widgets/ModelVideoBtn.h"
#include "sdk/widgets/PLXVideoBtn.h"
#include "sdk/widgets/UIVideoBtn.h"

namespace GameFrame {
namespace {

template <class T>
void RegisterOnce(const char* fullName) {
    // The test comes before Register, so an existing registration under this name is kept.
    if (!engine::ComponentRegistry::IsRegistered(fullName)) engine::ComponentRegistry::Register<T>(fullName);
}

}  // namespace

void VideoBtnViews::Register() {
    // The names for UIVideoBtn and PLXVideoBtn match those in their REFLECT lines; rename both
    // together.
    RegisterOnce<UIVideoBtn>("GameFrame.UIVideoBtn");
    RegisterOnce<ModelVideoBtn>("GameFrame.ModelVideoBtn");
    RegisterOnce<PLXVideoBtn>("GameFrame.PLXVideoBtn");
    // The play-time banner's view carries its component and its text reference too.
    if (!engine::ComponentRegistry::IsRegistered("GameFrame.AntiAddiction")) AntiAddiction::RegisterViewBindings();
}

}  // namespace GameFrame
