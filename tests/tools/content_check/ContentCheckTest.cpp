/*
 * Packs a small made-up game, runs the content check over the packed output, and compares the
 * findings and errors word for word with what is expected. The fixture keeps the texts of five
 * files as members: a case calls Reset, changes some of them, and PackAndCheck writes them out,
 * packs afresh and returns the report. Other files are written straight to disk by SetUp or by a
 * test and stay until that test changes them. The closing test leaves the made-up game aside and
 * runs the same packer and check over the games in the source tree.
 */
#include "tools/content_check/lib/ContentCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "engine/assets/AssetPacker.h"
#include "tests/support/EngineTest.h"

namespace tools {
namespace {

namespace fs = std::filesystem;

// The parent directories come first because an ofstream does not create them. The stream is a
// temporary, closed at the end of its statement, so the text is on disk before a later step packs
// or removes the file. Binary mode keeps "\n" as one byte on every platform.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A short mono 16-bit PCM sound.
std::string Wav() {
    // RIFF numbers are little-endian, so the low byte goes first: 8000 is 0x1F40 and becomes 40 1F
    // 00 00. Each char() keeps the low eight bits of the shifted value.
    auto u32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // 32 zero bytes are 16 samples of silence at two bytes a sample.
    const std::string samples(32, '\0');
    // The RIFF size is the whole sound less its first eight bytes: 36 bytes of headers plus 32 of
    // samples, 68 in a total of 76. The rate fields must agree: 8000 samples a second of one
    // two-byte channel make 16000 bytes a second in blocks of two.
    return "RIFF" + u32(36 + samples.size()) + "WAVE" + "fmt " + u32(16) + u16(1) + u16(1) + u32(8000) + u32(16000) +
           u16(2) + u16(16) + "data" + u32(samples.size()) + samples;
}

// The name-map hook hands back the bytes it was given, so the map is plain text in these packs.
// Both callers leave games empty.
engine::PackReport Pack(const fs::path& assets, const fs::path& out, std::vector<std::string> games = {}) {
    engine::PackOptions o;
    o.assetsRoot = assets;
    o.outputRoot = out;
    o.games = std::move(games);
    o.encryptNameMap = [](std::string_view plain) { return std::vector<uint8_t>(plain.begin(), plain.end()); };
    return engine::AssetPacker::Pack(o);
}

// A small game: an atlas of two sprites, a language table, an item table naming sprites and
// language keys, a sound and its table, an effect row and its view, a shop view with a
// localised title, and one source file naming a sprite.
class ContentCheckFixture : public engine::testing::EngineTest {
public:
    // The base SetUp runs before dataRoot() is asked for its path. What is written here serves
    // each case of a test; the five texts that Reset fills reach the disk later, in PackAndCheck.
    void SetUp() override {
        EngineTest::SetUp();
        root = dataRoot().path() / "fixture";
        game = root / "assets" / "FixtureGame";
        // 64 by 64 pixels hold both atlas rects: coin at x 0 and gem at x 32, each 32 wide and
        // high.
        WriteText(game / "UIAtlas/Icons.png.solid", R"({"width":64,"height":64,"color":"#FF0000"})");
        // A picture of its own (a sprite named alone, as a floor's model names its pictures).
        WriteText(game / "Art/badge.png.solid", R"({"width":8,"height":8,"color":"#00FF00"})");
        WriteText(game / "Art/badge.sprite", R"({"texture":"badge.png","pixelsPerUnit":8})");
        Reset();
        WriteText(game / "Audio/click.wav", Wav());
        WriteText(game / "Data/Config/AudioConfig.json", R"([{"id":1,"ResPath":"Audio/click.wav"}])");
        // Item 1 names this row by its id 7. The effect rule below maps type 0 to "UI/" and
        // appends res, which gives Prefabs/Effect/UI/Sparkle, the prefab written next.
        WriteText(game / "Data/Config/EffectConfig.json", R"([{"id":7,"type":0,"res":"Sparkle"}])");
        WriteText(game / "Prefabs/Effect/UI/Sparkle.prefab", R"({"name":"Sparkle"})");
        // In the code pattern, group 1 is the sprite and group 2 the atlas, so SetSprite(image,
        // "coin", "Icons", false) asks for coin in Icons. The lazy [^;]*? passes over the first
        // argument without running on into the next statement.
        WriteText(root / "rules/FixtureGame.json", R"({
            "sources": ["src"],
            "language": {"table": "LanguageConfig", "column": "id"},
            "effects": {"table": "EffectConfig", "column": "id"},
            "columns": [
              {"tables": ["ItemConfig"], "column": "icon", "kind": "sprite", "atlas": "Icons"},
              {"tables": ["ItemConfig"], "column": "name", "kind": "langKey"},
              {"tables": ["ItemConfig"], "column": "effectId", "kind": "effect"},
              {"tables": ["AudioConfig"], "column": "ResPath", "kind": "sound"},
              {"tables": ["EffectConfig"], "column": "res", "kind": "prefab", "path": "Prefabs/Effect/{map:type}{value}",
               "maps": {"type": {"0": "UI/"}}}
            ],
            "code": [{"pattern": "SetSprite\\([^;]*?,\\s*\"([^\"]+)\"\\s*,\\s*\"([^\"]+)\"", "kind": "sprite", "name": 1, "atlas": 2}]
        })");
    }
    // The complete content of the files a case may damage.
    void Reset() {
        atlas = R"({"texture":"Icons.png","sprites":[{"name":"coin","rect":[0,0,32,32]},{"name":"gem","rect":[32,0,32,32]}]})";
        // Each key is named once, by an item or by the shop's title, so taking one away leaves a
        // single name unanswered.
        language = R"([{"id":"Item.Coin"},{"id":"Item.Gem"},{"id":"Shop.Title"}])";
        // The empty effect list of item 2 names nothing, so the two rows together count as one
        // effect id.
        items = R"([{"id":1,"icon":"coin","name":{"key":"Item.Coin"},"effectId":[7]},{"id":2,"icon":"gem","name":{"key":"Item.Gem"},"effectId":[]}])";
        // The view names sprites in two ways: the Image by an object with atlas and name, the
        // SpriteRenderer by a bare sprite name, which the badge.sprite written in SetUp answers.
        shop = R"({"name":"Shop","components":[{"type":"Image","fields":{"color":"#FFFFFF","sprite":{"atlas":"Icons","name":"coin"}}}],
                  "children":[{"name":"title","components":[{"type":"GameFrame.UILangText","fields":{"key":"Shop.Title"}}]},
                              {"name":"badge","components":[{"type":"SpriteRenderer","fields":{"sprite":"badge"}}]}]})";
        source = "void Show() { UIExtension::SetSprite(image, \"coin\", \"Icons\", false); }\n";
    }
    // Changes must be in the members before the call: an edit made on disk to one of these five
    // files would be overwritten here.
    ContentCheck::Report PackAndCheck() {
        WriteText(game / "UIAtlas/Icons.spriteatlas", atlas);
        WriteText(game / "Data/Config/LanguageConfig.json", language);
        WriteText(game / "Data/Config/ItemConfig.json", items);
        WriteText(game / "Prefabs/UI/Shop.prefab", shop);
        WriteText(root / "src/Shop.cpp", source);
        const fs::path out = root / "streaming";
        // Several cases pack into the same directory within one test. Output left from a complete
        // pack could still hold the sprite or scene that the present case took away, and hide the
        // finding.
        fs::remove_all(out);
        engine::PackReport packed = Pack(root / "assets", out);
        // Damaged content is still expected to pack, since spotting the damage is the check's
        // part. EXPECT lets the run go on, so the report is compared as well.
        EXPECT_TRUE(packed.ok) << (packed.errors.empty() ? "" : packed.errors.front());
        ContentCheck::Options o;
        o.streamingRoot = out;
        o.rulesDir = root / "rules";
        // Rules and findings give source paths relative to this directory, hence "src/Shop.cpp".
        o.sourceRoot = root;
        return ContentCheck::Run(o);
    }
    fs::path root, game;
    std::string atlas, language, items, shop, source;
};

// The order of the report is kept, so a comparison with these texts pins the order of the findings
// too.
std::vector<std::string> Texts(const ContentCheck::Report& report) {
    std::vector<std::string> texts;
    for (const auto& f : report.findings) texts.push_back(f.Text());
    return texts;
}

TEST_F(ContentCheckFixture, CompleteContentHasNoFindings) {
    const ContentCheck::Report report = PackAndCheck();
    // What follows << is evaluated on failure alone, so front() is not called on an empty list
    // here or on the next line.
    EXPECT_TRUE(report.errors.empty()) << report.errors.front();
    EXPECT_TRUE(report.findings.empty()) << Texts(report).front();
    // Two icons, two keys, one effect id, one sound, one effect view, the shop's title, colour
    // and atlas sprite, the pictures of its image and of its badge, the source line's sprite.
    EXPECT_EQ(report.checked.at("FixtureGame"), 13);
}

// Each damage, one at a time, gives exactly one finding naming what names the missing thing.
TEST_F(ContentCheckFixture, EachMissingNameIsReportedWithWhatNamesIt) {
    struct Case {
        const char* what;
        // The fixture comes in as an argument, so the lambdas need no capture and the damage is
        // applied to the running test's own members.
        std::function<void(ContentCheckFixture&)> damage;
        const char* finding;
    };
    // A view finding carries the view's name, its packed path in lower case and the node's path
    // from the root. Cases that replace the whole shop leave the title key or the badge unused,
    // which adds nothing to the report: content that no one names is no finding.
    const Case cases[] = {
        {"sprite removed from the atlas",
         [](ContentCheckFixture& f) { f.atlas = R"({"texture":"Icons.png","sprites":[{"name":"coin","rect":[0,0,32,32]}]})"; },
         "FixtureGame: missing sprite 'Icons/gem' named by table ItemConfig row id=2 column icon"},
        {"language key removed",
         [](ContentCheckFixture& f) { f.language = R"([{"id":"Item.Coin"},{"id":"Shop.Title"}])"; },
         "FixtureGame: missing langKey 'Item.Gem' named by table ItemConfig row id=2 column name"},
        {"view names an unknown key",
         [](ContentCheckFixture& f) {
             // The whole view is replaced, and Shop.Nope is the one name left in it that has no
             // row.
             f.shop = R"({"name":"Shop","children":[{"name":"title","components":[{"type":"GameFrame.UILangText","fields":{"key":"Shop.Nope"}}]}]})";
         },
         "FixtureGame: missing langKey 'Shop.Nope' named by view Shop (prefabs/ui/shop.prefab.vorix3d) node Shop/title"},
        {"view caption written in Chinese without its language key",
         [](ContentCheckFixture& f) {
             // A caption is reported as captionKey, with the caption itself in place of a key.
             f.shop = R"({"name":"Shop","children":[{"name":"title","components":[{"type":"Text","fields":{"text":"商店"}}]}]})";
         },
         "FixtureGame: missing captionKey '商店' named by view Shop (prefabs/ui/shop.prefab.vorix3d) node Shop/title"},
        {"view colour that does not parse",
         [](ContentCheckFixture& f) { f.shop = R"({"name":"Shop","components":[{"type":"Image","fields":{"color":"quality_1"}}]})"; },
         "FixtureGame: missing color 'quality_1' named by view Shop (prefabs/ui/shop.prefab.vorix3d) node Shop Image.color"},
        {"view names a sprite its atlas does not hold",
         [](ContentCheckFixture& f) {
             // Icons is packed, so the finding is about the sprite and writes it as atlas/name.
             f.shop = R"({"name":"Shop","components":[{"type":"Image","fields":{"sprite":{"atlas":"Icons","name":"ruby"}}}]})";
         },
         "FixtureGame: missing sprite 'Icons/ruby' named by view Shop (prefabs/ui/shop.prefab.vorix3d) node Shop Image.sprite"},
        {"view names a sprite of an atlas the game does not pack",
         [](ContentCheckFixture& f) {
             // Here the atlas itself is unknown. The finding is about the atlas and adds the
             // sprite in brackets, although Icons does hold a coin.
             f.shop = R"({"name":"Shop","components":[{"type":"Image","fields":{"sprite":{"atlas":"Buttons","name":"coin"}}}]})";
         },
         "FixtureGame: missing atlas 'Buttons' named by view Shop (prefabs/ui/shop.prefab.vorix3d) node Shop Image.sprite (sprite 'coin')"},
        {"view names an atlas sprite without its name",
         [](ContentCheckFixture& f) {
             // With no sprite name to report, the finding quotes the JSON of the reference as it
             // stands.
             f.shop = R"({"name":"Shop","components":[{"type":"Image","fields":{"sprite":{"atlas":"Icons"}}}]})";
         },
         "FixtureGame: missing sprite '{\"atlas\":\"Icons\"}' named by view Shop (prefabs/ui/shop.prefab.vorix3d) node Shop Image.sprite"},
        {"item names an effect row that does not exist",
         [](ContentCheckFixture& f) { f.items = R"([{"id":1,"icon":"coin","name":{"key":"Item.Coin"},"effectId":[8]}])"; },
         "FixtureGame: missing effect '8' named by table ItemConfig row id=1 column effectId"},
        {"view image left white without a picture",
         [](ContentCheckFixture& f) {
             // The colour parses and no name is wrong; the fault is that a full white Image has no
             // sprite. The node path stands in the place of the name.
             f.shop = R"({"name":"Shop","children":[{"name":"icon","components":[{"type":"Image","fields":{"color":"#FFFFFF"}}]}]})";
         },
         "FixtureGame: missing picture 'Shop/icon' named by view Shop (prefabs/ui/shop.prefab.vorix3d) Image, drawn as a plain "
         "white panel without a sprite"},
        {"view image with neither colour nor picture (white)",
         [](ContentCheckFixture& f) {
             // An Image that gives no colour counts as white, so the finding is the same as in the
             // case before.
             f.shop = R"({"name":"Shop","children":[{"name":"icon","components":[{"type":"Image","fields":{"raycastTarget":false}}]}]})";
         },
         "FixtureGame: missing picture 'Shop/icon' named by view Shop (prefabs/ui/shop.prefab.vorix3d) Image, drawn as a plain "
         "white panel without a sprite"},
        {"view raw image without a texture",
         [](ContentCheckFixture& f) {
             // Eight digits with full alpha are as white as six, and a RawImage is asked for a
             // texture instead of a sprite.
             f.shop = R"({"name":"Shop","children":[{"name":"preview","components":[{"type":"RawImage","fields":{"color":"#FFFFFFFF"}}]}]})";
         },
         "FixtureGame: missing picture 'Shop/preview' named by view Shop (prefabs/ui/shop.prefab.vorix3d) RawImage, drawn as a "
         "plain white panel without a texture"},
        {"model's sprite renderer with a colour and no sprite",
         [](ContentCheckFixture& f) {
             // A colour excuses an Image, which then shows as a coloured panel, but not a
             // SpriteRenderer, which draws nothing without its sprite.
             f.shop = R"({"name":"Shop","children":[{"name":"Stell","components":[{"type":"SpriteRenderer","fields":{"color":"#42A5F5"}}]}]})";
         },
         "FixtureGame: missing picture 'Shop/Stell' named by view Shop (prefabs/ui/shop.prefab.vorix3d) SpriteRenderer, which "
         "draws nothing without a sprite"},
        {"model names a sprite no bundle holds",
         [](ContentCheckFixture& f) {
             // A bare sprite name belongs to no atlas, so the finding gives it without the
             // "Icons/" kind of prefix.
             f.shop = R"({"name":"Shop","children":[{"name":"Stell","components":[{"type":"SpriteRenderer","fields":{"sprite":"market"}}]}]})";
         },
         "FixtureGame: missing sprite 'market' named by view Shop (prefabs/ui/shop.prefab.vorix3d) node Shop/Stell SpriteRenderer.sprite"},
        {"code names a sprite of another atlas",
         [](ContentCheckFixture& f) { f.source = "\n  SetSprite(img, \"coin\", \"Buttons\", true);\n"; },
         "FixtureGame: missing atlas 'Buttons' named by src/Shop.cpp:2 (sprite 'coin')"},
    };
    for (const Case& c : cases) {
        // Names the case in each failure below, including one raised inside PackAndCheck.
        SCOPED_TRACE(c.what);
        Reset();
        c.damage(*this);
        const ContentCheck::Report report = PackAndCheck();
        EXPECT_TRUE(report.errors.empty());
        // Comparing the whole list also fails the case when a second finding turns up beside the
        // expected one.
        EXPECT_EQ(Texts(report), std::vector<std::string>{c.finding});
    }
}

TEST_F(ContentCheckFixture, AMissingSoundOrTableIsFoundAndABrokenRuleFileIsAnError) {
    // The table row written by SetUp still names the sound, so its removal leaves the row without
    // an answer.
    fs::remove(game / "Audio/click.wav");
    // These rules replace the ones from SetUp and leave out the item, effect and code rules. The
    // last column rule points at a table the game does not have, which is reported against the
    // rule, as there is no row to name.
    WriteText(root / "rules/FixtureGame.json", R"({"language":{"table":"LanguageConfig","column":"id"},
                                                   "columns":[{"tables":["AudioConfig"],"column":"ResPath","kind":"sound"},
                                                   {"tables":["NoSuchConfig"],"column":"x","kind":"langKey"}]})");
    // A rule file that does not parse gives an error under its own stem, and the findings of
    // FixtureGame must still come through beside it.
    WriteText(root / "rules/Other.json", "not json");
    const ContentCheck::Report report = PackAndCheck();
    EXPECT_EQ(Texts(report), (std::vector<std::string>{
                                 "FixtureGame: missing sound 'Audio/click.wav' named by table AudioConfig row id=1 column ResPath",
                                 "FixtureGame: missing table 'NoSuchConfig' named by rule for column x"}));
    // ASSERT, because the next line reads errors[0].
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_EQ(report.errors[0], "rule file of Other is missing or not a JSON object");
}

