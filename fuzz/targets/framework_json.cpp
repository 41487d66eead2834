// The framework JSON reader: the lenient parse tree, a record of every field kind read from
// it, and the writer's text of what was read (which must parse again and read back the same).
// A read reported clean must agree with an independent parser's reading of the text.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

#include "engine/reflect/Reflect.h"
#include "framework/resources/json/Json.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ReadCheck.h"

namespace {

enum class Shade { Dark = 0, Light = 1 };
REFLECT_ENUM(Shade, "Fuzz.Shade", Dark, Light)

struct Inner {
    int32_t id = 0;
    std::string text;
    REFLECT_ROOT(Inner, "Fuzz.Inner", FIELD(id), FIELD(text))
};
REFLECT_DEFINE(Inner)

struct Everything {
    int32_t i = 0;
    int64_t l = 0;
    uint8_t b8 = 0;
    uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    bool flag = false;
    std::string s;
    engine::BigInteger big;
    Shade shade = Shade::Dark;
    std::vector<int32_t> ints;
    std::vector<Inner> inners;
    std::map<std::string, int32_t> byName;
    std::map<int32_t, Inner> byId;
    std::optional<int32_t> maybe;
    Inner inner;
    REFLECT_ROOT(Everything, "Fuzz.Everything", FIELD(i), FIELD(l), FIELD(b8), FIELD(u64), FIELD(f), FIELD(d),
                 FIELD(flag), FIELD(s), FIELD(big), FIELD(shade), FIELD(ints), FIELD(inners), FIELD(byName),
                 FIELD(byId), FIELD(maybe), FIELD(inner))
};
REFLECT_DEFINE(Everything)

}  // namespace

FUZZ_TARGET(framework_json) {
    using GameFrame::Json;
    const std::string_view text = playbox::fuzz::AsText(data, size);
    if (auto tree = Json::ToObject(text)) Json::ToObject(Json::ToJson(*tree));
    Json::ReadReport report;
    if (std::optional<Everything> value = Json::ToObject<Everything>(text, report)) {
        if (report.clean()) playbox::fuzz::CheckCleanRead(engine::ValueInfoOf<Everything>(), &*value, text);
        // What the writer writes reads back cleanly as the same value.
        const std::string written = Json::ToJson(*value);
        Json::ReadReport again;
        std::optional<Everything> back = Json::ToObject<Everything>(written, again);
        if (!back || !again.clean() || Json::ToJson(*back) != written) {
            std::fprintf(stderr, "framework_json: the written text does not read back the same: %s\n", written.c_str());
            std::abort();
        }
    }
    return 0;
}

FUZZ_SEEDS(framework_json) {
    Everything e;
    e.i = -7;
    e.l = 1234567890123;
    e.b8 = 200;
    e.u64 = 18446744073709551615ull;
    e.f = 0.5f;
    e.d = -2.25;
    e.flag = true;
    e.s = "q\"u\\o\nte";
    e.big = engine::BigInteger::Parse("123456789012345678901234567890");
    e.shade = Shade::Light;
    e.ints = {1, 2, 3};
    e.inners = {{1, "a"}, {2, "b"}};
    e.byName = {{"k", 1}};
    e.byId = {{5, {5, "five"}}};
    e.maybe = 3;
    using playbox::fuzz::Bytes;
    return {Bytes(GameFrame::Json::ToJson(e)), Bytes(GameFrame::Json::ToJson(Everything{})),
            Bytes(R"({"UserDataList":[}]})"), Bytes("[1,,2,]"), Bytes(R"({a:1, "b" : [true, null]})"),
            // Shapes the writer never writes: a list that is no array, a null element, a record
            // that is no object, a missing field, a repeated key, a tab between tokens.
            Bytes(R"({"i":1,"ints":7,"inners":[{"id":1,"text":"a"}],"inner":{"id":2,"text":"b"}})"),
            Bytes(R"({"i":1,"ints":[1,null,2],"inners":[null,{"id":1,"text":"a"}]})"),
            Bytes(R"({"i":1,"inner":5,"inners":["x",{"id":1}],"byId":{"5":3}})"),
            Bytes(R"({"i":1,"i":2,"byName":{"k":1,"k":2}})"), Bytes("{\t\"i\":\t1,\t\"ints\":[1,\t2]}"),
            Bytes(R"({"d":1.7976931348623157e308,"f":0.1,"s":"\ud800 \u00e9"})")};
}
