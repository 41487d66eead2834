/*
 * Checks that the names a game's tables, views and C++ sources use for pictures, sounds, prefabs,
 * texts and ids lead to something that exists. For each game, Run loads a JSON rule file,
 * IndexGame reads the bundles of the manifest into a GameIndex, and GameCheck applies the rules to
 * that index and to the source folders. Most names end in CheckName, which looks them up by kind.
 * Names that do not resolve become findings, while broken rules and unreadable input become
 * errors, both in one shared Report. The index must be filled before GameCheck is built, because
 * its constructor already takes id sets from the tables.
 */
#include "tools/content_check/lib/ContentCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/cs/Strings.h"
#include "engine/assets/AssetPacker.h"
#include "engine/assets/BundleReader.h"
#include "engine/cs/Color.h"

namespace tools {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using engine::cs::HasCjk;

// Binary mode keeps the bytes as stored, which bundles need; text files therefore keep their
// carriage returns. A file that does not open gives no value, while an empty file gives an empty
// string, so callers can tell the two apart.
std::optional<std::string> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The C++ sources and headers under `root`, in name order.
std::vector<fs::path> SourceFiles(const fs::path& root) {
    // The iterator throws when the root does not exist, so callers test is_directory first.
    // Extensions are compared exactly: "a.cpp" is taken, "a.CPP" is not.
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h")) files.push_back(entry.path());
    }
    // Directory order is unspecified. Sorting makes the order of findings repeatable and fixes
    // which file ReadConstants meets first.
    std::sort(files.begin(), files.end());
    return files;
}

// The lambda takes an unsigned char because tolower is undefined for negative char values, which
// bytes of non-ASCII text can be.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Empty parts are kept, so positions stay meaningful: "a||b" split at "|" gives "a", "" and "b".
// An empty text gives one empty part, so the result always has at least one element.
std::vector<std::string> SplitText(const std::string& text, char sep) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(sep, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) break;
        start = at + 1;
    }
    return parts;
}

// The loaders' naming rules (framework AssetPath): a bundle is the lower-cased path plus the
// bundle extension; the asset is the path's last part, cut at its first "." by default.
std::string BundleName(const std::string& path) { return Lower(path) + engine::AssetPacker::kExtName; }
std::string LastPart(const std::string& path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}
// For "Sound/Click.v2.ogg" the last part is "Click.v2.ogg" and the result "Click". Without a "."
// the find gives npos and substr returns the whole part.
std::string DefaultAssetName(const std::string& path) {
    std::string last = LastPart(path);
    return last.substr(0, last.find('.'));
}

// A table cell as text: numbers without a fraction as integers.
std::optional<std::string> CellText(const json& cell) {
    // Ids and names are compared as text throughout, so a cell 7 and a cell "7" must come out the
    // same here.
    if (cell.is_string()) return cell.get<std::string>();
    if (cell.is_number_integer() || cell.is_number_unsigned()) return cell.dump();
    if (cell.is_number_float()) {
        double v = cell.get<double>();
        // 5.0 becomes "5" and so matches an integer id 5, while 2.5 falls through to the dump and
        // stays "2.5".
        if (v == static_cast<double>(static_cast<long long>(v))) return std::to_string(static_cast<long long>(v));
        return cell.dump();
    }
    if (cell.is_boolean()) return cell.get<bool>() ? "True" : "False";
    // A localised cell names its language key.
    if (cell.is_object() && cell.contains("key") && cell["key"].is_string()) return cell["key"].get<std::string>();
    // Null, arrays and objects without a text "key" have no text. Callers either drop such a cell
    // or treat it as "".
    return std::nullopt;
}

// Has compares both members, so one bundle may hold the same name under two types without one
// passing for the other.
struct Entry {
    std::string name;
    engine::AssetType type;
};

// What one game ships, filled by IndexGame and then read through a const reference. Names given as
// paths are looked up in bundles through Has; names given alone are looked up in names, which
// spans all indexed bundles by type. The json documents live here, and GameCheck::View walks them
// by pointer, so the index must not change or go away during a check.
struct GameIndex {
    std::map<std::string, std::vector<Entry>> bundles;
    std::map<std::string, std::set<std::string>> atlasSprites;
    std::map<engine::AssetType, std::set<std::string>> names;
    std::map<std::string, json> tables;
    struct View {
        std::string bundle;
        std::string asset;
        json doc;
    };
    std::vector<View> views;

    bool Has(const std::string& bundle, const std::string& asset, engine::AssetType type) const {
        auto it = bundles.find(bundle);
        if (it == bundles.end()) return false;
        return std::any_of(it->second.begin(), it->second.end(),
                           [&](const Entry& e) { return e.name == asset && e.type == type; });
    }
};

