/*
 * Turns folders of authored sources into hashed bundle files, a version manifest and an enciphered
 * name map. Pack checks its options, then packs the games one after another, then the Resources
 * folder, then copies the loose files. For each folder a FolderPacker converts sources to stored
 * bytes and sorts them into one AssetBundleWriter per bundle; dependencies are linked once all
 * writers exist, because they may only name packed bundles. All steps share one PackReport: an
 * error clears its ok flag, conversion goes on to find more errors, and later bundle writes are
 * held back. The name map comes last and is written only if nothing failed.
 */
#include "engine/assets/AssetPacker.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/JpegCodec.h"
#include "engine/assets/PngCodec.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/ViewAsset.h"
#include "engine/cs/Color.h"
#include "engine/cs/Strings.h"
#include "engine/platform/Crypto.h"
#include "engine/platform/File.h"

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Compared with lower-cased paths, so it must itself stay lower case.
constexpr std::string_view kSolid = ".solid";

// Packing rules of one folder, holding the defaults used when there is no rules file. Dependencies
// are keyed by full bundle name, such as "data/config.vorix3d".
struct Rules {
    std::vector<std::string> folders{"Data/Config"};
    std::vector<std::string> variants;
    std::map<std::string, std::vector<std::string>> dependencies;
};

// One source in its stored form. The type defaults to Text, which is what a source with no special
// extension keeps.
struct Converted {
    AssetType type = AssetType::Text;
    std::vector<uint8_t> bytes;
    // Bundles this asset needs open before it loads.
    std::vector<std::string> needs;
};

std::string Lower(std::string_view s) { return cs::ToLower(s); }

// A view, not a copy: the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view s) {
    return std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size());
}

// The path an asset is named by: a generated "<name>.png.solid" stands in for "<name>.png".
std::string NamingPath(std::string_view rel) {
    // Lower-casing serves the test alone; the result keeps its case, so "Art/Red.PNG.Solid" gives
    // "Art/Red.PNG".
    if (cs::EndsWith(Lower(rel), kSolid)) return std::string(rel.substr(0, rel.size() - kSolid.size()));
    return std::string(rel);
}

// Skips dot files and everything under a dot folder at any depth: "UI/.cache/a.png" is caught by
// its "/.". Files ending in ".meta" are skipped in any letter case.
bool Hidden(std::string_view rel) {
    if (!rel.empty() && rel.front() == '.') return true;
    return rel.find("/.") != std::string_view::npos || cs::EndsWith(Lower(rel), ".meta");
}

std::vector<std::string> RelativeFiles(const fs::path& root) {
    std::vector<std::string> out;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // The generic form uses "/" on every platform, which Hidden, BundleOf and the bundle names
        // depend on.
        std::string rel = fs::relative(it->path(), root, ec).generic_string();
        if (!ec && !Hidden(rel)) out.push_back(rel);
    }
    // Directory order differs between file systems; sorting makes the order of assets, and which
    // of two clashing sources is reported, the same everywhere.
    std::sort(out.begin(), out.end());
    return out;
}

// Packs one folder of sources; collects errors instead of stopping at the first.
class FolderPacker {
public:
    // Keeps a reference to the report, which must outlive the packer. The label starts each error
    // so that messages from several games can be told apart.
    FolderPacker(fs::path root, std::string label, PackReport& report)
        : root_(std::move(root)), label_(std::move(label)), report_(report) {}

    // Open to the callers: PackGame reads the dependencies and variants after collecting, and
    // PackResources clears the folders before it.
    Rules rules;

    void Error(const std::string& message) {
        report_.ok = false;
        report_.errors.push_back(label_ + ": " + message);
    }

