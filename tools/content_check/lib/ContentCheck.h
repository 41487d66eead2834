#pragma once
// ContentCheck: proves that every asset name the games use exists in their packed bundles.
//
// It reads a packed streaming folder (what tools/packer writes), indexes each game's bundles
// (atlases and their sprites, sounds, views, textures, scenes, tables), then walks
//   - the table columns a game's rule file lists (tools/content_check/rules/<Game>.json),
//   - every view (language keys of localised texts, audio clips, colour fields, sprites named
//     by atlas and name ({"atlas": .., "name": ..}, which the game's atlases must hold) or alone
//     (which a sprite of the game's bundles must be); a caption in Chinese, Japanese or Korean
//     with no language key is reported as a missing "captionKey"; a graphic with no picture of
//     its own, a sprite renderer without a sprite (it draws nothing) or a white image or raw
//     image without one (a blank white panel), is reported as a missing "picture" unless it is a
//     white card behind its own text or the rule file accounts for it),
//   - the literal names in the game's code that the rule file's patterns pick out,
// and reports each name that resolves to nothing, with the table row, view node or source line
// that names it.
//
//   ContentCheck::Options o;
//   o.streamingRoot = "build/streaming"; o.rulesDir = "tools/content_check/rules"; o.sourceRoot = ".";
//   ContentCheck::Report r = ContentCheck::Run(o);
//   for (const auto& f : r.findings) std::cout << f.Text() << "\n";
//
// Rule file: {"sources":[dirs], "language":{"table","column"}, "languageImage":[{"table","column"}],
//   "effects":{"table","column"}, "idTables":{kind:{"table","column"}}, "builtScenes":[names],
//   "columns":[{"tables":[..], "column", "kind", "atlas"|"atlasColumn"|"atlasTemplate", "path",
//               "name", "split", "part", "skip":[..], "maps":{..}, "repeat":{"from","to"},
//               "only":{column:[cell texts]} (just the rows whose cells are among those)}],
//   "code":[{"pattern", "kind", "name":group or [groups], "atlas":group|"atlasName", "path",
//            "constant":true (the groups name constants; their "NAME = \"text\"" texts are checked)}],
//   "codeFilled":[{"view", "nodes":[paths from the view's root], "code":source, "sets":a text of it}]
//     (graphics the code gives their picture or colour: the quoted statement must be in the source
//     and each node a white graphic without a picture of that view),
//   "pictureComponents":[{"type", "code", "sets"}] (components that give their graphic a picture),
//   "plainPanels":[{"view", "nodes", "why"}] (white panels on purpose, each with its reason)}
// Kinds: sprite, spriteAny (in any atlas), atlas, sound, prefab (LoadPrefab: path + ".prefab"),
// view (a whole asset path), texture, langKey, langImgKey, color, effect, product, scene, and
// each "idTables" kind.
// Templates ("path", "name", "atlasTemplate") put the value in for "{value}", its first
// character for "{first}", the value padded with zeros to N characters for "{value:0N}", its
// part before the first "_" for "{prefix_}", another column of the row for "{col:NAME}" and
// that column mapped through the rule's "maps" for "{map:NAME}".
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tools {

class ContentCheck {
public:
    struct Finding {
        std::string game;
        std::string kind;
        std::string name;
        // Where the name comes from: "table ItemsConfig row id=3 column icon", "view ..", "file:line".
        std::string where;
        // "<game>|<kind>|<name>": the key lists of known findings use.
        std::string Key() const { return game + "|" + kind + "|" + name; }
        std::string Text() const;
    };
    struct Options {
        std::filesystem::path streamingRoot;
        std::filesystem::path rulesDir;
        // Root the rule files' "sources" folders are relative to (the repository).
        std::filesystem::path sourceRoot;
        std::string platform = "Android";
        // Empty: every game with a rule file.
        std::vector<std::string> games;
    };
    struct Report {
        std::vector<Finding> findings;
        // Problems of the check itself: unreadable manifest or bundle, malformed rule file.
        std::vector<std::string> errors;
        // How many names were checked, per game.
        std::map<std::string, int> checked;
    };

    static Report Run(const Options& options);
};

}  // namespace tools
