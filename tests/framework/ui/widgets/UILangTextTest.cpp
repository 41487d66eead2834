/*
 * Checks that a label shows the text the language source gives for its key. SetUp installs a
 * source that looks keys up in the fixture's table, counts each read, and returns the key itself
 * when the table lacks it. Make builds a label with a language component and sets its key; a frame
 * step then lets the component run. Tests change the table to stand for a change of language.
 */
#include "framework/ui/widgets/UILangText.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/ViewLoader.h"
#include "framework/ui/UIViewTypes.h"
#include "framework/ui/widgets/RichLangText.h"
#include "framework/ui/widgets/UILangSource.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class UILangTextTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        UILangSource::Set(
            [this](const std::string& key) {
                ++reads;
                auto it = table.find(key);
                return it == table.end() ? key : it->second;
            },
            {});
    }
    // The source holds a pointer to this fixture, so it has to be taken out before the fixture
    // goes away.
    void TearDown() override {
        UILangSource::ResetForTests();
        EngineTest::TearDown();
    }
    template <class T>
    engine::Ref<T> Make(const std::string& key) {
        auto go = engine::GameObject::CreateUI("Label");
        // The Text goes on before the language component. The member label points to the one from
        // the latest Make call.
        label = go->AddComponent<engine::UI::Text>();
        auto lang = go->AddComponent<T>();
        lang->SetKey(key);
        return lang;
    }
    // The value for "two" holds a backslash and the letter n as two characters. The component has
    // to turn them into one real line break, which the case table below expects as "a\nb".
    std::map<std::string, std::string> table{{"hello", "你好"}, {"two", "a\\nb"}};
    engine::Ref<engine::UI::Text> label;
    int reads = 0;
};

TEST_F(UILangTextTest, ShowsTheKeysTextWithLineBreaksOrTheKeyItself) {
    struct Case {
        const char* key;
        const char* shown;
    };
    for (const Case c : {Case{"hello", "你好"}, Case{"two", "a\nb"}, Case{"missing", "missing"}}) {
        SCOPED_TRACE(c.key);
        auto lang = Make<UILangText>(c.key);
        StepFrames(1);
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(lang->Value(), c.shown);
    }
}

TEST_F(UILangTextTest, RefreshTakesTheNewLanguageAndSameKeyDoesNotReload) {
    auto lang = Make<RichLangText>("hello");
    StepFrames(1);
    table["hello"] = "<b>Hello</b>";
    const int before = reads;
    // Setting the same key causes no read, so the label keeps the old text although the table has
    // changed. Refresh reads the source again without a new key.
    lang->SetKey("hello");
    EXPECT_EQ(reads, before);
    EXPECT_EQ(label->text(), "你好");
    lang->Refresh();
    EXPECT_EQ(label->text(), "<b>Hello</b>");
}

TEST_F(UILangTextTest, AViewsLabelShowsTheLanguageAsSoonAsTheViewIsBuilt) {
    // Window code reads its labels right after the view is built, before any frame has run.
    UIViewTypes::Register();
    auto view = engine::UI::ViewLoader::InstantiateText(R"({"name": "Tab", "components": [
        {"type": "Text", "fields": {"text": "placeholder"}},
        {"type": "GameFrame.UILangText", "fields": {"key": "hello"}}]})", nullptr);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->GetComponent<engine::UI::Text>()->text(), "你好");
    // A label whose component code switches off before it first shows keeps what the code wrote.
    auto hidden = engine::UI::ViewLoader::InstantiateText(R"({"name": "Progress", "active": false, "components": [
        {"type": "Text", "fields": {"text": ""}},
        {"type": "GameFrame.UILangText", "fields": {"key": "hello"}}]})", nullptr);
    ASSERT_TRUE(hidden);
    // The order matters: the component is switched off and the text written while the object is
    // still inactive. Activating it then must not bring the key's text over "9/46".
    hidden->GetComponent<UILangText>()->SetEnabled(false);
    hidden->GetComponent<engine::UI::Text>()->SetText("9/46");
    hidden->SetActive(true);
    StepFrames(1);
    EXPECT_EQ(hidden->GetComponent<engine::UI::Text>()->text(), "9/46");
}

// Without a Text on the object, SetKey and Refresh have to pass quietly and Value gives an empty
// string, not the key.
TEST_F(UILangTextTest, WithoutLabelValueReadsEmpty) {
    auto lang = engine::GameObject::CreateUI("Bare")->AddComponent<UILangText>();
    lang->SetKey("hello");
    StepFrames(1);
    lang->Refresh();
    EXPECT_EQ(lang->Value(), "");
}

}  // namespace
}  // namespace GameFrame