    bool ReadRules() {
        // The rules file is optional; without it the defaults of Rules stand.
        fs::path file = root_ / AssetPacker::kRulesFile;
        if (!File::Exists(file)) return true;
        auto text = File::ReadAllText(file);
        // With exceptions off, malformed text parses to a discarded value, and an unreadable file
        // becomes a null one. Neither is an object, so both end in the error below.
        json doc = text ? json::parse(*text, nullptr, false) : json();
        if (!doc.is_object()) {
            Error(std::string(AssetPacker::kRulesFile) + " is not a JSON object");
            return false;
        }
        auto strings = [&](const json& node, std::vector<std::string>& out, const char* what) {
            if (!node.is_array()) return false;
            // A given list replaces the default instead of adding to it: "folders":[] leaves no
            // folder bundles, not even Data/Config.
            out.clear();
            for (const auto& s : node) {
                if (!s.is_string()) {
                    Error(std::string(AssetPacker::kRulesFile) + ": \"" + what + "\" must list texts");
                    return false;
                }
                out.push_back(s.get<std::string>());
            }
            return true;
        };
        if (doc.contains("folders") && !strings(doc["folders"], rules.folders, "folders")) return false;
        if (doc.contains("variants") && !strings(doc["variants"], rules.variants, "variants")) return false;
        if (doc.contains("dependencies")) {
            if (!doc["dependencies"].is_object()) {
                Error(std::string(AssetPacker::kRulesFile) + ": \"dependencies\" must be an object");
                return false;
            }
            for (const auto& [k, v] : doc["dependencies"].items()) {
                // Indexing creates the entry even for an empty list, so PackGame later checks that
                // each bundle named here as a key is really packed.
                if (!strings(v, rules.dependencies[k], "dependencies")) return false;
            }
        }
        return true;
    }

    // The first folder in the list that contains the path wins, so a nested folder must be listed
    // before its parent to get its own bundle. Comparison ignores case.
    std::string BundleOf(std::string_view namingRel) const {
        std::string lower = Lower(namingRel);
        for (const auto& folder : rules.folders) {
            std::string f = Lower(folder);
            while (!f.empty() && f.back() == '/') f.pop_back();
            // The added "/" makes the match end at a folder boundary: "data/config" takes
            // "data/config/items.json" but not "data/configold/items.json".
            if (!f.empty() && cs::StartsWith(lower, f + "/")) return AssetPacker::BundleNameFor(f);
        }
        return AssetPacker::BundleNameFor(namingRel);
    }

    // The bytes of a PNG at `path`, or generated from "<path>.solid"; empty (error logged) otherwise.
    std::vector<uint8_t> ReadPng(const fs::path& path, const std::string& what) {
        // An existing PNG wins over a generated one. If both lie in the folder, both sources yield
        // this PNG under the same asset name, and Collect reports the clash.
        if (File::Exists(path)) {
            auto bytes = File::ReadAllBytes(path);
            // Decoding is only a test; the file's own bytes are stored, not a re-encoded image.
            if (bytes && PngCodec::Decode(*bytes, what)) return *bytes;
            Error(what + ": " + path.generic_string() + " is not a readable PNG");
            return {};
        }
        fs::path solid = path;
        solid += kSolid;
        if (!File::Exists(solid)) {
            Error(what + ": " + path.generic_string() + " does not exist");
            return {};
        }
        auto text = File::ReadAllText(solid);
        json doc = text ? json::parse(*text, nullptr, false) : json();
        float r = 1, g = 1, b = 1, a = 1;
        // A missing size means 4, while a file that is not a JSON object gives 0 and so fails the
        // range check below with the same message.
        int w = doc.is_object() ? doc.value("width", 4) : 0;
        int h = doc.is_object() ? doc.value("height", 4) : 0;
        // The colour may be left out, which keeps the opaque white set above; one that is present
        // must be a string that parses.
        bool colourOk = doc.is_object() && (!doc.contains("color") ||
                                            (doc["color"].is_string() &&
                                             cs::TryParseHtmlColor(doc["color"].get<std::string>(), r, g, b, a)));
        // Each side must be from 1 to 4096 pixels, which bounds the image that is generated.
        if (!colourOk || w <= 0 || h <= 0 || w > 4096 || h > 4096) {
            Error(what + ": " + solid.generic_string() + " needs {\"width\":n,\"height\":n,\"color\":\"#RRGGBB\"}");
            return {};
        }
        return PngCodec::EncodeSolid(w, h, Color(r, g, b, a));
    }

