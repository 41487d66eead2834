#include <gtest/gtest.h>

#include <optional>
#include <string>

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
        {R"([true, false, null, "t"])", R"([true,false,"t"])"},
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
        {R"({"a":1e400,"b":-1e-400})", R"({"a":1e999,"b":0})"},
        {R"({"a":-1e999})", R"({"a":-1e999})"},
        // Doubled braces and commas lose nothing and still read.
        {R"({{"a":1,,"b":2}})", R"({"a":1,"b":2})"},
        // A member with no value is stored as absent, as null is.
        {R"({"a":,"b":1})", std::nullopt},
        {R"({"b":1,"a":})", R"({"b":1,"a":null})"},
        {R"(  {"a":[1]} trailing)", R"({"a":[1]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Reparse(c.text), c.tree);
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
