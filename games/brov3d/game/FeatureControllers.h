/*
 * Lets nine controllers be created, updated and disposed through IControl while their hooks are
 * still empty. The classes share one shape: an update flag that starts off, an OnInit and an
 * Updata without a body, and an OnDispose that gives up the singleton. ControlBase takes each
 * class as its own template argument, so their bases are separate types. They hold no references
 * to one another, so nothing in them depends on the order in which they are created or disposed.
 */
#pragma once
// The feature controllers the root registers whose features are not built yet: each is a
// framework controller singleton that does nothing yet and clears its singleton when disposed.
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace Proj_Brov3D {

// ResCtr: block-skin material cache.
class ResCtr : public GameFrame::ControlBase<ResCtr>, public GameFrame::IControl {
public:
    // Reports the stored flag and nothing more; as long as Updata is empty, switching the flag on
    // changes nothing this class does.
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    // The parameters stay unnamed because they are unused, but their types have to match the base
    // declaration for override to compile.
    void Updata(float, float) override {}
    // Code that still needs the singleton during disposal has to run before this call.
    void OnDispose() override { ClearInstance(); }

private:
    bool activeUpdate_ = false;
};

// SkinMgr: block skins and themes.
class SkinMgr : public GameFrame::ControlBase<SkinMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

private:
    // The flag belongs to the object, so a newly made controller starts with updates off, whatever
    // SetActiveUpdate gave an earlier one.
    bool activeUpdate_ = false;
};

// GameChannelCtr: level-table variant.
class GameChannelCtr : public GameFrame::ControlBase<GameChannelCtr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

private:
    bool activeUpdate_ = false;
};

// ChapterAndLevelCtr: chapters, levels and stars.
class ChapterAndLevelCtr : public GameFrame::ControlBase<ChapterAndLevelCtr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    // Reads nothing, so creating this controller does not need the configuration tables to be
    // loaded first.
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

private:
    bool activeUpdate_ = false;
};

// GameStoreMgr: the store.
class GameStoreMgr : public GameFrame::ControlBase<GameStoreMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

private:
    bool activeUpdate_ = false;
};

// GameActivityMgr: activities and quick-mode tickets.
class GameActivityMgr : public GameFrame::ControlBase<GameActivityMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

private:
    bool activeUpdate_ = false;
};

// TimeUtilities: new-day relay.
class TimeUtilities : public GameFrame::ControlBase<TimeUtilities>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    // Takes both frame times and drops them, so no clock is kept here.
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

private:
    bool activeUpdate_ = false;
};

// GameAIMgr: simulated opponent.
class GameAIMgr : public GameFrame::ControlBase<GameAIMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    // Giving up the singleton is all there is to undo, because OnInit acquires nothing.
    void OnDispose() override { ClearInstance(); }

private:
    bool activeUpdate_ = false;
};

// AchievementMgr: achievements and login days.
class AchievementMgr : public GameFrame::ControlBase<AchievementMgr>, public GameFrame::IControl {
public:
    bool ActiveUpdate() const override { return activeUpdate_; }
    void SetActiveUpdate(bool value) override { activeUpdate_ = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override { ClearInstance(); }

private:
    // The only field of the class: no achievement or login-day progress is held here, so disposal
    // loses none.
    bool activeUpdate_ = false;
};

}  // namespace Proj_Brov3D