    // Picks the conversion by the extension of the naming path, so "a.png.solid" is handled as
    // ".png". Returns nullopt after logging an error, and the caller then goes on to the next
    // source.
    std::optional<Converted> Convert(const std::string& rel) {
        fs::path abs = root_ / rel;
        std::string naming = NamingPath(rel);
        std::string ext = Lower(File::GetExtension(naming));
        Converted c;
        if (ext == ".png") {
            c.type = AssetType::Texture;
            // Built from the naming path, not from the source's own: for "a.png.solid" ReadPng
            // looks for "a.png" first and then finds the ".solid" file itself.
            fs::path png = root_ / naming;
            c.bytes = ReadPng(png, rel);
            if (c.bytes.empty()) return std::nullopt;
            return c;
        }
        auto raw = File::ReadAllBytes(abs);
        if (!raw) {
            Error(rel + " cannot be read");
            return std::nullopt;
        }
        if (ext == ".jpg" || ext == ".jpeg") {
            // Stored as written: the loader decodes a texture by its start marker. What it
            // could not decode is refused here.
            if (!JpegCodec::IsJpeg(*raw) || !JpegCodec::Decode(*raw, rel)) {
                Error(rel + " is not a readable JPEG");
                return std::nullopt;
            }
            c.type = AssetType::Texture;
            c.bytes = std::move(*raw);
            return c;
        }
        // A copy, so the raw bytes remain intact to be moved into the result at the end.
        std::string text(raw->begin(), raw->end());
        if (ext == ".sprite" || ext == ".spriteatlas") return ConvertSprite(rel, abs, text, ext == ".spriteatlas");
        if (ext == ".mat") return ConvertMaterial(rel, text);
        // From here on the parsers only validate. Their results are dropped and the source bytes
        // are stored unchanged.
        if (ext == ".wav") {
            c.type = AssetType::AudioClip;
            if (!AudioClip::FromWav(rel, *raw)) {
                Error(rel + " is not a supported WAV file");
                return std::nullopt;
            }
        } else if (ext == ".prefab") {
            c.type = AssetType::View;
            // What the loader would refuse (malformed, nested too deeply) is refused here.
            if (!ViewAsset::Parse(rel, text)) {
                Error(rel + " is not valid JSON or nests too deeply");
                return std::nullopt;
            }
        } else if (ext == ".vorix") {
            c.type = AssetType::Scene;
            if (!SceneAsset::Parse(rel, text)) {
                Error(rel + " is not a scene ({\"builder\":..,\"objects\":[..]})");
                return std::nullopt;
            }
        }
        // Other extensions arrive here unchecked and are stored as Text.
        c.bytes = std::move(*raw);
        return c;
    }

    std::optional<Converted> ConvertSprite(const std::string& rel, const fs::path& abs, const std::string& text,
                                           bool atlas) {
        // The texture is embedded in the stored form, so a sprite adds no bundle dependency. Its
        // path is taken from the sprite's own folder, unlike a material's, which starts at the
        // game folder.
        json doc = json::parse(text, nullptr, false);
        if (!doc.is_object() || !doc.contains("texture") || !doc["texture"].is_string()) {
            Error(rel + " needs a JSON object with \"texture\" naming a PNG beside it");
            return std::nullopt;
        }
        std::string texture = doc["texture"].get<std::string>();
        // Tests for ".." anywhere in the text, so a file name such as "a..b.png" is refused too.
        if (texture.find("..") != std::string::npos || fs::path(texture).is_absolute()) {
            Error(rel + ": \"texture\" must name a file beside it or below it");
            return std::nullopt;
        }
        auto png = ReadPng(abs.parent_path() / texture, rel);
        if (png.empty()) return std::nullopt;
        // The stored JSON keeps just the asset name: "Icons/Shop.png" becomes "Shop". This must
        // follow ReadPng, which needs the path.
        doc["texture"] = AssetPacker::AssetNameFor(texture);
        Converted c;
        c.type = atlas ? AssetType::SpriteAtlas : AssetType::Sprite;
        c.bytes = AssetDecoder::JoinJsonAndPng(doc, png);
        // Runs the finished bytes through the decoder used for loading, so that bad geometry stops
        // the build and does not first show up at load time.
        BundleEntry probe{AssetPacker::AssetNameFor(rel), c.type, 0, c.bytes.size()};
        if (!AssetDecoder::Decode(probe, c.bytes)) {
            Error(rel + ": a sprite's rect, pivot or border is malformed or outside its texture");
            return std::nullopt;
        }
        return c;
    }

