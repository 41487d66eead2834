#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/resources/json/Json.h"
#include "framework/resources/json/JsonHelper.h"

namespace GameFrame {
namespace {

// The tree written back, or nullopt when there is no tree.
std::optional<std::string> Reparse(const std::string& text) {
    std::unique_ptr<JsonData> root = JsonHelper(text).GetJsonData();
    if (!root) return std::nullopt;
    return Json::ToJson(*root);
}

TEST(JsonHelper, ReadsTheLenientDialect) {
    const struct {
        const char* text;
        std::optional<std::string> tree;
    } cases[] = {
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"x", std::nullopt},
        {R"({"a" : "x y", "b":2.5e1})", R"({"a":"x y","b":25})"},
        {R"([true, false, null, "t"])", R"([true,false,null,"t"])"},
        {"[1, 2 ]", "[1,2]"},
        {R"({"a":true })", R"({"a":true})"},
        {R"({"a":True,"b":fALSE})", R"({"a":true,"b":false})"},
        {R"({"a":{}})", R"({"a":{}})"},
        {R"({"a":[]})", R"({"a":[]})"},
        {R"({"k":[1,"s",false],"n":null})", R"({"k":[1,"s",false],"n":null})"},
        {R"({"a":1)", R"({"a":1})"},
        {R"({"a":1, )", std::nullopt},
        {R"({"a":1,})", R"({"a":1})"},
        {"[1,,2,]", "[1,2]"},
        {R"({"a":1,"b":2,"a":3})", R"({"a":3,"b":2})"},
        {R"({"a":abc})", std::nullopt},
        {R"({"a":)", std::nullopt},
        {"{\"a\":\"q\\\"u\\u00e9\\ud83d\\ude00\"}", "{\"a\":\"q\\\"u\xC3\xA9\xF0\x9F\x98\x80\"}"},
        {R"({"a":1e400,"b":-1e-400})", R"({"a":1e999,"b":-0})"},
        {R"({"a":-1e999})", R"({"a":-1e999})"},
        // Doubled braces and commas lose nothing and still read.
        {R"({{"a":1,,"b":2}})", R"({"a":1,"b":2})"},
        // A member with no value is stored as absent, as null is.
        {R"({"a":,"b":1})", std::nullopt},
        {R"({"b":1,"a":})", R"({"b":1,"a":null})"},
        {R"(  {"a":[1]} trailing)", R"({"a":[1]})"},
        // Tabs separate tokens as spaces do, also where a key or a value starts.
        {"[1,\t2]", "[1,2]"},
        {"{\t\"a\":1}", R"({"a":1})"},
        {"\t{\n\t\"a\"\t:\t[ 1\t,\t2 ]\t,\tb\t:\ttrue\t}\t", R"({"a":[1,2],"b":true})"},
        {"{\"a\":\t-1.5\t}", R"({"a":-1.5})"},
        // Integers keep their digits; other numbers are written as the shortest text of their value.
        {R"([123456789012345678901234567890,-0,0.30000000000000004,1.0,1E2])",
         R"([123456789012345678901234567890,-0,0.30000000000000004,1,100])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Reparse(c.text), c.tree);
    }
}

TEST(JsonHelper, ARepeatedKeyIsMarked) {
    const struct {
        const char* text;
        std::vector<std::string> repeated;
    } cases[] = {
        {R"({"a":1,"b":2})", {}},
        {R"({"a":1,"b":2,"a":3})", {"a"}},
        {R"({"a":null,"a":null})", {"a"}},
        {R"({a:1,"a":2,"b":[],"b":{}})", {"a", "b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::unique_ptr<JsonData> root = JsonHelper(c.text).GetJsonData();
        ASSERT_TRUE(root);
        EXPECT_EQ(root->HasRepeatedKeys(), !c.repeated.empty());
        for (const std::string& key : c.repeated) EXPECT_TRUE(root->IsRepeated(key)) << key;
        EXPECT_FALSE(root->IsRepeated("z"));
    }
    // Inside a nested object only that object is marked.
    std::unique_ptr<JsonData> root = JsonHelper(R"({"o":{"k":1,"k":2},"k":3})").GetJsonData();
    ASSERT_TRUE(root);
    EXPECT_FALSE(root->IsRepeated("k"));
    EXPECT_TRUE(root->Get(std::string_view("o"))->IsRepeated("k"));
}

// One rule for what no UTF-8 text holds: each ill-formed part and each unpaired surrogate escape
// is U+FFFD, counted.
TEST(JsonHelper, WhatIsNotUtf8ReadsAsTheReplacementCharacter) {
    const std::string r = "\xEF\xBF\xBD";
    const struct {
        std::string inQuotes;
        std::string read;
        int32_t replaced;
    } cases[] = {
        {"plain \xC3\xA9 \xF0\x9F\x98\x80", "plain \xC3\xA9 \xF0\x9F\x98\x80", 0},
        {"\\u00e9\\ud83d\\ude00", "\xC3\xA9\xF0\x9F\x98\x80", 0},
        {"a\x80" "b", "a" + r + "b", 1},
        {"\xFF\xFE", r + r, 2},
        {"cut \xE2\x82", "cut " + r, 1},
        {"cut \xE2\x82x", "cut " + r + "x", 1},
        {"overlong \xC0\xAF", "overlong " + r + r, 2},
        {"surrogate \xED\xA0\x80", "surrogate " + r + r + r, 3},
        {"past \xF4\x90\x80\x80", "past " + r + r + r + r, 4},
        {"\\uD800", r, 1},
        {"\\uDC00x", r + "x", 1},
        {"\\uD800\\u0041", r + "A", 1},
        {"ok " + r, "ok " + r, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.inQuotes);
        const std::string text = "[\"" + c.inQuotes + "\"]";
        JsonHelper helper(text);
        std::unique_ptr<JsonData> root = helper.GetJsonData();
        ASSERT_TRUE(root);
        ASSERT_TRUE(root->Get(JsonData::Key(0)));
        EXPECT_EQ(root->Get(JsonData::Key(0))->ToString(), c.read);
        EXPECT_EQ(helper.replaced(), c.replaced);
        // The writer keeps to the same rule, so what it writes reads back with nothing replaced.
        const std::string written = "[" + Json::ToJson(c.read) + "]";
        JsonHelper again(written);
        std::unique_ptr<JsonData> back = again.GetJsonData();
        ASSERT_TRUE(back);
        EXPECT_EQ(back->Get(JsonData::Key(0))->ToString(), c.read);
        EXPECT_EQ(again.replaced(), 0);
        // Raw ill-formed text given to the writer comes out as the reader would have read it.
        EXPECT_EQ(Json::ToJson(c.inQuotes.find('\\') == std::string::npos ? c.inQuotes : c.read), Json::ToJson(c.read));
    }
}

TEST(JsonHelper, OnlyTrueFalseAndNullAreWords) {
    // Any other word (in a number's place above all) would read as absent and let a damaged save
    // be written over: the text does not parse.
    for (const char* value : {"NaN", "-NaN", "nan", "nonsense", "Null", "NULL", "Infinity", "-Infinity", "inf",
                              "tru", "falsey", "yes", "x1", "_", "null1", "true false"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Reparse(std::string(R"({"a":1,"b":)") + value + "}"), std::nullopt);
        EXPECT_EQ(Reparse(std::string("[1,") + value + "]"), std::nullopt);
    }
    EXPECT_EQ(Reparse(R"({"a":null,"b":TRUE,"c":False})"), R"({"a":null,"b":true,"c":false})");
}

TEST(JsonHelper, DeepNestingGivesNoTreeInsteadOfOverflowing) {
    EXPECT_EQ(Reparse(std::string(100000, '[')), std::nullopt);
    std::string objects;
    for (int i = 0; i < 10000; ++i) objects += "{\"a\":";
    EXPECT_EQ(Reparse(objects), std::nullopt);
    // Braces before a key belong to the key's text, not to new objects.
    EXPECT_EQ(Reparse(std::string(10000, '{') + "\"a\":1"), R"({"a":1})");
    EXPECT_TRUE(Reparse(std::string(100, '[') + std::string(100, ']')));
}

TEST(JsonHelper, AClosingBraceInsideAnArrayEndsInAnError) {
    const char* cases[] = {"[}]", "[}", "[1}", "[1,}]", R"({"UserDataList":[}]})", R"({"a":[[1,}]]})",
                           R"([{"a":1}}])"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Reparse(text), std::nullopt);
    }
}

TEST(JsonHelper, TellsWhetherTheTextWasCutShort) {
    const struct {
        const char* text;
        bool complete;
    } cases[] = {
        {R"({"a":1})", true},          {R"({"a":[1,{"b":2}]} tail)", true}, {"[1,2]", true},
        {R"({"a":1)", false},          {R"({"a":[1,2)", false},             {R"({"a":{"b":1})", false},
        {R"([{"a":1},{"b":2})", false}, {R"({"a":"x"})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        JsonHelper helper(c.text);
        ASSERT_TRUE(helper.GetJsonData());
        EXPECT_EQ(helper.complete(), c.complete);
    }
}

TEST(JsonHelper, NodesKeepTheirKindsKeysAndTokens) {
    std::unique_ptr<JsonData> root =
        JsonHelper(R"({"a":"x\\n","b":[10,20],"c":12345678901234567890})").GetJsonData();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetKeys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(root->Get(JsonData::Key(std::string("a")))->ToString(), "x\\n");
    const JsonData* list = root->Get(JsonData::Key(std::string("b")));
    EXPECT_EQ(list->type(), "array");
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->Get(JsonData::Key(1))->ToString(), "20");
    EXPECT_EQ(list->Get(JsonData::Key(std::string("1"))), nullptr);
    EXPECT_EQ(list->GetKeys(), std::nullopt);
    EXPECT_EQ(root->GetList(), std::nullopt);
    EXPECT_EQ(root->Get(JsonData::Key(std::string("c")))->NumberToken(), "12345678901234567890");
}

}  // namespace
}  // namespace GameFrame
