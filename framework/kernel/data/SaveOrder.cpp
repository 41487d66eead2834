/*
 * Saves the models first, then the store, so values a model puts there while saving are included.
 */
#include "framework/kernel/data/SaveOrder.h"

#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/UserDataPrefs.h"

namespace GameFrame {

void SaveModelsThenStore() {
    if (DataManagerPool::Instance().Models()) DataManagerPool::Instance().SaveData(true);
    UserDataPrefs::OnSave();
}

}  // namespace GameFrame