// Graphics without a picture that are no fault: a panel of a colour, a white card behind its own
// text, a mask that hides its graphic, and graphics the rule file says the code (or a component)
// gives their picture or colour, or that are white on purpose. Each list entry must still be
// true: its quote in its source, its node a white graphic without a picture; otherwise the check
// says so.
TEST_F(ContentCheckFixture, GraphicsTheCodeOrTheViewAccountsForAreNoFindingsAndEachListEntryIsChecked) {
    // The quotes in the rule entries below are looked up in this text, so a change here must be
    // carried over to each "sets" that is meant to match.
    const std::string shopCode = "void Fill(Shop& s) { s.icon->SetSprite(CoinOf(s)); s.bar->SetColor(Tint()); }\n";
    // Builds a shop whose one child, icon, has the given components. The argument is the inside of
    // a JSON list, so several components are joined by commas, and an empty kids leaves the
    // children out altogether.
    const auto view = [](const std::string& icon, const std::string& kids) {
        return R"j({"name":"Shop","children":[{"name":"icon","components":[)j" + icon + "]" +
               (kids.empty() ? std::string() : ",\"children\":[" + kids + "]") + "}]}";
    };
    const std::string white = R"j({"type":"Image","fields":{"color":"#FFFFFF"}})j";
    // The j delimiter is needed: the quote ends in )" and would close a plain raw string too
    // early.
    const std::string listed =
        R"j("codeFilled": [{"view": "Shop", "nodes": ["Shop/icon"], "code": "src/Shop.cpp", "sets": "s.icon->SetSprite(CoinOf(s))"}])j";
    // Stops before the component's type, so the Image and SpriteRenderer cases can each add their
    // own ending.
    const std::string noPicture = "FixtureGame: missing picture 'Shop/icon' named by view Shop (prefabs/ui/shop.prefab.vorix3d) ";
    // kids comes last and has a default, so a row can leave it out. rules is written without a
    // leading comma; the loop adds it.
    struct Case {
        const char* what;
        std::string icon;   // the icon node's components
        std::string rules;  // what the rule file adds
        std::vector<std::string> findings;
        std::vector<std::string> errors;
        std::string kids = {};  // the icon node's children
    };
    // A quote that does not match, or a source that is gone, gives an error, yet the entry still
    // accounts for its node and no finding follows. A plainPanels entry with an empty "why" is
    // refused instead, so both its error and the finding appear. The SpriteRenderer also yields
    // both, since that list does not cover its kind. In "#FFFFFF30" the alpha is 48 of 255, too
    // faint to count as a plain white panel.
    const Case cases[] = {
        {"a white card behind its own text", white, "", {}, {},
         R"j({"name":"txt","components":[{"type":"Text","fields":{"text":"Sale"}}]})j"},
        {"a panel of a colour", R"j({"type":"Image","fields":{"color":"#2E7D32"}})j", "", {}, {}},
        {"a faint white light", R"j({"type":"Image","fields":{"color":"#FFFFFF30"}})j", "", {}, {}},
        {"a mask that hides its graphic", white + R"j(,{"type":"Mask","fields":{"showMaskGraphic":false}})j", "", {}, {}},
        {"an input field's white box", white + R"j(,{"type":"InputField","fields":{"text":"1"}})j", "", {}, {}},
        {"filled by the code it quotes", white, listed, {}, {}},
        {"a component that gives the picture", white + R"j(,{"type":"Game.LangImage","fields":{"key":"banner"}})j",
         R"j("pictureComponents": [{"type": "Game.LangImage", "code": "src/Shop.cpp", "sets": "s.icon->SetSprite"}])j", {}, {}},
        {"white on purpose", white, R"j("plainPanels": [{"view": "Shop", "nodes": ["Shop/icon"], "why": "the shop's white sign"}])j",
         {}, {}},
        {"a quote its source does not hold", white,
         R"j("codeFilled": [{"view": "Shop", "nodes": ["Shop/icon"], "code": "src/Shop.cpp", "sets": "s.icon->SetSprite(Gem())"}])j",
         {}, {"FixtureGame: codeFilled for Shop Shop/icon quotes \"s.icon->SetSprite(Gem())\", which src/Shop.cpp does not contain"}},
        {"a source that is not there", white,
         R"j("codeFilled": [{"view": "Shop", "nodes": ["Shop/icon"], "code": "src/Gone.cpp", "sets": "SetSprite"}])j", {},
         {"FixtureGame: codeFilled for Shop Shop/icon names the source src/Gone.cpp, which does not exist"}},
        {"listed though the view gives it a picture", R"j({"type":"Image","fields":{"sprite":"badge"}})j", listed, {},
         {"FixtureGame: codeFilled for Shop Shop/icon: no graphic of that view is left there without a picture"}},
        {"white on purpose with no reason given", white,
         R"j("plainPanels": [{"view": "Shop", "nodes": ["Shop/icon"], "why": ""}])j",
         {noPicture + "Image, drawn as a plain white panel without a sprite"},
         {R"j(FixtureGame: a plainPanels entry needs "view", "nodes" and "why": {"nodes":["Shop/icon"],"view":"Shop","why":""})j"}},
        {"a sprite renderer is never a panel", R"j({"type":"SpriteRenderer","fields":{"color":"#FFFFFF"}})j",
         R"j("plainPanels": [{"view": "Shop", "nodes": ["Shop/icon"], "why": "a white square"}])j",
         {noPicture + "SpriteRenderer, which draws nothing without a sprite"},
         {"FixtureGame: plainPanels for Shop Shop/icon: no graphic of that view is left there without a picture"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Must follow Reset, which would put the fixture's own source and shop back.
        source = shopCode;
        shop = view(c.icon, c.kids);
        // Each case writes its rules anew, with the comma added only when there is something to
        // add, so the JSON stays valid. No column rules are given, which keeps the item and sound
        // tables out of the findings.
        WriteText(root / "rules/FixtureGame.json", R"j({"sources": ["src"], "language": {"table": "LanguageConfig", "column": "id"})j" +
                                                      (c.rules.empty() ? std::string() : ", " + c.rules) + "}");
        const ContentCheck::Report report = PackAndCheck();
        EXPECT_EQ(report.errors, c.errors);
        EXPECT_EQ(Texts(report), c.findings);
    }
}

// Names a game builds: a scene per table-skin row (the other rows name no scene; the art set is
// padded to two digits) and a prefab named through a constant. Each removal is one finding; a
// constant whose text is nowhere is an error of the check.
TEST_F(ContentCheckFixture, SceneRowsAndPrefabConstantsAreChecked) {
    // "only" keeps the rows with skinType 2, and {value:02} pads to two digits: objType 1 asks for
    // Table_01 and 12 for Table_12. With "constant" the captured word is an identifier whose text
    // is looked up in the sources: kSwell gives Animation/Swell, and the path makes it
    // Prefabs/Animation/Swell.
    WriteText(root / "rules/FixtureGame.json", R"({
        "sources": ["src"],
        "language": {"table": "LanguageConfig", "column": "id"},
        "columns": [{"tables": ["SkinConfig"], "column": "objType", "kind": "scene", "only": {"skinType": [2]},
                     "path": "Table_{value:02}"}],
        "code": [{"pattern": "LoadHelper::LoadPrefab\\(\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*[,)]", "kind": "prefab",
                  "constant": true, "path": "Prefabs/{value}"}]
    })");
    // Row 1003 has skinType 1, so its objType 3 asks for no scene and no Table_03 is needed.
    WriteText(game / "Data/Config/SkinConfig.json",
              R"([{"id":1003,"skinType":1,"objType":3},{"id":2001,"skinType":2,"objType":1},{"id":2012,"skinType":2,"objType":12}])");
    // The call stands on the fourth line of this text, which is the number in the expected
    // "src/Play.cpp:4".
    const char* play = "struct Play {\n  static constexpr const char* kSwell = \"Animation/Swell\";\n};\n"
                       "void Raise() { LoadHelper::LoadPrefab(kSwell, [](int, auto) {}); }\n";
    struct Case {
        const char* what;
        std::vector<fs::path> removed;
        std::string code;
        std::vector<std::string> findings;
        std::vector<std::string> errors;
    };
    // An unresolved constant leaves no name to look for, so the last case expects an error and no
    // finding.
    const Case cases[] = {
        {"all there", {}, play, {}, {}},
        {"a table scene removed", {game / "Scene/Table_12.vorix"}, play,
         {"FixtureGame: missing scene 'Table_12' named by table SkinConfig row id=2012 column objType"}, {}},
        {"the prefab removed", {game / "Prefabs/Animation/Swell.prefab"}, play,
         {"FixtureGame: missing prefab 'Prefabs/Animation/Swell' named by src/Play.cpp:4"}, {}},
        {"the constant gone", {}, "void Raise() { LoadHelper::LoadPrefab(kGone, nullptr); }\n", {},
         {"FixtureGame: src/Play.cpp:1 names the constant kGone, which no source line gives a text"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Written again for each case, because an earlier one may have removed them; the removals
        // must come after these writes.
        WriteText(game / "Scene/Table_01.vorix", R"({"builder":"Table","objects":[]})");
        WriteText(game / "Scene/Table_12.vorix", R"({"builder":"Table","objects":[]})");
        WriteText(game / "Prefabs/Animation/Swell.prefab", R"({"name":"Swell"})");
        WriteText(root / "src/Play.cpp", c.code);
        for (const fs::path& p : c.removed) fs::remove(p);
        const ContentCheck::Report report = PackAndCheck();
        EXPECT_EQ(report.errors, c.errors);
        EXPECT_EQ(Texts(report), c.findings);
        if (c.errors.empty()) {
            // The count covers names looked up, found or not, so the two cases with a removed file
            // also reach 8. The case with the unknown constant is left out, as it expects an
            // error.
            EXPECT_EQ(report.checked.at("FixtureGame"), 8)
                << "two scenes, one prefab, the shop's title, colour and atlas sprite, the pictures of its image and badge";
        }
    }
}

// The shipped games, packed by the packer the build uses, checked with their own rule files.
TEST_F(ContentCheckFixture, ShippedGamesNameOnlyContentTheirBundlesHold) {
    // This local hides the fixture's member of the same name, the text of Shop.cpp. SetUp still
    // writes the made-up game, but it lies outside both roots used here.
    const fs::path source = PLAYBOX_SOURCE_DIR;
    const fs::path out = dataRoot().path() / "shipped";
    engine::PackReport packed = Pack(source / "assets", out);
    // Stops here on failure: checking a partial pack would bury the packer's error under findings
    // that follow from it.
    ASSERT_TRUE(packed.ok) << (packed.errors.empty() ? "" : packed.errors.front());
    ContentCheck::Options o;
    o.streamingRoot = out;
    o.rulesDir = source / "tools/content_check/rules";
    o.sourceRoot = source;
    const ContentCheck::Report report = ContentCheck::Run(o);
    // One failure for each error, so a single run lists them together instead of stopping at the
    // first.
    for (const std::string& error : report.errors) ADD_FAILURE() << error;
    for (const char* game : {"DwPuzzle", "Proj_Brov3D", "Proj_Gearloft", "Proj_pemto"}) {
        // count() goes before at(), so a game without an entry reads as 0 and fails under its own
        // name instead of throwing. The check on more than 0 catches rules that match nothing.
        EXPECT_GT(report.checked.count(game) ? report.checked.at(game) : 0, 0) << game;
    }
    // Every graphic of the shipped views shows a picture, has a colour of its own or is filled by
    // the code its rule names: any finding is a fault.
    for (const auto& finding : report.findings) ADD_FAILURE() << finding.Text();
}

}  // namespace
}  // namespace tools
