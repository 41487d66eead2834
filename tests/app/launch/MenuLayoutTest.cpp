// The game menu, every entry and service button shown, passes the layout check at the two
// screen sizes the app ships for, on a Chinese and on an English phone (where no text may be in
// Chinese, Japanese or Korean script).
#include <gtest/gtest.h>

#include "engine/ui/Screen.h"
#include "tests/app/launch/MenuDevice.h"
#include "tests/support/LayoutCheck.h"

namespace GameFrame {
namespace {

using engine::testing::LayoutCheck;

struct Phone {
    int w, h;
    bool english;
};

class MenuLayout : public testing::MenuDevice, public ::testing::WithParamInterface<Phone> {
protected:
    void SetUp() override {
        MenuDevice::SetUp();
        UsePhone(GetParam().english ? kEnglishPhone : "");
        // Every service the native layer can switch on is on.
        PLXSDKManager::nativeSwitchQuery = [](SDKOpenFunction) { return true; };
        engine::Screen::SetResolution(GetParam().w, GetParam().h);
    }
    void TearDown() override {
        engine::Screen::Reset();
        MenuDevice::TearDown();
    }
};

TEST_P(MenuLayout, NothingOverlapsOrLiesOffTheScreen) {
    OpenMenu();
    auto menu = Menu();
    ASSERT_TRUE(menu);
    for (auto* info : {&menu->DwPuzzle, &menu->Proj_pemto, &menu->Proj_Brov3D, &menu->Proj_Gearloft,
                       &menu->DwPuzzleSingle}) {
        ASSERT_TRUE(info->Item);
    }
    ShowEveryEntry(*menu);
    auto article = engine::GameObject::Find("UICanvas/GameMenu/Services/btnArticle");
    ASSERT_TRUE(article);
    ASSERT_TRUE(article->activeInHierarchy());
    // The banner shows on the Chinese phone only.
    EXPECT_EQ(menu->antiAddiction->gameObject()->activeSelf(), !GetParam().english);
    StepFrames(2);
    LayoutCheck::Options o;
    // The anti-addiction notice runs across its bar, clipped by it, on purpose.
    o.ignored = {"AntiAddictionTxt"};
    o.latinOnly = GetParam().english;
    auto offences = LayoutCheck::Run(o);
    EXPECT_TRUE(offences.empty()) << GetParam().w << "x" << GetParam().h << (GetParam().english ? " English" : "")
                                  << ":\n"
                                  << LayoutCheck::Describe(offences);
}

INSTANTIATE_TEST_SUITE_P(Phones, MenuLayout,
                         ::testing::Values(Phone{720, 1280, false}, Phone{1080, 2160, false}, Phone{720, 1280, true},
                                           Phone{1080, 2160, true}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h) +
                                    (info.param.english ? "_English" : "_Chinese");
                         });

}  // namespace
}  // namespace GameFrame