// Every bundle the game's manifest lists; false (with errors) when the manifest is unreadable.
bool IndexGame(const fs::path& folder, GameIndex& index, std::vector<std::string>& errors) {
    // Only a missing manifest stops the game. A bad line, a missing bundle file or an unreadable
    // bundle is recorded and passed over, and the result is still true. Names held solely by such
    // a bundle then also turn up as findings, so read the errors before the findings.
    std::optional<std::string> manifest = ReadFile(folder / engine::AssetPacker::kManifestFile);
    if (!manifest) {
        errors.push_back("no manifest in " + folder.generic_string());
        return false;
    }
    std::istringstream lines(*manifest);
    std::string line;
    std::getline(lines, line);
    std::vector<std::string> header = SplitText(line, '|');
    // The lead is handed to BundleReader::Read for each bundle below. A fourth header field of
    // exactly "32" gives 32; any other text, or a header with fewer than four fields, gives 0.
    const uint64_t lead = header.size() >= 4 && header[3] == "32" ? 32 : 0;
    while (std::getline(lines, line)) {
        // The manifest was read in binary mode, so a line ending in CR LF still has its CR here.
        // Left on, it would become part of the last field, which on a two-field line is the file
        // name to open.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        std::vector<std::string> fields = SplitText(line, '|');
        if (fields.size() < 2) {
            errors.push_back("malformed manifest line in " + folder.generic_string() + ": " + line);
            continue;
        }
        std::optional<std::string> bytes = ReadFile(folder / fields[1]);
        if (!bytes) {
            errors.push_back("bundle " + fields[0] + " is missing its file " + fields[1]);
            continue;
        }
        std::string error;
        auto image = engine::BundleReader::Read(std::vector<uint8_t>(bytes->begin(), bytes->end()), lead, error);
        if (!image) {
            errors.push_back("bundle " + fields[0] + " does not read: " + error);
            continue;
        }
        // The key is the name in the bundle's own catalogue, not the manifest's first field, which
        // serves only the messages. Two files with the same catalogue name add to one list.
        std::vector<Entry>& entries = index.bundles[image->catalogue.bundleName];
        for (const engine::BundleEntry& e : image->catalogue.entries) {
            entries.push_back({e.name, e.type});
            index.names[e.type].insert(e.name);
            auto blob = image->Blob(e);
            if (e.type == engine::AssetType::SpriteAtlas && blob.size() >= 4) {
                // The blob starts with a four-byte length, low byte first, and JSON follows: the
                // bytes 16, 1, 0, 0 give 16 + 256 = 272. The last byte is widened before the
                // shift, because 128 or more shifted by 24 does not fit a signed int. The min
                // below keeps the parse inside the blob when the length claims more than is there.
                const uint32_t length = blob[0] | (blob[1] << 8) | (blob[2] << 16) | (static_cast<uint32_t>(blob[3]) << 24);
                json meta = json::parse(blob.begin() + 4, blob.begin() + 4 + std::min<size_t>(length, blob.size() - 4), nullptr, false);
                // The set is made before the metadata is looked at. An atlas whose JSON does not
                // parse therefore counts as present but empty, and its sprites are reported one by
                // one instead of the atlas.
                std::set<std::string>& sprites = index.atlasSprites[e.name];
                if (meta.is_object() && meta.contains("sprites") && meta["sprites"].is_array()) {
                    for (const json& s : meta["sprites"]) {
                        if (s.is_object() && s.contains("name") && s["name"].is_string()) sprites.insert(s["name"].get<std::string>());
                    }
                }
            } else if (e.type == engine::AssetType::Text) {
                // With exceptions off, a failed parse gives a discarded value that is neither
                // array nor object. Text that is no JSON table is thus passed over silently, as is
                // a view that does not parse in the branch below.
                json doc = json::parse(blob.begin(), blob.end(), nullptr, false);
                // The first table of a name wins, in manifest order; a later one with the same
                // name is ignored.
                if (doc.is_array() && !index.tables.contains(e.name)) index.tables[e.name] = std::move(doc);
            } else if (e.type == engine::AssetType::View) {
                json doc = json::parse(blob.begin(), blob.end(), nullptr, false);
                if (doc.is_object()) index.views.push_back({image->catalogue.bundleName, e.name, std::move(doc)});
            }
        }
    }
    return true;
}

// One check of one game. The index, rules, options, product keys and report are held by reference
// and must outlive the object. The constructor fills the id sets, Run does the checks, and the
// maps of picture exceptions carry marks from the view pass to the closing CheckCodePictures.
class GameCheck {
public:
    GameCheck(std::string game, const GameIndex& index, const json& rules, const ContentCheck::Options& options,
              const std::set<std::string>& productKeys, ContentCheck::Report& report)
        : game_(std::move(game)), index_(index), rules_(rules), options_(options), productKeys_(productKeys),
          report_(report) {
        // Ids may report a missing table through Missing, which needs game_ and report_; both are
        // already set by the initialiser list. An absent rule section becomes an empty object, and
        // so an empty set without a finding.
        language_ = Ids(rules_.value("language", json::object()));
        effects_ = Ids(rules_.value("effects", json::object()));
        if (rules_.contains("languageImage")) {
            for (const json& t : rules_["languageImage"]) {
                std::set<std::string> ids = Ids(t);
                languageImage_.insert(ids.begin(), ids.end());
            }
        }
        // Kept in a named variable because items() refers to the object it walks; called on the
        // temporary from value() it would be left dangling in the loop.
        const json idTables = rules_.value("idTables", json::object());
        for (const auto& [kind, spec] : idTables.items()) idTables_[kind] = Ids(spec);
        for (const json& s : rules_.value("builtScenes", json::array())) {
            if (s.is_string()) builtScenes_.insert(s.get<std::string>());
        }
    }

    // The order of the picture steps matters. ReadCodePictures must come before the views, since
    // Picture looks up its entries, and CheckCodePictures after all of them, since an entry counts
    // as stale only when no view has met it. Columns and Code share no state with those steps.
    void Run() {
        ReadCodePictures();
        for (const json& rule : rules_.value("columns", json::array())) Columns(rule);
        for (const auto& view : index_.views) View(view);
        CheckCodePictures();
        for (const json& rule : rules_.value("code", json::array())) Code(rule);
    }

private:
    // Collects one column of a table as text. A spec without "table" gives an empty set and no
    // finding; a table that is named but not indexed gives one finding, and afterwards each name
    // looked up in the empty set is reported as well.
    std::set<std::string> Ids(const json& spec) {
        std::set<std::string> ids;
        if (!spec.is_object() || !spec.contains("table")) return ids;
        const std::string table = spec.value("table", "");
        const std::string column = spec.value("column", "id");
        auto it = index_.tables.find(table);
        if (it == index_.tables.end()) {
            Missing("table", table, "the rule file's id table");
            return ids;
        }
        for (const json& row : it->second) {
            if (!row.is_object() || !row.contains(column)) continue;
            if (auto text = CellText(row[column])) ids.insert(*text);
        }
        return ids;
    }

