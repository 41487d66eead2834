/*
 * Turns the stored bytes of a catalogue entry into a live asset, choosing the decoder by the
 * entry's type. Sprites and atlases share one form, a length-prefixed JSON object followed by a
 * PNG, which SplitJsonAndPng takes apart and JoinJsonAndPng puts together. Materials are JSON that
 * refers to textures by bundle and asset name, so they look into the bundles open at that moment.
 * The helpers report bad input by returning empty or by letting the JSON library throw; Decode
 * turns both into one logged error and an empty result.
 */
#include "engine/assets/AssetDecoder.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/JpegCodec.h"
#include "engine/assets/PngCodec.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/ViewAsset.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Json.h"
#include "engine/ui/Material.h"
#include "engine/ui/Sprite.h"

namespace engine {

namespace {

using nlohmann::json;

std::string AsText(std::span<const uint8_t> bytes) { return std::string(bytes.begin(), bytes.end()); }

// Needs exactly n numbers, whole or fractional. On false, `out` may be partly overwritten, so
// callers give up instead of falling back to their defaults.
bool Floats(const nlohmann::json& node, size_t n, float* out) {
    if (!node.is_array() || node.size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!node[i].is_number()) return false;
        out[i] = node[i].get<float>();
    }
    return true;
}

struct Split {
    nlohmann::json meta;
    // A view into the caller's bytes, valid only as long as they are; the JSON beside it is a copy
    // of its own.
    std::span<const uint8_t> png;
};

std::optional<Split> SplitJsonAndPng(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    // The length is stored low byte first. The top byte is widened to unsigned before the shift,
    // as it could otherwise reach the sign bit of an int.
    uint32_t len = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    // The subtraction cannot wrap, because sizes under 4 have already been turned away. For 02 00
    // 00 00 7B 7D the length is 2, the JSON is {} and the PNG part starts at byte 6.
    if (len > bytes.size() - 4) return std::nullopt;
    auto json = bytes.subspan(4, len);
    // Checked before the parser sees the text, so deeply nested input is refused without being
    // parsed.
    if (!JsonDepthWithin(std::string_view(reinterpret_cast<const char*>(json.data()), json.size()))) return std::nullopt;
    Split s{nlohmann::json::parse(json.begin(), json.end(), nullptr, false), bytes.subspan(4 + len)};
    if (s.meta.is_discarded() || !s.meta.is_object()) return std::nullopt;
    return s;
}

// A sprite of `tex` from its JSON; empty when the rect is missing, malformed or outside the texture.
Ref<Sprite> MakeSprite(const Ref<Texture2D>& tex, const nlohmann::json& meta, std::string name) {
    // The defaults hold for members that are left out: without a rect the sprite covers the whole
    // texture, with its pivot in the centre and no border. A member that is present but malformed
    // refuses the sprite.
    float r[4] = {0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    float pivot[2] = {0.5f, 0.5f};
    float border[4] = {0, 0, 0, 0};
    if (meta.contains("rect") && !Floats(meta["rect"], 4, r)) return {};
    if (meta.contains("pivot") && !Floats(meta["pivot"], 2, pivot)) return {};
    if (meta.contains("border") && !Floats(meta["border"], 4, border)) return {};
    // A rect may touch the edge but not cross it. On a 64 by 32 texture, x 48 with width 16 ends
    // at 64 and passes; x 50 ends at 66 and is refused.
    if (r[0] < 0 || r[1] < 0 || r[2] <= 0 || r[3] <= 0 || r[0] + r[2] > tex->width() || r[1] + r[3] > tex->height()) {
        return {};
    }
    // value() gives the default only for a missing key; one of the wrong type throws and is caught
    // in Decode.
    float ppu = meta.value("pixelsPerUnit", 100.0f);
    return Sprite::Create(tex, Rect(r[0], r[1], r[2], r[3]), Vector2(pivot[0], pivot[1]), std::move(name), ppu,
                          Vector4(border[0], border[1], border[2], border[3]));
}

Ref<Object> DecodeSprite(const std::string& name, std::span<const uint8_t> bytes) {
    auto split = SplitJsonAndPng(bytes);
    if (!split) return {};
    // The texture takes the sprite's name when the JSON gives it none.
    auto tex = PngCodec::Decode(split->png, split->meta.value("texture", name));
    if (!tex) return {};
    return MakeSprite(tex, split->meta, name);
}

Ref<Object> DecodeAtlas(const std::string& name, std::span<const uint8_t> bytes) {
    auto split = SplitJsonAndPng(bytes);
    if (!split || !split->meta.contains("sprites") || !split->meta["sprites"].is_array()) return {};
    auto tex = PngCodec::Decode(split->png, split->meta.value("texture", name));
    if (!tex) return {};
    std::vector<Ref<Sprite>> sprites;
    for (const auto& s : split->meta["sprites"]) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) return {};
        auto sprite = MakeSprite(tex, s, s["name"].get<std::string>());
        // One bad sprite refuses the whole atlas, so a loaded atlas is not missing any sprite its
        // JSON lists.
        if (!sprite) return {};
        sprites.push_back(sprite);
    }
    // The sprites were all cut from this one texture, which was decoded once.
    return SpriteAtlas::Create(name, tex, std::move(sprites));
}

