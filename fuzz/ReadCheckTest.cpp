// The fuzz targets' strict check: what a record holds against an independent parser's reading of
// the text it was read from.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/reflect/Reflect.h"
#include "fuzz/ReadCheck.h"

namespace playbox::fuzz {
namespace {

struct Part {
    int32_t id = 0;
    std::string text;
    REFLECT_ROOT(Part, "Fuzz.Check.Part", FIELD(id), FIELD(text))
};
REFLECT_DEFINE(Part)

struct Whole {
    std::vector<int32_t> ints;
    Part part;
    std::map<std::string, int32_t> byName;
    std::optional<int32_t> maybe;
    float f = 0;
    REFLECT_ROOT(Whole, "Fuzz.Check.Whole", FIELD(ints), FIELD(part), FIELD(byName), FIELD(maybe), FIELD(f))
};
REFLECT_DEFINE(Whole)

Whole Read() {
    Whole w;
    w.ints = {1, 2};
    w.part = {3, "a"};
    w.byName = {{"k", 1}};
    w.f = 0.1f;
    return w;
}

TEST(ReadCheck, FindsWhatARecordLostAgainstTheText) {
    const std::string text = R"({"ints":[1,2],"part":{"id":3,"text":"a"},"byName":{"k":1},"maybe":null,"f":0.1})";
    const struct {
        const char* name;
        void (*change)(Whole&);
        std::optional<std::string> difference;
    } cases[] = {
        {"as read", [](Whole&) {}, std::nullopt},
        {"a list emptied", [](Whole& w) { w.ints.clear(); }, "ints (elements)"},
        {"an element changed", [](Whole& w) { w.ints[1] = 5; }, "ints[1]"},
        {"a record defaulted", [](Whole& w) { w.part = Part{}; }, "part.id"},
        {"a map emptied", [](Whole& w) { w.byName.clear(); }, "byName (entries)"},
        {"an optional filled", [](Whole& w) { w.maybe = 0; }, "maybe"},
        {"a float changed", [](Whole& w) { w.f = 0.2f; }, "f"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Whole w = Read();
        c.change(w);
        EXPECT_EQ(DifferenceFromIndependentParse(engine::ValueInfoOf<Whole>(), &w, text), c.difference);
    }
}

TEST(ReadCheck, TheDialectsOwnReadingsAgree) {
    const Whole w = Read();
    const auto& info = engine::ValueInfoOf<Whole>();
    // A quoted number, members in another order, unknown members, a null element dropped:
    // the last is a difference, the others are not.
    EXPECT_EQ(DifferenceFromIndependentParse(info, &w, R"({"f":0.1,"part":{"text":"a","id":"3"},"ints":[1,2],"x":[]})"),
              std::nullopt);
    EXPECT_EQ(DifferenceFromIndependentParse(info, &w, R"({"ints":[1,null,2]})"), "ints (elements)");
    EXPECT_EQ(DifferenceFromIndependentParse(info, &w, R"({"part":5})"), "part");
    // A text the other parser refuses is not compared.
    EXPECT_EQ(DifferenceFromIndependentParse(info, &w, R"({ints:[9]})"), std::nullopt);
}

}  // namespace
}  // namespace playbox::fuzz
