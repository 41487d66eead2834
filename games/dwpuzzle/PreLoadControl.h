#pragma once
// PreLoadControl: loads the pictures of every skin once per app run into two tables, the
// current background first. PreLoadData makes the picture file names.
#include <array>
#include <map>
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Sprite.h"
#include "framework/kernel/core/ControlBase.h"
#include "framework/kernel/core/IControl.h"

namespace DwPuzzle {

class PreLoadData {
public:
    // No JPEG decoder ships with the engine, so backgrounds are PNG pictures.
    static constexpr const char* kBgExtension = ".png";
    static std::string GetBgName(int index);
    static std::string GetBgIconName(int index);
    static std::string GetCupFrameName(int index);
    static std::string GetCupInsideName(int index);
    static std::string GetCupIconName(int index);
};

class PreLoadControl : public GameFrame::ControlBase<PreLoadControl>, public GameFrame::IControl {
public:
    static constexpr const char* SkinAltaName = "SkinImgs";

    bool ActiveUpdate() const override { return activeUpdate; }
    void SetActiveUpdate(bool value) override { activeUpdate = value; }
    void OnInit() override {}
    void Updata(float, float) override {}
    void OnDispose() override;

    void LoadSkinSprite();
    bool LoadIsCom() const;
    static int GetIndexBySpriteName(const std::string& spriteName);
    // A picture that could not be loaded: a small white one, so the start never waits for it.
    static engine::Ref<engine::Sprite> Placeholder();

    std::map<int, std::array<engine::Ref<engine::Sprite>, 2>> bgSprites;
    std::map<int, std::array<engine::Ref<engine::Sprite>, 3>> cupSprites;
    bool activeUpdate = true;
    int failedLoads = 0;

private:
    static engine::Routine LoadBgSprites();
    static engine::Routine LoadCupSprite();
    // Requests one picture; the slot gets the picture, or the placeholder when the load fails.
    static void Request(const std::string& fileName, std::shared_ptr<engine::Ref<engine::Sprite>> slot,
                        std::shared_ptr<std::string> nameOut);
    int generation_ = 0;
};

}  // namespace DwPuzzle
