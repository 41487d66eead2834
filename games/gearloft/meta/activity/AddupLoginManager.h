#pragma once
// AddupLoginManager: the cumulative login progress: rows taken, today's claim, the days counted
// after the last row. A day counts only on a later local date than the last one seen.
#include <cstdint>

#include "framework/kernel/data/DataManagerBase.h"
#include "framework/kernel/data/DataManagerPool.h"

namespace Proj_Gearloft {

struct AddupLoginUserData {
    int32_t loginId = 0;
    bool get = false;
    // Day of the year of the last day change seen.
    int32_t saveTimeDay = 0;
    int32_t LoginDay = 0;
    // The local date (day number) of the last day change seen.
    int64_t checkDay = 0;
    REFLECT_ROOT(AddupLoginUserData, "Proj_Gearloft.AddupLoginUserData", FIELD(loginId), FIELD(get), FIELD(saveTimeDay),
                 FIELD(LoginDay), FIELD(checkDay))
};

class AddupLoginManager : public GameFrame::DataManagerBase {
public:
    AddupLoginUserData userData;

    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    void AddLogin() {
        userData.loginId += 1;
        userData.get = true;
    }

    REFLECT(AddupLoginManager, "Proj_Gearloft.AddupLoginManager", GameFrame::DataManagerBase)
};

inline const bool addupLoginManagerDeclared =
    GameFrame::DataManagerPool::DeclareModel<AddupLoginManager>("Proj_Gearloft");

}  // namespace Proj_Gearloft
