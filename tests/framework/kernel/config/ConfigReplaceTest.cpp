/*
 * Checks ReplaceConfig, which empties one table and refills it with copies of another table's
 * rows, matching reflected fields by position and not by name. Two row classes with the same
 * column types but different names make that visible.
 */
#include "framework/kernel/config/ConfigReplace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/kernel/config/BaseConfig.h"

namespace GameFrame {
namespace {

struct ShopRow : BaseConfig {
    int id = 0;
    std::string name;
    int price = 0;
    ConfigKey UniqueID() const override { return id; }
    REFLECT(ShopRow, "GameFrame.Tests.ShopRow", BaseConfig, FIELD(id), FIELD(name), FIELD(price))
};
REFLECT_DEFINE(ShopRow)

// The same columns under other names, and one more at the end.
struct ShopRowB : BaseConfig {
    int key = 0;
    std::string label;
    int cost = 0;
    int extra = 0;
    ConfigKey UniqueID() const override { return key; }
    REFLECT(ShopRowB, "GameFrame.Tests.ShopRowB", BaseConfig, FIELD(key), FIELD(label), FIELD(cost), FIELD(extra))
};
REFLECT_DEFINE(ShopRowB)

std::shared_ptr<ShopRowB> RowB(int key, std::string label, int cost) {
    auto row = std::make_shared<ShopRowB>();
    row->key = key;
    row->label = std::move(label);
    row->cost = cost;
    // ShopRow has no fourth column, so this value can survive only when both tables hold ShopRowB
    // rows.
    row->extra = 99;
    return row;
}

TEST(ConfigReplace, CopiesByPositionInTheCopysOrderAndDropsTheOldRows) {
    ConfigReplace::Dict<ShopRow> main;
    auto old = std::make_shared<ShopRow>();
    old->id = 1;
    main.emplace(1, old);
    ConfigReplace::Dict<ShopRowB> copy;
    // Added as 7, 3, 5 so that insertion order differs from sorted order; the result 7, 3 proves
    // that the copy's order is kept and the null row under 5 is skipped.
    copy.emplace(7, RowB(7, "seven", 70));
    copy.emplace(3, RowB(3, "three", 30));
    copy.emplace(5, nullptr);
    ConfigReplace::ReplaceConfig(main, copy);
    ASSERT_EQ(main.size(), 2u) << "the old row goes and an empty row is skipped";
    std::vector<int> keys;
    for (const auto& [key, row] : main) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<int>{7, 3}));
    EXPECT_EQ(main.at(7)->id, 7);
    EXPECT_EQ(main.at(7)->name, "seven");
    EXPECT_EQ(main.at(3)->price, 30);
    EXPECT_NE(main.at(7).get(), static_cast<void*>(copy.at(7).get())) << "rows are copies";

    // An empty copy is no special case: it leaves the main table empty.
    ConfigReplace::ReplaceConfig(main, ConfigReplace::Dict<ShopRowB>{});
    EXPECT_TRUE(main.empty());
}

TEST(ConfigReplace, ATableReplacedByItselfKeepsItsRows) {
    ConfigReplace::Dict<ShopRowB> table;
    table.emplace(2, RowB(2, "two", 20));
    table.emplace(4, RowB(4, "four", 40));
    // Source and target are the same table here, so its rows must be taken before it is cleared,
    // or nothing would be left to copy.
    ConfigReplace::ReplaceConfig(table, table);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at(4)->label, "four");
    EXPECT_EQ(table.at(2)->extra, 99);
}

}  // namespace
}  // namespace GameFrame
