/*
 * Declares the sample types on which the reflection tests run, each registered under a dotted name
 * that can differ from its C++ name. The game types range from a plain record to a config chain
 * with an unreflected extra base, plus one record with a field of nearly every supported kind. The
 * gameframe types form a small class tree under an abstract base. Tests compare names, defaults
 * and field order literally, so changes here need matching changes there.
 */
#pragma once
// Reflected types shared by the reflection tests.
#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/numeric/BigInteger.h"
#include "engine/reflect/Reflect.h"

namespace game {

// The jump to 5 makes values differ from positions: High is 6 but third in the list.
enum class Quality { Low, Mid = 5, High };
REFLECT_ENUM(Quality, "Game.Quality", Low, Mid, High)

// Unscoped, with a narrow underlying type.
enum Slot : int8_t { SlotHead = 1, SlotFeet = 2 };
REFLECT_ENUM(Slot, "Game.Slot", SlotHead, SlotFeet)

// Not reflected: still a distinct boxed type.
enum class Plain { A, B };

struct Inner {
    int count = 0;
    std::string label;
    // Comparing whole records is what lets the tests check a round trip in one step.
    bool operator==(const Inner&) const = default;
    REFLECT_ROOT(Inner, "Game.Inner", FIELD(count), FIELD(label))
};

struct BaseConfig {
    int id = 0;
    std::string note;
    virtual ~BaseConfig() = default;
    bool operator==(const BaseConfig&) const = default;
    REFLECT_ROOT(BaseConfig, "Game.Config.BaseConfig", FIELD(id), FIELD(note))
};

// Tagged is polymorphic and comes first, so the BaseConfig sub-object does not start at the
// object's address.
struct Tagged {
    virtual ~Tagged() = default;
    std::string tag = "tagged";
};

// Only BaseConfig is named as the reflected parent, so the tag member of Tagged stays out of the
// field list and the JSON.
struct ShopConfig : Tagged, BaseConfig {
    int price = 0;
    std::vector<int> prices;
    Quality quality = Quality::Low;
    REFLECT(ShopConfig, "Game.Config.ShopConfig", BaseConfig, FIELD(price), FIELD(prices), FIELD(quality))
};

struct SaleConfig : ShopConfig {
    float discount = 0;
    REFLECT(SaleConfig, "Game.Config.SaleConfig", ShopConfig, FIELD(discount))
};

struct Everything : BaseConfig {
    int32_t i32 = 0;
    int64_t i64 = 0;
    float f = 0;
    double d = 0;
    bool flag = false;
    std::string text;
    Quality quality = Quality::Low;
    engine::BigInteger money;
    std::vector<int> prices;
    std::vector<Inner> inners;
    // Keeps insertion order, unlike the std::map fields, which sort by key.
    tsl::ordered_map<std::string, int> bonus;
    std::map<int, std::string> names;
    std::map<std::string, Inner> byKey;
    std::optional<int> maybe;
    std::optional<Inner> maybeInner;
    Inner inner;
    std::vector<std::vector<std::string>> grid;
    std::map<Quality, int> perQuality;
    bool operator==(const Everything&) const = default;
    // The order of this list decides the order of JSON keys and of reported failures. A member
    // added above also needs a FIELD entry here to be read or written.
    REFLECT(Everything, "Game.Everything", BaseConfig, FIELD(i32), FIELD(i64), FIELD(f), FIELD(d),
            FIELD(flag), FIELD(text), FIELD(quality), FIELD(money), FIELD(prices), FIELD(inners),
            FIELD(bonus), FIELD(names), FIELD(byKey), FIELD(maybe), FIELD(maybeInner), FIELD(inner),
            FIELD(grid), FIELD(perQuality))
};

}  // namespace game

namespace gameframe {

// Hello is pure virtual, so no plain Module can be created, only types derived from it.
struct Module {
    virtual ~Module() = default;
    virtual std::string Hello() const = 0;
    REFLECT_ROOT(Module, "GameFrame.Module")
};

struct VersionModule : Module {
    int version = 3;
    std::string Hello() const override { return "version"; }
    REFLECT(VersionModule, "GameFrame.VersionMondule", Module, FIELD(version))
};

struct AudioModule : Module {
    std::string Hello() const override { return "audio"; }
    REFLECT(AudioModule, "GameFrame.AudioModule", Module)
};

// Derives from another concrete module, which gives the tree a second level.
struct LateAudioModule : AudioModule {
    std::string Hello() const override { return "late audio"; }
    REFLECT(LateAudioModule, "GameFrame.LateAudioModule", AudioModule)
};

}  // namespace gameframe