    // `maps` (may be null): {"COLUMN": {"cell text": "replacement"}} for "{map:COLUMN}".
    static std::string Fill(const std::string& pattern, const std::string& value, const json* row,
                            const json* maps = nullptr) {
        std::string out;
        // The loop has no step of its own: each branch moves i past what it consumed. A brace that
        // starts none of the known placeholders reaches the last branch and is copied as plain
        // text. Inserted values are not scanned again, so a cell containing "{value}" stays as it
        // is.
        for (size_t i = 0; i < pattern.size();) {
            if (pattern.compare(i, 7, "{value}") == 0) {
                out += value;
                i += 7;
            } else if (pattern.compare(i, 8, "{value:0") == 0 && i + 10 <= pattern.size() && pattern[i + 9] == '}' &&
                       std::isdigit(static_cast<unsigned char>(pattern[i + 8]))) {
                // "{value:0N}": the value padded with leading zeros to N characters ("1" -> "01").
                const size_t width = static_cast<size_t>(pattern[i + 8] - '0');
                // "{value:03}" takes ten characters of the pattern and turns "7" into "007". A
                // value already as long as the width, such as "1234", is added uncut.
                if (value.size() < width) out += std::string(width - value.size(), '0');
                out += value;
                i += 10;
            } else if (pattern.compare(i, 7, "{first}") == 0) {
                out += value.substr(0, 1);
                i += 7;
            } else if (pattern.compare(i, 9, "{prefix_}") == 0) {
                // "shop_12" gives "shop". Without an underscore the find gives npos and the whole
                // value is used.
                out += value.substr(0, value.find('_'));
                i += 9;
            } else if ((pattern.compare(i, 5, "{col:") == 0 || pattern.compare(i, 5, "{map:") == 0) &&
                       pattern.find('}', i) != std::string::npos) {
                const bool mapped = pattern.compare(i, 5, "{map:") == 0;
                size_t end = pattern.find('}', i);
                std::string column = pattern.substr(i + 5, end - i - 5);
                // Code rules pass no row, so a column placeholder becomes empty text there, as it
                // does for a column the row lacks.
                std::string cell = row && row->contains(column) ? CellText((*row)[column]).value_or("") : "";
                if (mapped && maps && maps->contains(column) && (*maps)[column].is_object()) {
                    // A cell the map does not list becomes "?" plus the cell, for example "?4".
                    // Such a name is unlikely to exist, so the gap in the map shows up as a
                    // finding instead of passing unnoticed. When the maps have no object for this
                    // column, the plain cell is used.
                    cell = (*maps)[column].value(cell, std::string("?") + cell);
                }
                out += cell;
                i = end + 1;
            } else {
                out += pattern[i++];
            }
        }
        return out;
    }

    // For names that do not resolve. Trouble with the rules themselves or with the source folders
    // goes to report_.errors instead.
    void Missing(const std::string& kind, const std::string& name, const std::string& where) {
        report_.findings.push_back({game_, kind, name, where});
    }

    // Checks one name; `atlas` only for sprites.
    void CheckName(const std::string& kind, const std::string& name, const std::string& atlas, const std::string& where) {
        // Counts lookups, not distinct names: a sprite named by ten rows adds ten, and a name of
        // unknown kind is counted too.
        ++report_.checked[game_];
        using engine::AssetType;
        // When the atlas itself is unknown, the finding is of kind "atlas" and carries the sprite
        // in its place text, so each sprite asked of that atlas yields one finding.
        if (kind == "sprite") {
            auto it = index_.atlasSprites.find(atlas);
            if (it == index_.atlasSprites.end()) {
                Missing("atlas", atlas, where + " (sprite '" + name + "')");
            } else if (!it->second.contains(name)) {
                Missing("sprite", atlas + "/" + name, where);
            }
        } else if (kind == "spriteAny") {
            // A name set apart from its atlas in the code: at least some atlas must hold it.
            const bool held = std::any_of(index_.atlasSprites.begin(), index_.atlasSprites.end(),
                                          [&](const auto& a) { return a.second.contains(name); });
            if (!held) Missing("sprite", "*/" + name, where);
        } else if (kind == "atlas") {
            if (!index_.atlasSprites.contains(name)) Missing("atlas", name, where);
        } else if (kind == "sound") {
            // "Sound/Click.ogg" is looked for in the bundle "sound/click.ogg" plus the bundle
            // extension, as the asset "Click". Only the bundle part is lower-cased, so the case of
            // the asset name must match.
            if (!index_.Has(BundleName(name), DefaultAssetName(name), AssetType::AudioClip)) Missing("sound", name, where);
        } else if (kind == "prefab") {
            // Rules give prefabs without their extension, so it is added for the bundle and the
            // asset name is not cut at a ".": "UI/Shop.v2" asks the bundle of "ui/shop.v2.prefab"
            // for "Shop.v2".
            if (!index_.Has(BundleName(name + ".prefab"), LastPart(name), AssetType::View)) Missing("prefab", name, where);
        } else if (kind == "view") {
            if (!index_.Has(BundleName(name), DefaultAssetName(name), AssetType::View)) Missing("view", name, where);
        } else if (kind == "texture") {
            if (!index_.Has(BundleName(name), DefaultAssetName(name), AssetType::Texture)) Missing("texture", name, where);
        } else if (kind == "scene") {
            // Scenes listed under "builtScenes" pass without a bundle. For others the presence of
            // the scene's bundle is enough; its entries are not looked at.
            if (!builtScenes_.contains(name) && !index_.bundles.contains("scene/" + Lower(name) + ".vorix" + engine::AssetPacker::kExtName)) {
                Missing("scene", name, where);
            }
        } else if (kind == "langKey") {
            if (!language_.contains(name)) Missing("langKey", name, where);
        } else if (kind == "langImgKey") {
            if (!languageImage_.contains(name)) Missing("langImgKey", name, where);
        } else if (kind == "color") {
            float r, g, b, a;
            if (!engine::cs::TryParseHtmlColor(name, r, g, b, a)) Missing("color", name, where);
        } else if (kind == "effect") {
            if (!effects_.contains(name)) Missing("effect", name, where);
        } else if (idTables_.contains(kind)) {
            // Reached only when no kind above matched, so an id table declared under a name such
            // as "sound" is not consulted. The test for a declared kind comes first, which keeps
            // operator[] from adding empty sets.
            if (!idTables_[kind].contains(name)) Missing(kind, name, where);
        } else if (kind == "product") {
            if (!productKeys_.contains(name)) Missing("product", name, where);
        } else {
            report_.errors.push_back(game_ + ": rule of unknown kind '" + kind + "' at " + where);
        }
    }

