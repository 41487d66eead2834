/*
 * Checks the bridge's table of Java methods from two sides. One test walks the whole table,
 * counting entries by class and looking for repeats, and the other looks up single entries by
 * class, name and signature together.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "native/NativeMethods.h"

namespace native {
namespace {

TEST(NativeMethods, HoldsEveryCallOfTheFiveHelperClassesOnce) {
    std::map<std::string_view, int> perClass;
    std::set<std::string> seen;
    for (const NativeMethod& m : NativeMethods::All()) {
        ++perClass[m.className];
        // Overloads of one method differ in the signature part of the key, so just a true repeat
        // makes insert return false.
        EXPECT_TRUE(seen.insert(std::string(m.className) + m.method.data() + std::string(m.signature)).second)
            << m.method;
        EXPECT_TRUE(NativeMethods::IsHelperClass(m.className));
    }
    // The five counts below add up to this total, 120 + 14 + 12 + 4 + 1 = 151, so no entry can
    // belong to a sixth class.
    EXPECT_EQ(NativeMethods::All().size(), 151u);
    EXPECT_EQ(perClass["com.korvane.game.GameActHelper"], 120);
    EXPECT_EQ(perClass["com.korvane.common.BaseActivityHelper"], 14);
    EXPECT_EQ(perClass["com.korvane.ad.AdsManagerTemplate"], 12);
    EXPECT_EQ(perClass["com.korvane.game.feed.Cocos2dxAdsViewHelper"], 4);
    EXPECT_EQ(perClass["com.korvane.ad.PayManagerTemplate"], 1);
}

TEST(NativeMethods, OverloadsAreFoundBySignature) {
    const char* G = "com.korvane.game.GameActHelper";
    EXPECT_TRUE(NativeMethods::Find(G, "playEffect", "(Ljava/lang/String;Z)I"));
    EXPECT_TRUE(NativeMethods::Find(G, "playEffect", "(Ljava/lang/String;ZFFF)I"));
    EXPECT_FALSE(NativeMethods::Find(G, "playEffect", "(Ljava/lang/String;)I"));
    EXPECT_TRUE(NativeMethods::Find("com.korvane.game.feed.Cocos2dxAdsViewHelper", "showAdsStatic",
                                    "(II[I[I[I[I[I[I)I"));
    // The same name and signature are found under G above, so the class has to match too.
    EXPECT_FALSE(
        NativeMethods::Find("com.korvane.common.BaseActivityHelper", "playEffect", "(Ljava/lang/String;Z)I"));
    EXPECT_FALSE(NativeMethods::IsHelperClass("java.lang.Runtime"));
}

}  // namespace
}  // namespace native