    std::optional<Converted> ConvertMaterial(const std::string& rel, const std::string& text) {
        // Only "colors" and "textures" are rewritten, in place in the document; other members pass
        // through as authored.
        json doc = json::parse(text, nullptr, false);
        if (!doc.is_object()) {
            Error(rel + " is not a JSON object");
            return std::nullopt;
        }
        Converted c;
        c.type = AssetType::Material;
        if (doc.contains("colors")) {
            if (!doc["colors"].is_object()) {
                Error(rel + ": \"colors\" must be an object");
                return std::nullopt;
            }
            for (auto& [k, v] : doc["colors"].items()) {
                // Values that are not strings, such as a ready [r,g,b,a] array, are left as they
                // are and not checked.
                if (!v.is_string()) continue;
                float r, g, b, a;
                if (!cs::TryParseHtmlColor(v.get<std::string>(), r, g, b, a)) {
                    Error(rel + ": colour '" + k + "' is not an HTML colour");
                    return std::nullopt;
                }
                v = json::array({r, g, b, a});
            }
        }
        if (doc.contains("textures")) {
            if (!doc["textures"].is_object()) {
                Error(rel + ": \"textures\" must be an object");
                return std::nullopt;
            }
            for (auto& [k, v] : doc["textures"].items()) {
                // A value that is not a string becomes an empty path, which the check below
                // refuses.
                std::string path = v.is_string() ? v.get<std::string>() : std::string();
                fs::path file = root_ / path;
                fs::path solid = file;
                solid += kSolid;
                if (path.empty() || path.find("..") != std::string::npos || fs::path(path).is_absolute() ||
                    (!File::Exists(file) && !File::Exists(solid))) {
                    Error(rel + ": texture '" + k + "' must name a PNG under the game folder");
                    return std::nullopt;
                }
                // Must use the same naming as Collect or the reference would point to a bundle
                // that does not exist. With the default rules "Textures/Red.png" becomes bundle
                // "textures/red.png.vorix3d" and asset "Red", even when only "Red.png.solid" is
                // there.
                std::string bundle = BundleOf(path);
                v = json{{"bundle", bundle}, {"asset", AssetPacker::AssetNameFor(path)}};
                c.needs.push_back(bundle);
            }
        }
        std::string stored = doc.dump();
        c.bytes.assign(stored.begin(), stored.end());
        return c;
    }

    // Converts every source into `writers`, by bundle; false when any source failed.
    void Collect(std::map<std::string, std::unique_ptr<AssetBundleWriter>>& writers,
                 std::map<std::string, std::vector<std::string>>& needs, bool flatNames) {
        // Failures are passed on through Error alone, so callers must look at the report's ok flag
        // before they write the result.
        for (const auto& rel : RelativeFiles(root_)) {
            // Compares the whole relative path: only the file at the top of the folder is skipped,
            // and "Data/bundles.json" is packed as text.
            if (rel == AssetPacker::kRulesFile) continue;
            auto converted = Convert(rel);
            if (!converted) continue;
            std::string naming = NamingPath(rel);
            std::string bundle = flatNames ? std::string("resources") : BundleOf(naming);
            // Flat names keep folders and case and lose just the last extension:
            // "UI/Icons/Gear.png" becomes "UI/Icons/Gear". Otherwise the folder is dropped, so two
            // files with one name can clash inside a folder bundle.
            std::string asset = flatNames ? naming.substr(0, naming.size() - File::GetExtension(naming).size())
                                          : AssetPacker::AssetNameFor(naming);
            auto& w = writers[bundle];
            if (!w) w = std::make_unique<AssetBundleWriter>(bundle);
            if (!w->AddAsset(asset, converted->type, converted->bytes)) {
                Error(rel + ": bundle '" + bundle + "' already holds a " +
                      std::string(AssetTypeName(converted->type)) + " named '" + asset + "'");
            }
            for (auto& n : converted->needs) {
                // A material may use a texture of its own bundle; that is left out so that no
                // bundle depends on itself.
                if (n != bundle) needs[bundle].push_back(n);
            }
        }
    }

private:
    fs::path root_;
    std::string label_;
    // Shared with the other packers of the same run, so an error in one game is seen by those that
    // follow.
    PackReport& report_;
};