    // Turns table cells into names. For each table of the rule it picks the rows that "only"
    // admits, breaks the cell into values, drops the skipped ones and hands the rest to CellName,
    // which builds the full name and atlas.
    void Columns(const json& rule) {
        const std::string column = rule.value("column", "");
        const std::string kind = rule.value("kind", "");
        const std::string split = rule.value("split", "");
        // Empty text is skipped from the start, so blank cells and empty pieces of a split cell
        // name nothing. Skipped texts are compared with the raw value, before any template is
        // applied, and a number 0 in the rule also matches a cell "0".
        std::set<std::string> skip{""};
        for (const json& s : rule.value("skip", json::array())) {
            if (auto text = CellText(s)) skip.insert(*text);
        }
        for (const json& t : rule.value("tables", json::array())) {
            const std::string table = t.get<std::string>();
            auto it = index_.tables.find(table);
            if (it == index_.tables.end()) {
                Missing("table", table, "rule for column " + column);
                continue;
            }
            size_t rowIndex = 0;
            for (const json& row : it->second) {
                ++rowIndex;
                if (!row.is_object() || !row.contains(column)) continue;
                if (!RowSelected(rule, row)) continue;
                // Rows are named by their id where they have one, else by position counted from 1,
                // with rows that were passed over included: the third row is "#3".
                std::string rowName = row.contains("id") ? "id=" + CellText(row["id"]).value_or("?")
                                                         : "#" + std::to_string(rowIndex);
                const std::string where = "table " + table + " row " + rowName + " column " + column;
                std::vector<std::string> values;
                const json& cell = row[column];
                // Each element of an array cell is one value and is not split further. A plain
                // cell is split at the first character of "split" only: "10|20||5" with "|" gives
                // "10", "20", "" and "5".
                if (cell.is_array()) {
                    for (const json& v : cell) {
                        if (auto text = CellText(v)) values.push_back(*text);
                    }
                } else if (auto text = CellText(cell)) {
                    values = split.empty() ? std::vector<std::string>{*text} : SplitText(*text, split[0]);
                }
                // "part": only that piece of a split cell; a cell with fewer pieces names nothing.
                if (rule.contains("part")) {
                    // Counted from 0: for "10_20_30" split at "_", part 1 is "20" and part 3 gives
                    // no value. On an array cell it picks an element in the same way.
                    const size_t part = rule["part"].get<size_t>();
                    values = part < values.size() ? std::vector<std::string>{values[part]} : std::vector<std::string>{};
                }
                for (const std::string& value : values) {
                    if (!skip.contains(value)) CellName(rule, kind, value, row, where);
                }
            }
        }
    }

    // "only": {"COLUMN": [cell texts]}: the rule looks at the rows whose cells are among those texts.
    static bool RowSelected(const json& rule, const json& row) {
        // The columns are joined by "and", the texts of one column by "or": {"type": [1, 2],
        // "open": 1} admits a row with type 2 and open 1, but not one with type 2 and open 0.
        // Without an "only" object each row is admitted.
        auto only = rule.find("only");
        if (only == rule.end() || !only->is_object()) return true;
        for (const auto& [column, wanted] : only->items()) {
            // A missing column reads as empty text, so listing "" among the choices selects the
            // rows that lack it.
            const std::string cell = row.contains(column) ? CellText(row[column]).value_or("") : "";
            const json choices = wanted.is_array() ? wanted : json::array({wanted});
            const bool any = std::any_of(choices.begin(), choices.end(),
                                         [&](const json& c) { return CellText(c) == cell; });
            if (!any) return false;
        }
        return true;
    }

    // One named value of a table cell: its name and atlas from the rule's templates, once per
    // n of a "repeat": {"from": a, "to": b} rule ("{n}" in the name).
    void CellName(const json& rule, const std::string& kind, const std::string& value, const json& row,
                  const std::string& where) {
        const json* maps = rule.contains("maps") ? &rule["maps"] : nullptr;
        // Without "repeat" both bounds are 0 and the loop runs once. With it they default to 1 and
        // 0, so a repeat that gives no "to" checks nothing. From 1 to 3, the name "{value}_{n}"
        // and the value "gem" give gem_1, gem_2 and gem_3.
        const int from = rule.contains("repeat") ? rule["repeat"].value("from", 1) : 0;
        const int to = rule.contains("repeat") ? rule["repeat"].value("to", 0) : 0;
        // Three sources in rising order of precedence: the fixed "atlas", then the row's own
        // "atlasColumn" cell unless it is empty, then "atlasTemplate", which replaces both.
        std::string atlas = rule.value("atlas", "");
        if (rule.contains("atlasColumn")) {
            const std::string column = rule["atlasColumn"].get<std::string>();
            const std::string own = row.contains(column) ? CellText(row[column]).value_or("") : "";
            if (!own.empty()) atlas = own;
        }
        if (rule.contains("atlasTemplate")) atlas = Fill(rule["atlasTemplate"].get<std::string>(), value, &row, maps);
        for (int n = from; n <= to; ++n) {
            std::string pattern = rule.value("path", rule.value("name", std::string("{value}")));
            // "{n}" is replaced before Fill runs, since Fill does not know it and would copy it
            // through. It is replaced in the name pattern only; the atlas template is filled once,
            // outside the loop.
            for (size_t at; (at = pattern.find("{n}")) != std::string::npos;) pattern.replace(at, 3, std::to_string(n));
            CheckName(kind, Fill(pattern, value, &row, maps), atlas, where);
        }
    }


