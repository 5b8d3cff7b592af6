/*
 * Checks the order in which BackKey offers a press to its handlers: newest first, until one
 * returns true. Handlers made by Record append their name to a shared list, so a test can compare
 * who was asked and in which order.
 */
#include "engine/appfw/BackKey.h"
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::appfw::BackKey;

namespace {

class BackKeyTest : public ::testing::Test {
protected:
    // A handler that records its name and answers `takes`.
    BackKey::Handler Record(std::string name, bool takes) {
        // Name and answer are captured by value because the handler runs after Record has
        // returned.
        return BackKey::Handler([this, name, takes] {
            asked.push_back(name);
            return takes;
        });
    }

    engine::testing::World world;
    std::vector<std::string> asked;
};

TEST_F(BackKeyTest, TheNewestHandlerIsAskedFirstAndOneThatTakesThePressEndsIt) {
    BackKey::AddHandler(Record("Home", true));
    BackKey::AddHandler(Record("Popup", true));

    EXPECT_TRUE(BackKey::Press());
    EXPECT_EQ(asked, (std::vector<std::string>{"Popup"}));
}

TEST_F(BackKeyTest, AHandlerThatLetsThePressGoPassesItOn) {
    BackKey::AddHandler(Record("Home", false));
    // Kept in a variable so that the same handler can later be passed to RemoveHandler, which
    // succeeds once and then answers false.
    const BackKey::Handler tip = Record("Tip", false);
    BackKey::AddHandler(tip);

    EXPECT_FALSE(BackKey::Press());
    EXPECT_EQ(asked, (std::vector<std::string>{"Tip", "Home"}));

    asked.clear();
    EXPECT_TRUE(BackKey::RemoveHandler(tip));
    EXPECT_FALSE(BackKey::RemoveHandler(tip));
    BackKey::Press();
    EXPECT_EQ(asked, (std::vector<std::string>{"Home"}));
}

TEST_F(BackKeyTest, AHandlerAddedDuringAPressIsFirstAskedByTheNext) {
    BackKey::AddHandler(BackKey::Handler([this] {
        asked.push_back("Opener");
        // Added while a press is being handed round. That press does not ask it, or the first
        // Press would return true; the second asks it before "Opener" and stops there.
        BackKey::AddHandler(Record("Opened", true));
        return false;
    }));

    EXPECT_FALSE(BackKey::Press());
    EXPECT_TRUE(BackKey::Press());
    EXPECT_EQ(asked, (std::vector<std::string>{"Opener", "Opened"}));
}

TEST_F(BackKeyTest, WithoutHandlersAPressIsNotTaken) {
    EXPECT_EQ(BackKey::HandlerCount(), 0);
    EXPECT_FALSE(BackKey::Press());
}

} // namespace