// What one line of the version manifest needs to know about a bundle file.
struct Written {
    std::string name;
    std::string fileName;
    std::string md5;
    uint64_t size = 0;
};

bool WriteBundle(const AssetBundleWriter& w, const fs::path& folder, const std::string& fileName, bool lead,
                 Written& out, FolderPacker& packer) {
    // The hash and size below are taken from these exact bytes, including the lead if there is
    // one, so they describe the file on disk.
    auto bytes = w.Build(lead);
    if (!File::WriteAllBytes(folder / fileName, bytes)) {
        packer.Error("bundle '" + w.catalogue().bundleName + "' could not be written");
        return false;
    }
    out = {w.catalogue().bundleName, fileName, Crypto::Md5Hex(bytes), bytes.size()};
    return true;
}

// The second "."-separated part of a bundle name, when it is a declared variant.
std::string VariantOf(const std::string& bundle, const std::vector<std::string>& variants) {
    // For "textures/bg.hd.png.vorix3d" the dots at 11 and 14 enclose "hd". The match is exact and
    // bundle names are lower case, so variants must be listed in lower case. Dots in folder names
    // count as well.
    size_t first = bundle.find('.');
    if (first == std::string::npos) return {};
    size_t second = bundle.find('.', first + 1);
    std::string part = bundle.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    return std::find(variants.begin(), variants.end(), part) != variants.end() ? part : std::string();
}

void PackGame(const PackOptions& o, const std::string& game, PackReport& report) {
    FolderPacker packer(o.assetsRoot / game, game, report);
    if (!packer.ReadRules()) return;
    std::map<std::string, std::unique_ptr<AssetBundleWriter>> writers;
    std::map<std::string, std::vector<std::string>> needs;
    packer.Collect(writers, needs, false);
    // The catalogue bundle takes the game's bare name, and two bundles of one name would share a
    // file name.
    if (writers.contains(game)) {
        packer.Error("a bundle is named like the game's catalogue bundle '" + game + "'");
        return;
    }
    for (const auto& [bundle, deps] : packer.rules.dependencies) {
        if (!writers.contains(bundle)) packer.Error(std::string(AssetPacker::kRulesFile) + ": no bundle '" + bundle + "'");
        // Dependencies from the rules are added to those found in materials, and both go through
        // the same check below.
        for (const auto& d : deps) needs[bundle].push_back(d);
    }
    std::vector<AssetBundleManifest::BundleInfo> infos;
    for (auto& [name, w] : writers) {
        for (const auto& d : needs[name]) {
            // A dependency must be a bundle of this same game. This can be checked only now that
            // every source has been collected.
            if (!writers.contains(d)) {
                packer.Error("bundle '" + name + "' depends on '" + d + "', which is not packed");
                continue;
            }
            w->AddDependency(d);
        }
        w->SetVariant(VariantOf(name, packer.rules.variants));
        // Reads the dependencies and variant back from the writer, so it must come after both have
        // been set.
        infos.push_back({name, w->catalogue().dependencies, {}, w->catalogue().variant});
    }
    // Nothing on disk has been touched up to here, so a failed conversion leaves the previous
    // output in place. An error in an earlier game stops this one here too.
    if (!report.ok) return;

    AssetBundleWriter catalogue(game);
    catalogue.AddAsset(AssetPacker::kManifestAsset, AssetType::Manifest,
                       Bytes(AssetBundleManifest::ToJson(infos).dump()));

    fs::path folder = AssetPacker::GameOutputFolder(o, game);
    // File names are hashes of bundle names, so without this the files of bundles that no longer
    // exist would stay behind.
    File::DeleteDirectory(folder);
    if (!File::CreateDirectory(folder)) {
        packer.Error("cannot create " + folder.generic_string());
        return;
    }
    // Slot 0 is reserved for the catalogue, which makes it the first bundle line of the manifest.
    std::vector<Written> written(1);
    if (!WriteBundle(catalogue, folder, AssetPacker::FileNameFor(game), o.withLead, written[0], packer)) return;
    for (auto& [name, w] : writers) {
        Written item;
        if (!WriteBundle(*w, folder, AssetPacker::FileNameFor(name), o.withLead, item, packer)) return;
        written.push_back(std::move(item));
    }
    // With the default options this gives "1|1.0.0|Android|32"; without the lead it is just
    // "1|1.0.0".
    std::string manifest = std::to_string(o.resourceVersion) + "|" + o.resourceVersionData;
    // Four or more header fields tell the reader that every bundle carries the lead.
    if (o.withLead) manifest += "|" + o.platform + "|" + std::to_string(BundleCatalogue::kLeadSize);
    manifest += "\n";
    for (const auto& w : written) {
        manifest += w.name + "|" + w.fileName + "|" + w.md5 + "|" + std::to_string(w.size) + "|" +
                    std::to_string(o.resourceVersion) + "\n";
    }
    // Written after all the bundles it lists, so a failed bundle write leaves no manifest in the
    // freshly cleared folder.
    if (!File::WriteAllText(folder / AssetPacker::kManifestFile, manifest)) {
        packer.Error("cannot write " + std::string(AssetPacker::kManifestFile));
        return;
    }
    // The count includes the catalogue bundle. A game enters the list only here, so one that
    // stopped early is not in it.
    report.bundleCount += static_cast<int>(written.size());
    report.games.push_back(game);
}

