// The engine's reflection JSON mapping (tables, views' component fields, settings).
#include <map>
#include <optional>

#include "engine/reflect/Json.h"
#include "engine/reflect/Reflect.h"
#include "fuzz/FuzzTarget.h"

namespace {

enum class Kind { A = 0, B = 1 };
REFLECT_ENUM(Kind, "Fuzz.Engine.Kind", A, B)

struct Part {
    int32_t n = 0;
    std::string s;
    REFLECT_ROOT(Part, "Fuzz.Engine.Part", FIELD(n), FIELD(s))
};
REFLECT_DEFINE(Part)

struct Row {
    int32_t id = 0;
    int64_t big = 0;
    uint16_t u16 = 0;
    float f = 0;
    double d = 0;
    bool flag = false;
    std::string name;
    Kind kind = Kind::A;
    engine::BigInteger money;
    std::vector<int32_t> list;
    std::vector<Part> parts;
    std::map<std::string, Part> byKey;
    // JSON member names are text, so these integer keys need a conversion that byKey's do not.
    std::map<int64_t, std::string> names;
    std::optional<Part> maybe;
    REFLECT_ROOT(Row, "Fuzz.Engine.Row", FIELD(id), FIELD(big), FIELD(u16), FIELD(f), FIELD(d), FIELD(flag),
                 FIELD(name), FIELD(kind), FIELD(money), FIELD(list), FIELD(parts), FIELD(byKey), FIELD(names),
                 FIELD(maybe))
};
REFLECT_DEFINE(Row)

}  // namespace

FUZZ_TARGET(engine_json) {
    std::vector<Row> rows;
    std::vector<std::string> failed;
    // The text is tried as a list of rows and then as a single row, so an array and an object each
    // have a read they suit.
    engine::FromJsonText(playbox::fuzz::AsText(data, size), rows, &failed);
    Row one;
    // Only a row that was read is written out and read again, which puts values from arbitrary
    // input through the writer; back is not compared with one.
    if (engine::FromJsonText(playbox::fuzz::AsText(data, size), one, &failed)) {
        Row back;
        engine::FromJsonText(engine::ToJsonText(one), back);
    }
    return 0;
}

FUZZ_SEEDS(engine_json) {
    Row r;
    r.id = 3;
    r.big = -9;
    r.u16 = 65535;
    r.name = "n";
    r.kind = Kind::B;
    r.money = engine::BigInteger::Parse("-123");
    r.list = {1, 2};
    r.parts = {{1, "x"}};
    r.byKey = {{"k", {2, "y"}}};
    r.names = {{-1, "minus"}};
    r.maybe = Part{4, "z"};
    using playbox::fuzz::Bytes;
    // One seed is a lone object for the single read; the other is an array for the list read,
    // pairing the filled row with one left at its defaults.
    return {Bytes(engine::ToJsonText(r)), Bytes("[" + engine::ToJsonText(r) + "," + engine::ToJsonText(Row{}) + "]")};
}
