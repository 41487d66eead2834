#pragma once
// The skin unlock rules over the skin control's record: the free-unlock test, the kind test that
// drives the badges, one unlock attempt (gold and energy are spent only when the skin is still
// locked and the funds are there), the guide skin and the unlock-count reports.
//
//   if (SkinRules::IsSkinItemUnlock(1003)) SkinRules::UnlockOnceSkin(1003);
#include "games/pemto/logic/Skin.h"

namespace Proj_pemto::Skin::SkinRules {

// Whether a locked skin may be unlocked for free now; false for an unlocked or unknown skin.
bool IsSkinItemUnlock(int skinId);
bool IsSkinTypeUnlock(SkinType type);
// One attempt; true when the skin is unlocked afterwards by this call.
bool UnlockOnceSkin(int skinId);
void UnlockGuideSkin();
void ReportSkinState(int skinId);
// The lock entry of a skin, or null.
SkinLockData* LockData(int skinId);

}  // namespace Proj_pemto::Skin::SkinRules
