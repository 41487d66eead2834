/*
 * Checks the helpers that turn callback text from the platform into JSON objects, lists, plain
 * text and key-value maps. Parsing yields an empty result for text of the wrong shape instead of
 * throwing, and the text readers accept such a result, so callers can chain the two without a
 * check in between. The last test repeats this with nesting far too deep for recursive code.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "sdk/bridge/Util.h"
#include "tests/support/EngineTest.h"

namespace GameFrame {
namespace {

class UtilTest : public engine::testing::EngineTest {};

TEST_F(UtilTest, DataParseGivesObjectsOnly) {
    struct Case {
        std::optional<std::string> data;
        bool parsed;
    };
    // Valid JSON is not enough: an array or a bare string is refused, while an empty object
    // passes.
    const Case cases[] = {
        {std::nullopt, false},         {std::string("[1,2]"), false}, {std::string("not json"), false},
        {std::string("\"x\""), false}, {std::string("{}"), true},     {std::string(R"({"code":"1"})"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data.value_or("<none>"));
        EXPECT_EQ(Util::DataParse(c.data).has_value(), c.parsed);
    }
}

TEST_F(UtilTest, DataParseLogsThePayload) {
    Util::DataParse(std::nullopt);
    EXPECT_TRUE(log().Contains("get callback data: "));
    Util::DataParse(std::string(R"({"a":1})"));
    EXPECT_TRUE(log().Contains(R"(get callback data: {"a":1})"));
}

TEST_F(UtilTest, ValuesReadAsText) {
    auto map = Util::DataParse(
        std::string(R"({"n":0,"big":12345678901,"neg":-3,"f":1.5,"t":true,"s":"1","z":null,"l":[1]})"));
    struct Case {
        const char* key;
        const char* text;
    };
    // A boolean reads as "True" with a capital, not as JSON's "true". A null and a missing key
    // both read as empty text, so a caller cannot tell them apart. The big number does not fit 32
    // bits and must keep all its digits.
    const Case cases[] = {{"n", "0"},   {"big", "12345678901"}, {"neg", "-3"},
                          {"f", "1.5"}, {"t", "True"},          {"s", "1"},
                          {"z", ""},    {"l", "[1]"},           {"missing", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Util::GetText(map, c.key), c.text);
    }
    EXPECT_EQ(Util::GetText(std::optional<Util::Json>(), "n"), "");
}

TEST_F(UtilTest, DataParsesKeepsOrderAndEmptiesNonObjects) {
    auto list = Util::DataParses(std::string(R"([{"orderNo":"a"},5,{"orderNo":"b"}])"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(Util::GetText(list[0], "orderNo"), "a");
    // The 5 is replaced by an empty object rather than skipped, so the entries after it keep their
    // index.
    EXPECT_TRUE(list[1].is_object());
    EXPECT_TRUE(list[1].empty());
    EXPECT_EQ(Util::GetText(list[2], "orderNo"), "b");
    EXPECT_TRUE(Util::DataParses(std::string(R"({"orderNo":"a"})")).empty());
    EXPECT_TRUE(Util::DataParses(std::nullopt).empty());
    EXPECT_TRUE(Util::DataParses(std::string("[")).empty());
}

TEST_F(UtilTest, DataParseUserInfoTrimsKeysAndKeepsTheFirst) {
    // An entry is split at its first "=", so "a=b=c" gives "b=c". Spaces are trimmed from the key
    // but kept in the value, and the later userId=99 does not replace 12.
    auto info = Util::DataParseUserInfo("{userId=12, userName= Tom ,userId=99,flag=,noequals,a=b=c}");
    EXPECT_EQ(info["userId"], "12");
    EXPECT_EQ(info["userName"], " Tom ");
    EXPECT_EQ(info["flag"], "");
    EXPECT_EQ(info["a"], "b=c");
    EXPECT_FALSE(info.contains("noequals"));
    EXPECT_TRUE(Util::DataParseUserInfo("{plain text}").empty());
    EXPECT_TRUE(Util::DataParseUserInfo("").empty());
    EXPECT_EQ(Util::DataParseUserInfo("{{k=v}}").at("k"), "v");
}

}  // namespace
}  // namespace GameFrame

namespace GameFrame {
namespace {

TEST_F(UtilTest, NestedValuesReadAsTheSameJsonTextAtAnyDepth) {
    // Shallow values: the same compact text the JSON library writes.
    const char* shallow[] = {R"({"v":[]})", R"({"v":{}})", R"({"v":[1,"a",null,true,2.5,{"k":[{}]}]})",
                             R"({"v":{"b":1,"a":{"c":"x\"y","d":[1,[2,[3]]]}}})", R"({"v":"文字"})"};
    for (const char* text : shallow) {
        SCOPED_TRACE(text);
        auto map = Util::DataParse(std::string(text));
        ASSERT_TRUE(map.has_value());
        EXPECT_EQ(Util::ToText(map), map->dump(-1, ' ', false, Util::Json::error_handler_t::replace));
        // Strings are left out because GetText returns them bare, while dump() adds quotes and
        // escapes.
        if (!(*map)["v"].is_string()) {
            EXPECT_EQ(Util::GetText(map, "v"), (*map)["v"].dump());
        }
    }
    // Far deeper than the call stack could follow level by level.
    const size_t depth = 200000;
    // Arrays and objects alternate; a depth of 4 would give [{"k":[{"k":1}]}].
    std::string nested;
    for (size_t i = 0; i < depth; ++i) nested += i % 2 ? R"({"k":)" : "[";
    nested += "1";
    // Closes in reverse order. The test i-- > 0 compares before it decrements, so the body sees
    // depth-1 down to 0 and the unsigned counter is never used after wrapping.
    for (size_t i = depth; i-- > 0;) nested += i % 2 ? "}" : "]";
    const std::string payload = R"({"code":"0","info":)" + nested + "}";
    auto map = Util::DataParse(payload);
    ASSERT_TRUE(map.has_value());
    EXPECT_EQ(Util::GetText(map, "info"), nested);
    EXPECT_EQ(Util::ToText(map), payload);
    EXPECT_EQ(Util::GetText(map, "code"), "0");
    const auto list = Util::DataParses("[" + payload + ",3]");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(Util::GetText(list[0], "info"), nested);
}

}  // namespace
}  // namespace GameFrame