    // ---- pictures

    // "codeFilled": [{"view": asset, "nodes": [node paths from the view's root], "code": source
    // file, "sets": a text of that file}]: graphics a view leaves white without a picture because
    // the code gives them their picture (or the colour they are drawn in) at run time; each entry
    // quotes the statement that does it. "pictureComponents": [{"type", "code", "sets"}]:
    // components that give the graphic of their object its picture. "plainPanels": [{"view",
    // "nodes", "why"}]: graphics drawn as plain white panels on purpose, each with the reason.
    struct CodeFill {
        // Path of the source file relative to the source root, and below it the exact text that
        // file must contain.
        std::string code;
        std::string sets;
        // Set by Picture when a view really needs this entry. It has meaning for codeFilled_ only;
        // for pictureComponents_ just the quote is checked.
        bool met = false;
    };
    // Asking value() for a null default makes an absent member fail is_string like one of the
    // wrong type, so a faulty entry is reported by the caller and the get calls after it cannot
    // throw.
    static bool Quotes(const json& entry, const char* first) {
        return entry.is_object() && entry.value(first, json()).is_string() && entry.value("code", json()).is_string() &&
               entry.value("sets", json()).is_string();
    }
    void ReadCodePictures() {
        for (const json& entry : rules_.value("codeFilled", json::array())) {
            if (!Quotes(entry, "view") || !entry.value("nodes", json()).is_array()) {
                report_.errors.push_back(game_ + ": a codeFilled entry needs \"view\", \"nodes\", \"code\" and \"sets\": " +
                                         entry.dump());
                continue;
            }
            const std::string view = entry["view"].get<std::string>();
            for (const json& node : entry["nodes"]) {
                if (!node.is_string()) continue;
                // The key must equal the path View builds: the names from the root down joined by
                // "/", such as "Panel/Header/Icon". The entry starts as not met.
                codeFilled_[{view, node.get<std::string>()}] = {entry["code"].get<std::string>(), entry["sets"].get<std::string>()};
            }
        }
        for (const json& entry : rules_.value("plainPanels", json::array())) {
            if (!entry.is_object() || !entry.value("view", json()).is_string() || !entry.value("why", json()).is_string() ||
                entry["why"].get<std::string>().empty() || !entry.value("nodes", json()).is_array()) {
                report_.errors.push_back(game_ + ": a plainPanels entry needs \"view\", \"nodes\" and \"why\": " + entry.dump());
                continue;
            }
            for (const json& node : entry["nodes"]) {
                if (node.is_string()) plainPanels_[{entry["view"].get<std::string>(), node.get<std::string>()}] = false;
            }
        }
        for (const json& entry : rules_.value("pictureComponents", json::array())) {
            if (!Quotes(entry, "type")) {
                report_.errors.push_back(game_ + ": a pictureComponents entry needs \"type\", \"code\" and \"sets\": " +
                                         entry.dump());
                continue;
            }
            pictureComponents_[entry["type"].get<std::string>()] = {entry["code"].get<std::string>(),
                                                                     entry["sets"].get<std::string>()};
        }
    }
    // The quoted statement is in its source.
    void CheckQuote(const CodeFill& entry, const std::string& what) {
        auto it = sources_.find(entry.code);
        // Each source is read once, and a failed read is remembered too, so several entries
        // quoting one file share the result. The text is searched whole and exactly, spacing
        // included, so reformatting a quoted statement makes its entry fail until the rule is
        // updated.
        if (it == sources_.end()) it = sources_.emplace(entry.code, ReadFile(options_.sourceRoot / entry.code)).first;
        if (!it->second) {
            report_.errors.push_back(game_ + ": " + what + " names the source " + entry.code + ", which does not exist");
        } else if (it->second->find(entry.sets) == std::string::npos) {
            report_.errors.push_back(game_ + ": " + what + " quotes \"" + entry.sets + "\", which " + entry.code +
                                     " does not contain");
        }
    }
    // Every listed graphic was met white and without a picture, and each quote is in its source.
    void CheckCodePictures() {
        // Exceptions must not outlive their cause. Once a node gets a picture, is renamed or is no
        // longer white, its entry is not met and becomes an error, so the lists cannot later hide
        // a new gap at the same path.
        for (const auto& [node, entry] : codeFilled_) {
            const std::string what = "codeFilled for " + node.first + " " + node.second;
            if (!entry.met) report_.errors.push_back(game_ + ": " + what + ": no graphic of that view is left there without a picture");
            CheckQuote(entry, what);
        }
        for (const auto& [type, entry] : pictureComponents_) CheckQuote(entry, "pictureComponents for " + type);
        for (const auto& [node, met] : plainPanels_) {
            if (!met) {
                report_.errors.push_back(game_ + ": plainPanels for " + node.first + " " + node.second +
                                         ": no graphic of that view is left there without a picture");
            }
        }
    }
    // Whether a colour field draws a plain white panel: white and opaque, or no colour at all.
    static bool PlainWhite(const json& fields) {
        // A graphic without a colour field counts as opaque white, so leaving the field out does
        // not escape the check.
        const json colour = fields.value("color", json("#FFFFFF"));
        float r = 1, g = 1, b = 1, a = 1;
        // A colour that cannot be read is not called white here; when it is a text, View's colour
        // check reports it.
        if (!colour.is_string() || !engine::cs::TryParseHtmlColor(colour.get<std::string>(), r, g, b, a)) return false;
        // The limits let near-white pass for white: a channel of F0 is 240 / 255 = 0.941 and
        // counts, EF is 0.937 and does not.
        return r >= 0.94f && g >= 0.94f && b >= 0.94f && a >= 0.9f;
    }
    // A graphic of a view with no picture of its own: a sprite renderer without a sprite draws
    // nothing, an image (or raw image) without one a plain panel of its colour, which passes as a
    // panel unless it is white; a white card behind its own text (a label's, an input field's)
    // passes too. Graphics the code fills (codeFilled, pictureComponents) pass.
    void Picture(const GameIndex::View& view, const json& node, const std::string& path, const std::string& type,
                 const json& fields, bool maskOnly) {
        // Types other than the three graphics leave before the counter, so report_.checked grows
        // only for real graphics.
        const bool renderer = type == "SpriteRenderer";
        const bool image = type == "Image" || type == "RawImage";
        if (!renderer && !image) return;
        ++report_.checked[game_];
        const char* key = type == "RawImage" ? "texture" : "sprite";
        const json picture = fields.value(key, json());
        // An absent field, null and empty text all mean no picture. A sprite given as an object
        // returns from here unchecked, because View's field loop looks it up in its atlas.
        if (!picture.is_null() && !(picture.is_string() && picture.get<std::string>().empty())) {
            // A sprite named alone is loaded from the bundles the view loads with: one of the
            // game's bundles must hold a sprite of that name.
            if (picture.is_string() && type != "RawImage") {
                const std::string name = picture.get<std::string>();
                auto sprites = index_.names.find(engine::AssetType::Sprite);
                if (sprites == index_.names.end() || !sprites->second.contains(name)) {
                    Missing("sprite", name, "view " + view.asset + " (" + view.bundle + ") node " + path + " " + type + ".sprite");
                }
            }
            return;
        }
        // These three ways out are for images only: a sprite renderer without a sprite draws
        // nothing whatever its colour, so it goes on to the lists below.
        if (image && (maskOnly || !PlainWhite(fields) || BehindText(node))) return;
        // This test and the one above come before the codeFilled lookup. A graphic that passes by
        // either leaves its codeFilled entry unmet, and CheckCodePictures then reports that entry
        // as needless.
        for (const json& component : node.value("components", json::array())) {
            if (component.is_object() && pictureComponents_.contains(component.value("type", ""))) return;
        }
        auto listed = codeFilled_.find({view.asset, path});
        if (listed != codeFilled_.end()) {
            listed->second.met = true;
            return;
        }
        auto plain = plainPanels_.find({view.asset, path});
        // A sprite renderer cannot be excused as a plain panel, since without a sprite there is no
        // panel; its plainPanels entry stays unmet and the finding is made.
        if (plain != plainPanels_.end() && !renderer) {
            plain->second = true;
            return;
        }
        Missing("picture", path, "view " + view.asset + " (" + view.bundle + ") " + type +
                                     (renderer ? ", which draws nothing without a sprite"
                                               : std::string(", drawn as a plain white panel without a ") + key));
    }
    // Whether the node holds text of its own: an input field, or a text among its children.
    static bool BehindText(const json& node) {
        // Looks at the node's own components for an input field and at its direct children for a
        // Text. A text two levels down does not count.
        for (const json& component : node.value("components", json::array())) {
            if (component.is_object() && component.value("type", "") == "InputField") return true;
        }
        for (const json& child : node.value("children", json::array())) {
            if (!child.is_object()) continue;
            for (const json& component : child.value("components", json::array())) {
                if (component.is_object() && component.value("type", "") == "Text") return true;
            }
        }
        return false;
    }

