// The save dialect against the cases of the public JSON parsing test suite (JSONTestSuite's
// test_parsing files, written out here by their names): every text the suite says must parse,
// and the dialect accepts, reads as its value (compared with nlohmann-json's reading) and writes
// back a text that reads the same again. The dialect takes an object or an array as its root,
// so the suite's lonely scalars are not save files; the wider readings it allows on purpose
// (trailing or doubled commas, bare keys, True) and the words it refuses are pinned as well.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/resources/json/Json.h"
#include "framework/resources/json/JsonHelper.h"

namespace GameFrame {
namespace {

struct SuiteCase {
    const char* name;
    std::string text;
};

// y_: must parse.
const SuiteCase kMustParse[] = {
    {"y_array_arraysWithSpaces", "[[]   ]"},
    {"y_array_empty", "[]"},
    {"y_array_empty-string", R"([""])"},
    {"y_array_ending_with_newline", R"(["a"])"},
    {"y_array_false", "[false]"},
    {"y_array_heterogeneous", R"([null, 1, "1", {}])"},
    {"y_array_null", "[null]"},
    {"y_array_with_1_and_newline", "[1\n]"},
    {"y_array_with_leading_space", " [1]"},
    {"y_array_with_several_null", "[1,null,null,null,2]"},
    {"y_array_with_trailing_space", "[2] "},
    {"y_number", "[123e65]"},
    {"y_number_0e+1", "[0e+1]"},
    {"y_number_0e1", "[0e1]"},
    {"y_number_after_space", "[ 4]"},
    {"y_number_double_close_to_zero",
     "[-0.000000000000000000000000000000000000000000000000000000000000000000000000000001]"},
    {"y_number_int_with_exp", "[20e1]"},
    {"y_number_minus_zero", "[-0]"},
    {"y_number_negative_int", "[-123]"},
    {"y_number_negative_one", "[-1]"},
    {"y_number_negative_zero", "[-0]"},
    {"y_number_real_capital_e", "[1E22]"},
    {"y_number_real_capital_e_neg_exp", "[1E-2]"},
    {"y_number_real_capital_e_pos_exp", "[1E+2]"},
    {"y_number_real_exponent", "[123e45]"},
    {"y_number_real_fraction_exponent", "[123.456e78]"},
    {"y_number_real_neg_exp", "[1e-2]"},
    {"y_number_real_pos_exponent", "[1e+2]"},
    {"y_number_simple_int", "[123]"},
    {"y_number_simple_real", "[123.456789]"},
    {"y_number_very_big_negative_int", "[-237462374673276894279832749832423479823246327846]"},
    {"y_object", R"({"asd":"sdf", "dfg":"fgh"})"},
    {"y_object_basic", R"({"asd":"sdf"})"},
    {"y_object_duplicated_key", R"({"a":"b","a":"c"})"},
    {"y_object_duplicated_key_and_value", R"({"a":"b","a":"b"})"},
    {"y_object_empty", "{}"},
    {"y_object_empty_key", R"({"":0})"},
    {"y_object_escaped_null_in_key", R"({"foo\u0000bar": 42})"},
    {"y_object_extreme_numbers", R"({ "min": -1.0e+28, "max": 1.0e+28 })"},
    {"y_object_long_strings",
     R"({"x":[{"id": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"}], "id": "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx"})"},
    {"y_object_simple", R"({"a":[]})"},
    {"y_object_string_unicode",
     R"({"title":"\u041f\u043e\u043b\u0442\u043e\u0440\u0430 \u0417\u0435\u043c\u043b\u0435\u043a\u043e\u043f\u0430" })"},
    {"y_object_with_newlines", "{\n\"a\": \"b\"\n}"},
    {"y_string_1_2_3_bytes_UTF-8_sequences", R"(["\u0060\u012a\u12AB"])"},
    {"y_string_accepted_surrogate_pair", R"(["\uD801\udc37"])"},
    {"y_string_accepted_surrogate_pairs", R"(["\ud83d\ude39\ud83d\udc8d"])"},
    {"y_string_allowed_escapes", R"(["\"\\\/\b\f\n\r\t"])"},
    {"y_string_backslash_and_u_escaped_zero", R"(["\\u0000"])"},
    {"y_string_backslash_doublequotes", R"(["\""])"},
    {"y_string_comments", R"(["a/*b*/c/*d//e"])"},
    {"y_string_double_escape_a", R"(["\\a"])"},
    {"y_string_double_escape_n", R"(["\\n"])"},
    {"y_string_escaped_control_character", R"(["\u0012"])"},
    {"y_string_escaped_noncharacter", R"(["\uFFFF"])"},
    {"y_string_in_array", R"(["asd"])"},
    {"y_string_in_array_with_leading_space", R"([ "asd"])"},
    {"y_string_last_surrogates_1_and_2", R"(["\uDBFF\uDFFF"])"},
    {"y_string_nbsp_uescaped", R"(["new\u00A0line"])"},
    {"y_string_nonCharacterInUTF-8_U+10FFFF", "[\"\xF4\x8F\xBF\xBF\"]"},
    {"y_string_nonCharacterInUTF-8_U+FFFF", "[\"\xEF\xBF\xBF\"]"},
    {"y_string_null_escape", R"(["\u0000"])"},
    {"y_string_one-byte-utf-8", R"(["\u002c"])"},
    {"y_string_pi", "[\"\xCF\x80\"]"},
    {"y_string_reservedCharacterInUTF-8_U+1BFFF", "[\"\xF0\x9B\xBF\xBF\"]"},
    {"y_string_simple_ascii", R"(["asd "])"},
    {"y_string_surrogates_U+1D11E_MUSICAL_SYMBOL_G_CLEF", R"(["\uD834\uDd1e"])"},
    {"y_string_three-byte-utf-8", R"(["\u0821"])"},
    {"y_string_two-byte-utf-8", R"(["\u0123"])"},
    {"y_string_u+2028_line_sep", "[\"\xE2\x80\xA8\"]"},
    {"y_string_u+2029_par_sep", "[\"\xE2\x80\xA9\"]"},
    {"y_string_uEscape", R"(["\u0061\u30af\u30EA\u30b9"])"},
    {"y_string_uescaped_newline", R"(["new\u000Aline"])"},
    {"y_string_unescaped_char_delete", "[\"\x7F\"]"},
    {"y_string_unicode", R"(["\uA66D"])"},
    {"y_string_unicodeEscapedBackslash", R"(["\u005C"])"},
    {"y_string_unicode_2", "[\"\xE2\x8D\x82\xE3\x88\xB4\xE2\x8D\x82\"]"},
    {"y_string_unicode_U+10FFFE_nonchar", R"(["\uDBFF\uDFFE"])"},
    {"y_string_unicode_U+1FFFE_nonchar", R"(["\uD83F\uDFFE"])"},
    {"y_string_unicode_U+200B_ZERO_WIDTH_SPACE", R"(["\u200B"])"},
    {"y_string_unicode_U+2064_invisible_plus", R"(["\u2064"])"},
    {"y_string_unicode_U+FDD0_nonchar", R"(["\uFDD0"])"},
    {"y_string_unicode_U+FFFE_nonchar", R"(["\uFFFE"])"},
    {"y_string_unicode_escaped_double_quote", R"(["\u0022"])"},
    {"y_string_utf8", "[\"\xE2\x82\xAC\xF0\x9D\x84\x9E\"]"},
    {"y_string_with_del_character", "[\"a\x7F" "a\"]"},
    {"y_structure_trailing_newline", "[\"a\"]\n"},
    {"y_structure_true_in_array", "[true]"},
    {"y_structure_whitespace_array", " [] "},
    // Tabs are blanks between tokens, as the suite's whitespace cases use them.
    {"y_structure_whitespace_tabs", "\t[\t1\t,\t{\t\"a\"\t:\t2\t}\t]\t"},
};

// The suite's lonely scalars parse as JSON but are no save file: the dialect's root is an object
// or an array.
const SuiteCase kScalarRoots[] = {
    {"y_structure_lonely_false", "false"},   {"y_structure_lonely_int", "42"},
    {"y_structure_lonely_negative_real", "-0.1"}, {"y_structure_lonely_null", "null"},
    {"y_structure_lonely_string", R"("asd")"}, {"y_structure_lonely_true", "true"},
    {"y_structure_string_empty", R"("")"},   {"y_string_space", R"(" ")"},
};

std::optional<std::string> ReadAndWrite(const std::string& text) {
    std::unique_ptr<JsonData> tree = JsonHelper(text).GetJsonData();
    if (!tree) return std::nullopt;
    return Json::ToJson(*tree);
}

TEST(JsonSuite, EveryTextThatMustParseReadsAsItsValue) {
    for (const SuiteCase& c : kMustParse) {
        SCOPED_TRACE(c.name);
        JsonHelper helper(c.text);
        std::unique_ptr<JsonData> tree = helper.GetJsonData();
        ASSERT_TRUE(tree);
        EXPECT_TRUE(helper.complete());
        EXPECT_EQ(helper.replaced(), 0);
        const std::string written = Json::ToJson(*tree);
        const nlohmann::json expected = nlohmann::json::parse(c.text);
        const nlohmann::json read = nlohmann::json::parse(written, nullptr, false);
        ASSERT_FALSE(read.is_discarded()) << written;
        EXPECT_EQ(read, expected) << written;
        // The written text reads back as the same text.
        EXPECT_EQ(ReadAndWrite(written), written);
    }
}

TEST(JsonSuite, AScalarIsNoSaveFile) {
    for (const SuiteCase& c : kScalarRoots) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(nlohmann::json::accept(c.text));
        EXPECT_EQ(ReadAndWrite(c.text), std::nullopt);
    }
}

// n_: must not parse. The dialect reads some of them on purpose, as older files were written
// (and a file cut short reads as far as it goes); every other word or token is refused, so a
// damaged value never reads as a value.
TEST(JsonSuite, TextsThatMustNotParseAreRefusedOrReadAsTheDialectSays) {
    const struct {
        const char* name;
        const char* text;
        std::optional<std::string> read;
    } cases[] = {
        {"n_array_extra_comma", R"(["",])", R"([""])"},
        {"n_array_double_comma", "[1,,2]", "[1,2]"},
        {"n_object_trailing_comma", R"({"id":0,})", R"({"id":0})"},
        {"n_object_unquoted_key", R"({a: "b"})", R"({"a":"b"})"},
        {"n_structure_capitalized_True", "[True]", "[true]"},
        {"n_number_NaN", "[NaN]", std::nullopt},
        {"n_number_infinity", "[Infinity]", std::nullopt},
        {"n_number_minus_infinity", "[-Infinity]", std::nullopt},
        {"n_incomplete_false", "[fals]", std::nullopt},
        {"n_incomplete_null", "[nul]", std::nullopt},
        {"n_incomplete_true", "[tru]", std::nullopt},
        {"n_array_1_true_without_comma", "[1 true]", std::nullopt},
        {"n_string_single_quote", "['single quote']", std::nullopt},
        {"n_number_hex_1_digit", "[0x1]", std::nullopt},
        {"n_number_1.0e", "[1.0e]", std::nullopt},
        {"n_number_++", "[++1234]", std::nullopt},
        {"n_structure_no_data", "", std::nullopt},
        {"n_structure_lone-invalid-utf-8", "\xE5", std::nullopt},
        {"n_structure_unclosed_array", "[1", "[1]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(nlohmann::json::accept(c.text));
        EXPECT_EQ(ReadAndWrite(c.text), c.read);
    }
}

}  // namespace
}  // namespace GameFrame
