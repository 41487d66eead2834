/*
 * Checks percent-escaping of single strings and the form body built from escaped name and value
 * pairs.
 */
#include "engine/net/WebForm.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(WebForm, EscapesEverythingButUnreservedBytes) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Escaping works on bytes, not characters: 中 is three UTF-8 bytes and so becomes three %XX
    // groups.
    const Case cases[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~"},
        {"a b", "a%20b"},
        {"a&b=c", "a%26b%3Dc"},
        {"50%+", "50%25%2B"},
        {"中", "%E4%B8%AD"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WebForm::Escape(c.text), c.escaped);
    }
}

TEST(WebForm, EncodesFieldsInOrderAddedWithRepeats) {
    WebForm form;
    form.AddField("name", "Ann Lee");
    form.AddField("tag", "a&b");
    form.AddField("tag", "");
    // Both tag fields survive in order, and the empty value still keeps its "=".
    EXPECT_EQ(form.EncodeBody(), "name=Ann%20Lee&tag=a%26b&tag=");
    EXPECT_EQ(WebForm().EncodeBody(), "");
}

}  // namespace
}  // namespace engine