    // Walks one view from its roots with an explicit stack instead of recursion, so siblings are
    // visited last to first. On each node it checks captions, pictures, colours, language keys and
    // clips. A document without a "roots" array is itself taken as the single root.
    void View(const GameIndex::View& view) {
        std::vector<std::pair<const json*, std::string>> stack;
        if (view.doc.contains("roots") && view.doc["roots"].is_array()) {
            for (const json& root : view.doc["roots"]) stack.push_back({&root, root.value("name", "")});
        } else {
            stack.push_back({&view.doc, view.doc.value("name", "")});
        }
        while (!stack.empty()) {
            // Pointer and path are copied out before the pop; a reference to the top element would
            // dangle after it.
            auto [node, path] = stack.back();
            stack.pop_back();
            if (!node->is_object()) continue;
            const std::string where = "view " + view.asset + " (" + view.bundle + ") node " + path;
            const json components = node->value("components", json::array());
            // A caption in Chinese, Japanese or Korean shows the device language only through its key.
            bool localised = false;
            for (const json& component : components) {
                const std::string type = component.is_object() ? component.value("type", "") : "";
                // The type must end in "LangText", so "UILangText" counts. All components are
                // scanned before any caption is judged, because the one that localises may stand
                // after the Text it serves.
                localised = localised || (type.size() >= 8 && type.compare(type.size() - 8, 8, "LangText") == 0);
            }
            for (const json& component : components) {
                // A localised node skips the caption test whatever its text, since the stored
                // caption may then be a mere default in any script.
                if (localised || !component.is_object() || component.value("type", "") != "Text") continue;
                const json fields = component.value("fields", json::object());
                const std::string text = fields.is_object() ? fields.value("text", "") : "";
                if (HasCjk(text)) Missing("captionKey", text, where);
            }
            // A mask that hides its own graphic draws nothing of it.
            bool maskOnly = false;
            for (const json& component : components) {
                if (!component.is_object() || component.value("type", "") != "Mask") continue;
                const json fields = component.value("fields", json::object());
                // Masks show their graphic unless the field says false, so an absent field leaves
                // maskOnly unset. This must be known before the next loop, as Mask and Image can
                // come in either order.
                maskOnly = fields.is_object() && fields.value("showMaskGraphic", true) == false;
            }
            for (const json& component : components) {
                if (!component.is_object()) continue;
                const std::string type = component.value("type", "");
                const json fields = component.value("fields", json::object());
                if (!fields.is_object()) continue;
                Picture(view, *node, path, type, fields, maskOnly);
                for (const auto& [key, value] : fields.items()) {
                    // {"atlas": tag, "name": sprite}: asked of the atlas loader, so the game's own
                    // atlas must hold it.
                    if (key == "sprite" && value.is_object()) {
                        const json atlas = value.value("atlas", json());
                        const json name = value.value("name", json());
                        if (atlas.is_string() && name.is_string()) {
                            CheckName("sprite", name.get<std::string>(), atlas.get<std::string>(), where + " " + type + ".sprite");
                        } else {
                            // An atlas reference without both texts cannot be looked up, so the
                            // whole object is put in the finding in place of a name.
                            Missing("sprite", value.dump(), where + " " + type + ".sprite");
                        }
                        continue;
                    }
                    if (!value.is_string()) continue;
                    const std::string text = value.get<std::string>();
                    // Takes "color" itself and longer keys ending in "Color", such as
                    // "outlineColor".
                    const bool colour = key == "color" || (key.size() > 5 && key.compare(key.size() - 5, 5, "Color") == 0);
                    if (colour) {
                        CheckName("color", text, "", where + " " + type + "." + key);
                    } else if (key == "key" && type.size() >= 10 && type.compare(type.size() - 10, 10, "UILangText") == 0) {
                        // An empty key is passed over and not counted. Component types are matched
                        // by their ending, so a prefixed type ending in "UILangText" is checked
                        // too.
                        if (!text.empty()) CheckName("langKey", text, "", where);
                    } else if (key == "clip" && type == "AudioSource") {
                        ++report_.checked[game_];
                        // A clip is named without a path, so any indexed bundle may hold it,
                        // unlike the "sound" kind of CheckName, which works out the one bundle to
                        // ask.
                        auto clips = index_.names.find(engine::AssetType::AudioClip);
                        if (clips == index_.names.end() || !clips->second.contains(text)) Missing("sound", text, where);
                    }
                }
            }
            // Pointers into the view itself, never into a copy.
            auto children = node->find("children");
            if (children != node->end() && children->is_array()) {
                for (const json& child : *children) {
                    if (child.is_object()) stack.push_back({&child, path + "/" + child.value("name", "")});
                }
            }
        }
    }

