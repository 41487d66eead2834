/*
 * Declares the reflected records that the JSON tests write and read; the field lists in their
 * REFLECT macros set which members are carried and in what order.
 */
#pragma once
// Records with every field kind the framework JSON carries.
#include <tsl/ordered_map.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"

namespace GameFrame::testing {

enum class Quality { Low = 0, Mid = 1, High = 2 };
REFLECT_ENUM(Quality, "GameFrame.Tests.Quality", Low, Mid, High)

struct Slot {
    // Not zero, so a slot that kept its defaults differs from one read as zero.
    int32_t id = 7;
    std::string name = "slot";
    REFLECT_ROOT(Slot, "GameFrame.Tests.Slot", FIELD(id), FIELD(name))
};

struct Entry {
    std::string Key;
    std::optional<std::string> StrVar;
    int32_t IntVar = 0;
    float FloatVar = 0.0f;
    REFLECT_ROOT(Entry, "GameFrame.Tests.Entry", FIELD(Key), FIELD(StrVar), FIELD(IntVar), FIELD(FloatVar))
};

struct Counted {
    int32_t total = 0;
    REFLECT_ROOT(Counted, "GameFrame.Tests.Counted", FIELD(total))
};

// The inherited total is written after the fields declared here.
struct Everything : Counted {
    int32_t i = 0;
    int64_t l = 0;
    float f = 0.0f;
    double d = 0.0;
    bool b = false;
    std::string s;
    engine::BigInteger money;
    Quality quality = Quality::Low;
    // Tells a missing list, which stays {9,9}, from an empty array, which clears it.
    std::vector<int32_t> ints{9, 9};
    std::vector<Slot> slots;
    std::vector<std::vector<std::string>> grid;
    std::map<std::string, int32_t> byName;
    std::map<int32_t, std::string> byId;
    // Keeps insertion order, while the std::map fields sort by key.
    tsl::ordered_map<Quality, Slot> byQuality;
    std::optional<std::string> note;
    Slot slot;
    // Expected texts and failed paths in the tests depend on this order.
    REFLECT(Everything, "GameFrame.Tests.Everything", Counted, FIELD(i), FIELD(l), FIELD(f), FIELD(d),
            FIELD(b), FIELD(s), FIELD(money), FIELD(quality), FIELD(ints), FIELD(slots), FIELD(grid),
            FIELD(byName), FIELD(byId), FIELD(byQuality), FIELD(note), FIELD(slot))
};

}  // namespace GameFrame::testing