void PackResources(const PackOptions& o, PackReport& report) {
    fs::path root = o.assetsRoot / AssetPacker::kResourcesFolder;
    if (!File::DirectoryExists(root)) return;
    FolderPacker packer(root, AssetPacker::kResourcesFolder, report);
    // No rules file is read for this folder, so the default folder bundle must be removed by hand.
    packer.rules.folders.clear();
    std::map<std::string, std::unique_ptr<AssetBundleWriter>> writers;
    std::map<std::string, std::vector<std::string>> needs;
    packer.Collect(writers, needs, true);
    // The flag also carries errors from the games packed before, which hold back this bundle as
    // well.
    if (!report.ok || writers.empty()) return;
    fs::path folder = o.outputRoot / AssetPacker::kResourcesFolder;
    if (!File::CreateDirectory(folder)) {
        packer.Error("cannot create " + folder.generic_string());
        return;
    }
    Written item;
    // Flat naming puts every source into one "resources" bundle, so the first writer is the only
    // one. It has a fixed file name and never carries the lead, whatever the options say.
    if (WriteBundle(*writers.begin()->second, folder, "resources.vorix3d", false, item, packer)) ++report.bundleCount;
}

}  // namespace

// The source extension stays in the name, so "shop.prefab" and "shop.png" in one folder get
// separate bundles.
std::string AssetPacker::BundleNameFor(std::string_view relativePath) { return Lower(relativePath) + kExtName; }

std::string AssetPacker::AssetNameFor(std::string_view relativePath) {
    std::string file = File::GetFileName(relativePath);
    // Without a dot the whole name is kept. Cutting at the first dot gives "bg.png" and
    // "bg.hd.png" the same asset name, "bg", so a variant's asset is named like that of its base.
    return file.substr(0, file.find('.'));
}

// Hashes the name, not the content: a changed bundle keeps its file name, and the change shows in
// the manifest's MD5.
std::string AssetPacker::FileNameFor(std::string_view bundleName) { return Crypto::Md5Hex(bundleName) + kExtName; }

std::string AssetPacker::FolderNameFor(std::string_view gameName) { return Lower(gameName); }