    // Runs one regular expression over each line of the game's sources and checks the names its
    // groups capture. Matching is per line, so a call broken over two lines is not seen by a
    // pattern that needs both. A pattern that does not compile drops this rule alone; the others
    // still run.
    void Code(const json& rule) {
        std::regex pattern;
        try {
            pattern = std::regex(rule.value("pattern", ""));
        } catch (const std::regex_error& e) {
            report_.errors.push_back(game_ + ": bad code pattern " + rule.value("pattern", "") + ": " + e.what());
            return;
        }
        const std::string kind = rule.value("kind", "");
        // "name": one group, or a list of groups each naming a name ("a ? \"x\" : \"y\"").
        std::vector<int> nameGroups;
        if (rule.contains("name") && rule["name"].is_array()) {
            for (const json& g : rule["name"]) nameGroups.push_back(g.get<int>());
        } else {
            nameGroups.push_back(rule.value("name", 1));
        }
        // Group 0 would be the whole match, so 0 serves as "no atlas group" and the fixed
        // "atlasName" is used instead.
        const int atlasGroup = rule.value("atlas", 0);
        // "constant": true: the groups name constants ("LoadPrefab(kPath, ..)"); the name checked
        // is the text the sources give that constant ("kPath = \"UI/Shop\"").
        const bool constant = rule.value("constant", false);
        // The constants are gathered once, at the first rule that needs them, and later rules
        // reuse them; games without such rules skip that pass over the sources.
        if (constant && !constantsRead_) ReadConstants();
        for (const json& dir : rules_.value("sources", json::array())) {
            const fs::path root = options_.sourceRoot / dir.get<std::string>();
            if (!fs::is_directory(root)) {
                report_.errors.push_back(game_ + ": no source folder " + root.generic_string());
                continue;
            }
            for (const fs::path& file : SourceFiles(root)) {
                std::optional<std::string> text = ReadFile(file);
                if (!text) continue;
                std::istringstream lines(*text);
                std::string line;
                int number = 0;
                while (std::getline(lines, line)) {
                    ++number;
                    for (auto m = std::sregex_iterator(line.begin(), line.end(), pattern); m != std::sregex_iterator(); ++m) {
                        const std::string where =
                            fs::relative(file, options_.sourceRoot).generic_string() + ":" + std::to_string(number);
                        const std::string atlas = atlasGroup > 0 ? (*m)[atlasGroup].str() : rule.value("atlasName", "");
                        for (int group : nameGroups) {
                            std::string value = (*m)[group].str();
                            if (constant) {
                                auto it = constants_.find(value);
                                if (it == constants_.end()) {
                                    // A constant without a known text is an error and not a
                                    // finding, since there is no name to look up.
                                    report_.errors.push_back(game_ + ": " + where + " names the constant " + value +
                                                             ", which no source line gives a text");
                                    continue;
                                }
                                value = it->second;
                            }
                            // With "path" set to "UI/{value}.png", a captured "Shop" is checked as
                            // "UI/Shop.png". There is no row here, so column placeholders would
                            // come out empty.
                            const std::string name = Fill(rule.value("path", std::string("{value}")), value, nullptr);
                            CheckName(kind, name, atlas, where);
                        }
                    }
                }
            }
        }
    }