Ref<Texture2D> FindTexture(const std::string& bundleName, const std::string& asset) {
    for (const auto& b : AssetBundle::GetAllLoadedAssetBundles()) {
        // The search ends at the first open bundle of that name, even if it lacks the texture.
        // Going through LoadAsset means that materials naming the same texture share one object.
        if (b->name() == bundleName) return b->LoadAsset<Texture2D>(asset);
    }
    return {};
}

Ref<Object> DecodeMaterial(const std::string& name, std::span<const uint8_t> bytes) {
    if (!JsonDepthWithin(AsText(bytes))) return {};
    auto doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return {};
    auto mat = Material::Create(doc.value("shader", std::string("UI/Default")));
    mat->SetName(name);
    // Returns a copy of the section, or an empty object when the key is missing or holds something
    // else, so a material may leave out whole sections.
    auto section = [&](const char* key) {
        auto it = doc.find(key);
        return it != doc.end() && it->is_object() ? *it : nlohmann::json::object();
    };
    // Each section is kept in a named local because items() only refers to the object: looping
    // over a temporary directly could leave it dangling.
    const json floats = section("floats");
    for (const auto& [k, v] : floats.items()) {
        if (!v.is_number()) return {};
        mat->SetFloat(k, v.get<float>());
    }
    const json colors = section("colors");
    for (const auto& [k, v] : colors.items()) {
        float c[4];
        // Inside a section there is no leniency: a single malformed value refuses the material.
        if (!Floats(v, 4, c)) return {};
        mat->SetColor(k, Color(c[0], c[1], c[2], c[3]));
    }
    const json vectors = section("vectors");
    for (const auto& [k, v] : vectors.items()) {
        float c[4];
        if (!Floats(v, 4, c)) return {};
        mat->SetVector(k, Vector4(c[0], c[1], c[2], c[3]));
    }
    const json textures = section("textures");
    for (const auto& [k, v] : textures.items()) {
        if (!v.is_object() || !v.contains("bundle") || !v.contains("asset")) return {};
        std::string bundle = v.value("bundle", std::string());
        std::string asset = v.value("asset", std::string());
        auto tex = FindTexture(bundle, asset);
        // An absent texture is no failure. The material still loads with an empty texture set
        // under that key, and since the bundle caches it, opening the dependency later does not
        // fill the gap.
        if (!tex) {
            Log::Warning("Material '" + name + "': texture '" + asset + "' of bundle '" + bundle +
                         "' is not loaded; load the material's dependencies first.");
        }
        mat->SetTexture(k, tex);
    }
    return mat;
}

}  // namespace

// The inverse of SplitJsonAndPng; the length prefix has to keep the same width and byte order in
// both.
std::vector<uint8_t> AssetDecoder::JoinJsonAndPng(const nlohmann::json& meta, std::span<const uint8_t> png) {
    std::string json = meta.dump();
    std::vector<uint8_t> out;
    out.reserve(4 + json.size() + png.size());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(json.size() >> (8 * i)));
    out.insert(out.end(), json.begin(), json.end());
    out.insert(out.end(), png.begin(), png.end());
    return out;
}

Ref<Object> AssetDecoder::Decode(const BundleEntry& entry, std::span<const uint8_t> bytes) {
    const std::string& name = entry.name;
    Ref<Object> result;
    // A stored form is outside input: a member of the wrong type (a number where a name belongs)
    // throws from the JSON library, and must end this load alone, not the app or a timer.
    std::string why;
    try {
        switch (entry.type) {
            // The span is only borrowed, so the text asset gets its own copy of the bytes, taken
            // as they are with no check of their encoding.
            case AssetType::Text: result = TextAsset::Create(name, std::vector<uint8_t>(bytes.begin(), bytes.end())); break;
            // The entry's type does not tell the image format, so the bytes decide: whatever is
            // not JPEG goes to the PNG decoder.
            case AssetType::Texture: result = JpegCodec::IsJpeg(bytes) ? JpegCodec::Decode(bytes, name) : PngCodec::Decode(bytes, name); break;
            case AssetType::Sprite: result = DecodeSprite(name, bytes); break;
            case AssetType::SpriteAtlas: result = DecodeAtlas(name, bytes); break;
            case AssetType::Material: result = DecodeMaterial(name, bytes); break;
            case AssetType::AudioClip: result = AudioClip::FromWav(name, bytes); break;
            case AssetType::View: result = ViewAsset::Parse(name, AsText(bytes)); break;
            case AssetType::Scene: result = SceneAsset::Parse(name, AsText(bytes)); break;
            case AssetType::Manifest: result = AssetBundleManifest::Parse(name, AsText(bytes)); break;
            case AssetType::Any:
            // These two are ways of asking, not stored forms with a decoder, so such an entry ends
            // in the error below.
            case AssetType::Template: break;
        }
    } catch (const std::exception& e) {
        result = {};
        why = std::string(": ") + e.what();
    }
    // Reached by both kinds of failure; `why` has text only when an exception supplied it.
    if (!result) {
        Log::Error("Asset '" + name + "' (" + std::string(AssetTypeName(entry.type)) + ") could not be decoded" +
                   (why.empty() ? std::string(".") : why));
    }
    return result;
}

}  // namespace engine
