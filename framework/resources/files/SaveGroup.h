#pragma once
// SaveGroup: the saves made while it lives reach the disk together (FileManager::BeginSaveGroup).
//
//   SaveGroup group;
//   GrantItems();         // saves the models
//   RecordTheOrder();     // saves the store
//   group.Commit();       // one journal, then every file
//
// A group left without Commit commits as it ends, so no save is ever dropped.
#include "framework/resources/files/FileManager.h"

namespace GameFrame {

class SaveGroup {
public:
    SaveGroup() { FileManager::Instance().BeginSaveGroup(); }
    ~SaveGroup() {
        if (!committed_) FileManager::Instance().CommitSaveGroup();
    }
    SaveGroup(const SaveGroup&) = delete;
    SaveGroup& operator=(const SaveGroup&) = delete;

    // False (logged) when the journal or a file could not be written.
    bool Commit() {
        if (committed_) return true;
        committed_ = true;
        return FileManager::Instance().CommitSaveGroup();
    }

private:
    bool committed_ = false;
};

}  // namespace GameFrame
