/*
 * Reads and writes the JSON catalogue of bundles and answers dependency questions from it. Parse
 * accepts a whole document or nothing: one malformed bundle refuses the entire manifest. ToJson
 * goes the other way and works out the full dependency lists with Close, while the queries on a
 * parsed manifest return the lists as they were stored. The bundle list is set at construction and
 * only read afterwards.
 */
#include "engine/assets/AssetBundleManifest.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"

namespace engine {

namespace {

// A null node counts as an absent list and adds nothing. On false, `out` may already hold the
// names before the bad one, so the caller has to discard it.
bool ReadNames(const nlohmann::json& node, std::vector<std::string>& out) {
    if (node.is_null()) return true;
    if (!node.is_array()) return false;
    for (const auto& n : node) {
        if (!n.is_string()) return false;
        out.push_back(n.get<std::string>());
    }
    return true;
}

}  // namespace

AssetBundleManifest::AssetBundleManifest(std::string name, std::vector<BundleInfo> bundles)
    : Object(std::move(name)), bundles_(std::move(bundles)) {}

Ref<AssetBundleManifest> AssetBundleManifest::Parse(std::string name, const std::string& text) {
    // The nesting depth is checked before parsing, and text that is too deep is treated like a
    // syntax error. The false argument makes the parser return a discarded value instead of
    // throwing.
    auto doc = JsonDepthWithin(text) ? nlohmann::json::parse(text, nullptr, false)
                                     : nlohmann::json(nlohmann::json::value_t::discarded);
    // Captures `name` by reference, so it must not be called after the name is moved into the
    // manifest at the end.
    auto fail = [&] {
        Log::Error("AssetBundleManifest '" + name + "' is malformed.");
        return Ref<AssetBundleManifest>();
    };
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("bundles") || !doc["bundles"].is_array()) return fail();
    std::vector<BundleInfo> bundles;
    for (const auto& b : doc["bundles"]) {
        // operator[] on a const object requires the key to exist, so contains has to come first.
        if (!b.is_object() || !b.contains("name") || !b["name"].is_string()) return fail();
        BundleInfo info;
        info.name = b["name"].get<std::string>();
        // A missing key yields the null default, which ReadNames accepts as an empty list.
        if (!ReadNames(b.value("dependencies", nlohmann::json()), info.dependencies)) return fail();
        if (!ReadNames(b.value("allDependencies", nlohmann::json()), info.allDependencies)) return fail();
        // Stricter than the lists above: the key may be missing, but an explicit null is not a
        // string and refuses the manifest.
        if (auto v = b.find("variant"); v != b.end()) {
            if (!v->is_string()) return fail();
            info.variant = v->get<std::string>();
        }
        bundles.push_back(std::move(info));
    }
    return Ref<AssetBundleManifest>(std::make_shared<AssetBundleManifest>(std::move(name), std::move(bundles)));
}

// Breadth-first walk over the direct lists. With A needing B and C, both of those needing D, and D
// needing A, the result for A is B, C, D: the second D and the way back to A are already in
// `seen`.
std::vector<std::string> AssetBundleManifest::Close(const std::vector<BundleInfo>& bundles, std::string_view name) {
    auto direct = [&](std::string_view n) -> const std::vector<std::string>* {
        for (const auto& b : bundles) {
            if (b.name == n) return &b.dependencies;
        }
        return nullptr;
    };
    std::vector<std::string> out;
    // Seeded with the starting bundle, which keeps it out of its own result when a cycle leads
    // back to it.
    std::set<std::string, std::less<>> seen{std::string(name)};
    std::deque<std::string> queue{std::string(name)};
    while (!queue.empty()) {
        std::string next = std::move(queue.front());
        queue.pop_front();
        const auto* deps = direct(next);
        // A dependency that is not in the list is still reported, but has nothing further to
        // follow.
        if (!deps) continue;
        for (const auto& d : *deps) {
            if (seen.insert(d).second) {
                out.push_back(d);
                queue.push_back(d);
            }
        }
    }
    return out;
}

nlohmann::json AssetBundleManifest::ToJson(const std::vector<BundleInfo>& bundles) {
    nlohmann::json list = nlohmann::json::array();
    nlohmann::json variants = nlohmann::json::array();
    for (const auto& b : bundles) {
        nlohmann::json entry;
        entry["name"] = b.name;
        entry["dependencies"] = b.dependencies;
        // Worked out anew from the direct lists; the allDependencies field of the input is
        // ignored.
        entry["allDependencies"] = Close(bundles, b.name);
        // The key is left out for a plain bundle, which Parse reads back as an empty variant.
        if (!b.variant.empty()) {
            entry["variant"] = b.variant;
            variants.push_back(b.name);
        }
        list.push_back(std::move(entry));
    }
    // Each inner pair starts with a string, so the JSON library builds an object here and not an
    // array of arrays.
    return nlohmann::json{{"bundles", std::move(list)}, {"variants", std::move(variants)}};
}

// The first match wins if a name occurs twice. The pointer leads into bundles_ and is good only
// while the manifest lives.
const AssetBundleManifest::BundleInfo* AssetBundleManifest::Find(std::string_view name) const {
    for (const auto& b : bundles_) {
        if (b.name == name) return &b;
    }
    return nullptr;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> out;
    for (const auto& b : bundles_) out.push_back(b.name);
    return out;
}

std::vector<std::string> AssetBundleManifest::GetAllAssetBundlesWithVariant() const {
    std::vector<std::string> out;
    for (const auto& b : bundles_) {
        if (!b.variant.empty()) out.push_back(b.name);
    }
    return out;
}

std::vector<std::string> AssetBundleManifest::GetDirectDependencies(std::string_view bundleName) const {
    const auto* b = Find(bundleName);
    return b ? b->dependencies : std::vector<std::string>{};
}

std::vector<std::string> AssetBundleManifest::GetAllDependencies(std::string_view bundleName) const {
    const auto* b = Find(bundleName);
    return b ? b->allDependencies : std::vector<std::string>{};
}

}  // namespace engine
