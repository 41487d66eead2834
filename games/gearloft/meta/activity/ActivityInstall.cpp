/*
 * Passes two install calls on to the hint and notifier code: one makes classes creatable by name,
 * the other connects hooks.
 */
#include "games/gearloft/meta/activity/ActivityInstall.h"

#include "games/gearloft/meta/activity/AppNotify.h"
#include "games/gearloft/meta/hint/HintSources.h"
#include "games/gearloft/meta/hint/HitPointControl.h"

namespace Proj_Gearloft {

void InstallActivityFeatures() {
    HitPointControl::Install();
    AppNotify::RegisterNotifiers();
}

void InstallActivityHooks() {
    HitPointControl::InstallHooks();
    HintSources::Install();
}

}  // namespace Proj_Gearloft