    // Every "NAME = \"text\"" of the game's sources (constants and initialised strings).
    void ReadConstants() {
        // Matches both kPath = "UI/Shop"; and kPath{"UI/Shop"}, giving kPath the text UI/Shop. The
        // closing ";", "}" or "," is required, so a text that is only the start of a longer
        // expression, as in a = "x" + b, is not taken for the whole value.
        static const std::regex definition(R"re(\b([A-Za-z_][A-Za-z0-9_]*)\s*(?:=|\{)\s*"([^"]*)"\s*[;},])re");
        for (const json& dir : rules_.value("sources", json::array())) {
            const fs::path root = options_.sourceRoot / dir.get<std::string>();
            if (!fs::is_directory(root)) continue;
            // In name order, so that of two files giving one name a text the first always wins.
            for (const fs::path& file : SourceFiles(root)) {
                std::optional<std::string> text = ReadFile(file);
                if (!text) continue;
                std::istringstream lines(*text);
                std::string line;
                while (std::getline(lines, line)) {
                    for (auto m = std::sregex_iterator(line.begin(), line.end(), definition); m != std::sregex_iterator(); ++m) {
                        // emplace leaves an existing entry alone, so the first definition also
                        // wins within one file. Names are kept without their class or namespace:
                        // two constants of the same name in different scopes share one text.
                        constants_.emplace((*m)[1].str(), (*m)[2].str());
                    }
                }
            }
        }
        // Set even when nothing was found, so that later rules do not read all sources again.
        constantsRead_ = true;
    }

    std::string game_;
    const GameIndex& index_;
    const json& rules_;
    const ContentCheck::Options& options_;
    const std::set<std::string>& productKeys_;
    ContentCheck::Report& report_;
    // Ids kept as CellText gives them, so lookups compare text with text.
    std::set<std::string> language_, languageImage_, effects_, builtScenes_;
    // Further kinds whose names are the ids of a table ("idTables": {"audioId": {...}}).
    std::map<std::string, std::set<std::string>> idTables_;
    // (view asset, node path) -> the code that gives that graphic its picture or its colour.
    std::map<std::pair<std::string, std::string>, CodeFill> codeFilled_;
    // (view asset, node path) of the white panels drawn so on purpose -> whether one was met.
    std::map<std::pair<std::string, std::string>, bool> plainPanels_;
    // Component type -> the code by which it gives its object's graphic a picture.
    std::map<std::string, CodeFill> pictureComponents_;
    // Sources read for the quotes, by path (empty when unreadable).
    std::map<std::string, std::optional<std::string>> sources_;
    // Constant name -> its text, read once when a "constant" code rule needs it.
    std::map<std::string, std::string> constants_;
    bool constantsRead_ = false;
};

}  // namespace

// Gives, for example: demo: missing sprite 'shop/coin' named by table Goods row id=3 column icon.
std::string ContentCheck::Finding::Text() const {
    return game + ": missing " + kind + " '" + name + "' named by " + where;
}

// Entry point. Checks the games asked for, or one per .json rule file when none are named, and
// gathers the results of all of them in one report. A game whose rules or manifest cannot be read
// adds an error and the next one goes on.
ContentCheck::Report ContentCheck::Run(const Options& options) {
    Report report;
    std::vector<std::string> games = options.games;
    if (games.empty()) {
        std::error_code ec;
        // With an error code the iterator does not throw for a missing folder; the loop body is
        // simply not entered and the code is reported below.
        for (const auto& entry : fs::directory_iterator(options.rulesDir, ec)) {
            if (entry.path().extension() == ".json") games.push_back(entry.path().stem().string());
        }
        if (ec) report.errors.push_back("no rules folder " + options.rulesDir.generic_string());
        // Folder order is unspecified, so the names are sorted to keep reports comparable between
        // runs. A list given by the caller keeps its order.
        std::sort(games.begin(), games.end());
    }
    // The product table's keys, for rows that name a product.
    std::set<std::string> productKeys;
    // One table serves all games. If the file does not open, the set stays empty without an error
    // here, and each name of kind "product" is then reported as missing.
    if (std::optional<std::string> xml = ReadFile(options.streamingRoot / "ProductConfigs.xml")) {
        static const std::regex key("GameKey=\"([^\"]*)\"");
        for (auto m = std::sregex_iterator(xml->begin(), xml->end(), key); m != std::sregex_iterator(); ++m) {
            productKeys.insert((*m)[1].str());
        }
    }
    for (const std::string& game : games) {
        std::optional<std::string> text = ReadFile(options.rulesDir / (game + ".json"));
        // A missing file gives null and broken JSON a discarded value; neither is an object, so
        // one test covers both.
        json rules = text ? json::parse(*text, nullptr, false) : json();
        if (!rules.is_object()) {
            report.errors.push_back("rule file of " + game + " is missing or not a JSON object");
            continue;
        }
        // A fresh index for each game, so no game passes on the strength of another's bundles. It
        // is declared before the temporary GameCheck that refers to it and outlives it.
        GameIndex index;
        const fs::path folder = options.streamingRoot / options.platform / engine::AssetPacker::FolderNameFor(game);
        // IndexGame has already recorded why it failed. Going on with an empty index would report
        // almost each name as missing and bury that reason.
        if (!IndexGame(folder, index, report.errors)) continue;
        GameCheck(game, index, rules, options, productKeys, report).Run();
    }
    return report;
}

}  // namespace tools
