/*
 * Checks that OrderedMap behaves like a dictionary that enumerates in order of first insertion.
 * KeysOf reads the order through iteration, and the tests compare it after adding, replacing and
 * removing entries. The last test covers absent and duplicate keys.
 */
#include "engine/base/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::OrderedMap;

namespace {

std::vector<std::string> KeysOf(const OrderedMap<std::string, int>& map) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : map)
        keys.push_back(key);
    return keys;
}

} // namespace

TEST(OrderedMap, EnumeratesInFirstInsertionOrder) {
    OrderedMap<std::string, int> map;
    map.Add("zeta", 1);
    map["alpha"] = 2;
    map.Set("mid", 3);
    map.Set("zeta", 10); // replacing keeps the place
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(map.Values(), (std::vector<int>{10, 2, 3}));
}

// Removing b moves the later entries up, so c and d are looked up again to prove they are still
// found. A key added again after removal goes to the end.
TEST(OrderedMap, RemoveKeepsTheOrderAndLookupsOfTheRest) {
    OrderedMap<std::string, int> map{{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}};
    EXPECT_TRUE(map.Remove("b"));
    EXPECT_FALSE(map.Remove("b"));
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(map.At("c"), 3);
    EXPECT_EQ(map.At("d"), 4);
    map.Add("b", 5);
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"a", "c", "d", "b"}));
}

TEST(OrderedMap, MissingAndDuplicateKeysFailLikeADictionary) {
    OrderedMap<std::string, int> map{{"a", 1}};
    EXPECT_THROW(map.Add("a", 2), engine::ArgumentException);
    EXPECT_EQ(map.At("a"), 1);
    EXPECT_THROW(map.At("x"), engine::KeyNotFoundException);
    EXPECT_EQ(map.Find("x"), nullptr);
    int out = 7;
    EXPECT_FALSE(map.TryGetValue("x", out));
    // A failed lookup leaves the caller's variable untouched, unlike the failed number parsers,
    // which write zero.
    EXPECT_EQ(out, 7);
    EXPECT_TRUE(map.TryGetValue("a", out));
    EXPECT_EQ(out, 1);
    EXPECT_EQ(map["x"], 0) << "indexing an absent key adds a default";
    EXPECT_EQ(map.Count(), 2u);
    map.Clear();
    EXPECT_FALSE(map.ContainsKey("a"));
    EXPECT_EQ(map.Count(), 0u);
}
