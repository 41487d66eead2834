#pragma once
// The water-sort game's saved models, one per feature, each stored under its class name.
#include <vector>

#include "framework/kernel/data/DataManagerBase.h"
#include "games/dwpuzzle/Records.h"

namespace DwPuzzle {

class LevelManager : public GameFrame::DataManagerBase {
public:
    // What play can reach: grants stop at MaxCoinNum and winning stops at MaxLevelIndex
    // (LevelControl); a save beyond either is read at the bound and kept aside.
    static constexpr int MaxCoinNum = static_cast<int>(GameFrame::DataManagerHelper::MaxSavedCount);
    static constexpr int MaxLevelIndex = 999999;
    LevelSaveData saveData;
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    void RefreshChallengeLevels();
    REFLECT(LevelManager, "DwPuzzle.LevelManager", GameFrame::DataManagerBase)
};

class ChallengeLevelManager : public GameFrame::DataManagerBase {
public:
    ChallengeLevelData levelData;
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    REFLECT(ChallengeLevelManager, "DwPuzzle.ChallengeLevelManager", GameFrame::DataManagerBase)
};

class SkinManager : public GameFrame::DataManagerBase {
public:
    SkinData skinData;
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    REFLECT(SkinManager, "DwPuzzle.SkinManager", GameFrame::DataManagerBase)
};

class SkinUIManager : public GameFrame::DataManagerBase {
public:
    SkinUIData data;
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    REFLECT(SkinUIManager, "DwPuzzle.SkinUIManager", GameFrame::DataManagerBase)
};

class GuideManager : public GameFrame::DataManagerBase {
public:
    GuideData guideData;
    void OnInit() override;
    void OnSave() override;
    void OnRelease() override {}
    REFLECT(GuideManager, "DwPuzzle.GuideManager", GameFrame::DataManagerBase)
};

// Declares the models with the data-model pool (once per process).
void DeclareDataModels();

}  // namespace DwPuzzle