fs::path AssetPacker::GameOutputFolder(const PackOptions& options, std::string_view gameName) {
    return options.outputRoot / options.platform / FolderNameFor(gameName);
}

namespace {

// Loose packaged files go to the streaming root unchanged.
void CopyLooseFiles(const PackOptions& o, PackReport& report) {
    const fs::path root = o.assetsRoot / AssetPacker::kStreamingAssetsFolder;
    if (!File::DirectoryExists(root)) return;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        // Paths from the iterator begin with the root, so a textual difference is enough:
        // "assets/StreamingAssets/Cfg/a.xml" gives "Cfg/a.xml".
        const fs::path relative = it->path().lexically_relative(root);
        const fs::path target = o.outputRoot / relative;
        std::optional<std::vector<uint8_t>> bytes = File::ReadAllBytes(it->path());
        // The target folder must exist before the write, and the chain stops at the first step
        // that fails. The loop then goes on with the next file.
        if (!bytes || !File::CreateDirectory(target.parent_path()) || !File::WriteAllBytes(target, *bytes)) {
            report.ok = false;
            report.errors.push_back("cannot copy " + it->path().generic_string() + " to " + target.generic_string());
        }
    }
    // Set only if the walk itself broke off; files copied before that remain.
    if (ec) {
        report.ok = false;
        report.errors.push_back("cannot list " + root.generic_string() + ": " + ec.message());
    }
}

}  // namespace

PackReport AssetPacker::Pack(const PackOptions& o) {
    PackReport report;
    // Adds the message and returns a copy of the report, with any errors gathered so far.
    auto fail = [&](std::string message) {
        report.ok = false;
        report.errors.push_back(std::move(message));
        return report;
    };
    // All option and name checks come before the first write, so a wrong call changes nothing on
    // disk.
    if (!o.encryptNameMap) return fail("no cipher is given for the asset-name map");
    if (!File::DirectoryExists(o.assetsRoot)) return fail("no assets folder at " + o.assetsRoot.generic_string());
    // The name becomes one folder level under the output root, so it may not contain separators or
    // climb out.
    if (o.platform.empty() || o.platform.find_first_of("/\\") != std::string::npos || o.platform == "..") {
        return fail("the platform folder name must be a plain name");
    }
    std::vector<std::string> games = o.games;
    if (games.empty()) {
        for (const auto& dir : File::GetDirectories(o.assetsRoot)) {
            std::string name = File::GetFileName(dir);
            if (name != kResourcesFolder && name != kStreamingAssetsFolder && !name.empty() && name.front() != '.') {
                games.push_back(name);
            }
        }
    }
    // Folder names are lower-cased, so games "Slots" and "slots" would share an output folder and
    // the second would delete the first one's bundles.
    std::set<std::string> folders;
    for (const auto& g : games) {
        // "|" and line breaks separate the fields and lines of the name map, and slashes or dot
        // names would lead to another folder.
        if (g.empty() || g.find_first_of("|\r\n/\\") != std::string::npos || g == "." || g == "..") {
            return fail("'" + g + "' cannot name a game folder");
        }
        if (!File::DirectoryExists(o.assetsRoot / g)) return fail("no game folder " + (o.assetsRoot / g).generic_string());
        if (!folders.insert(FolderNameFor(g)).second) return fail("two games share the folder name '" + FolderNameFor(g) + "'");
    }
    // These steps run on after an error, so one run reports problems from all games and folders.
    for (const auto& g : games) PackGame(o, g, report);
    PackResources(o, report);
    CopyLooseFiles(o, report);
    if (!report.ok) return report;

    std::string map;
    // A game "Slots" gives the line "Slots|slots".
    for (const auto& g : report.games) map += g + "|" + FolderNameFor(g) + "\n";
    fs::path platformFolder = o.outputRoot / o.platform;
    if (!File::CreateDirectory(platformFolder) ||
        !File::WriteAllBytes(platformFolder / kNameMapFile, o.encryptNameMap(map))) {
        return fail("cannot write " + (platformFolder / kNameMapFile).generic_string());
    }
    return report;
}

}  // namespace engine
