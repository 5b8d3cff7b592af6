/*
 * Checks that ConfigComponent parses "name=value" lines into text entries and converts them when a
 * typed getter asks. Parsing stops at the first bad line but keeps what it had added, and names
 * stay unique.
 */
#include "engine/appfw/ConfigComponent.h"
#include "engine/base/Exception.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

namespace {

using engine::appfw::ConfigComponent;

class ConfigComponentTest : public ::testing::Test {
protected:
    engine::testing::World world;
    ConfigComponent config;
};

TEST_F(ConfigComponentTest, ParsesNameValueLinesIntoTypedValues) {
    // Comment and blank lines are skipped, and spaces and the carriage return around names and
    // values are trimmed, which leaves five entries. An empty value counts as an entry.
    ASSERT_TRUE(config.ParseData("# comment\n\n  Speed = 1.5 \r\nLives=3\nMusic=true\nTitle = Hello World\nEmpty=\n"));
    EXPECT_EQ(config.Count(), 5);
    EXPECT_FLOAT_EQ(config.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(config.GetInt("Lives"), 3);
    EXPECT_TRUE(config.GetBool("Music"));
    // A number can also be read as a bool: 3 gives true.
    EXPECT_TRUE(config.GetBool("Lives"));
    EXPECT_EQ(config.GetString("Title"), "Hello World");
    EXPECT_EQ(config.GetString("Empty"), "");
}

TEST_F(ConfigComponentTest, AbsentOrMistypedValuesThrowWithoutADefaultAndAnswerItWithOne) {
    config.AddConfig("Text", "abc");
    EXPECT_THROW(config.GetInt("Missing"), engine::KeyNotFoundException);
    EXPECT_THROW(config.GetInt("Text"), engine::FormatException);
    EXPECT_THROW(config.GetBool("Text"), engine::FormatException);
    EXPECT_THROW(config.GetFloat("Text"), engine::FormatException);
    // With a default, a missing name and an unreadable value are treated alike, and nothing is
    // thrown.
    EXPECT_EQ(config.GetInt("Missing", 4), 4);
    EXPECT_EQ(config.GetInt("Text", 4), 4);
    EXPECT_TRUE(config.GetBool("Text", true));
    EXPECT_EQ(config.GetString("Missing", "d"), "d");
}

TEST_F(ConfigComponentTest, ABadLineFailsTheParseAndKeepsTheLinesBeforeIt) {
    EXPECT_FALSE(config.ParseData("A=1\nno equals sign\nB=2\n"));
    EXPECT_TRUE(config.HasConfig("A"));
    EXPECT_FALSE(config.HasConfig("B"));
    // Line numbers in the message count from 1.
    EXPECT_TRUE(world.Logs().Contains(engine::LogLevel::Error, "line 2"));
}

TEST_F(ConfigComponentTest, ARepeatedNameFailsTheParse) {
    EXPECT_FALSE(config.ParseData("A=1\nA=2\n"));
    // The first value wins; the repeated line does not overwrite it.
    EXPECT_EQ(config.GetInt("A"), 1);
    EXPECT_FALSE(config.AddConfig("A", "3"));
    EXPECT_FALSE(config.AddConfig("", "3"));
    EXPECT_TRUE(config.RemoveConfig("A"));
    EXPECT_EQ(config.Count(), 0);
}

} // namespace
