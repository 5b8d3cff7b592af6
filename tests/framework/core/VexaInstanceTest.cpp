/*
 * Checks lazily created singletons, both with an initialisation hook (VexaInstance) and without
 * one (VexaSingleton). The first call of Instance() constructs the object and then runs InitData,
 * and later calls hand out the same object or the same failure. Small manager classes record their
 * construction and initialisation in globals, which the tests compare with the expected order and
 * counts. Because singletons outlive a test, the fixture resets the process state before and after
 * each one.
 */
#include "framework/core/VexaInstance.h"
#include "engine/base/ProcessState.h"
#include "framework/core/VexaSingleton.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_events;

class ShopManager : public VexaInstance<ShopManager> {
    // The constructor is private, so the base that creates the object has to be a friend.
    friend class VexaInstance<ShopManager>;

public:
    void InitData() override {
        VexaInstance::InitData();
        ++InitCount;
        g_events.push_back("ShopManager.InitData");
    }
    int InitCount = 0;

private:
    ShopManager() { g_events.push_back("ShopManager()"); }
};

// Reads another manager during its own initialisation, which creates that one first.
class SaveManager : public VexaInstance<SaveManager> {
public:
    // Reads two instances while its own initialisation is still running. The shop is created in
    // full at that point, so its events come before this class's own event, which is pushed last.
    // Reading SaveManager itself must return the object under construction; starting a second
    // creation here would recurse.
    void InitData() override {
        VexaInstance::InitData();
        Shop = ShopManager::Instance().get();
        SelfDuringInit = SaveManager::Instance().get();
        g_events.push_back("SaveManager.InitData");
    }
    ShopManager* Shop = nullptr;
    SaveManager* SelfDuringInit = nullptr;
};

int g_failingConstructions = 0;

class FailingManager : public VexaInstance<FailingManager> {
public:
    // Counts attempts: construction succeeds and InitData throws afterwards, so the count tells
    // whether a later read built a new object.
    FailingManager() { ++g_failingConstructions; }
    void InitData() override { throw std::runtime_error("record unreadable"); }
};

int g_throwingConstructions = 0;

class ThrowingConstructorManager : public VexaInstance<ThrowingConstructorManager> {
public:
    ThrowingConstructorManager() {
        // Has to precede the throw, or the failed attempt would go uncounted.
        ++g_throwingConstructions;
        throw std::runtime_error("constructor failed");
    }
};

class PlainSingleton : public VexaSingleton<PlainSingleton> {
    friend class VexaSingleton<PlainSingleton>;
    PlainSingleton() { ++Constructions; }

public:
    inline static int Constructions = 0;
};

class VexaInstanceTest : public ::testing::Test {
protected:
    // The globals are cleared along with the singletons, so that counts such as 1 or 2 in the
    // tests refer to the current test alone.
    void SetUp() override {
        engine::ResetProcessState();
        g_events.clear();
        g_failingConstructions = 0;
        g_throwingConstructions = 0;
        PlainSingleton::Constructions = 0;
    }
    void TearDown() override { engine::ResetProcessState(); }
};

TEST_F(VexaInstanceTest, TwoReadsCreateOneObjectAndInitialiseItOnce) {
    ShopManager* first = ShopManager::Instance().get();
    ShopManager* second = ShopManager::Instance().get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->InitCount, 1);
    EXPECT_EQ(g_events, (std::vector<std::string>{"ShopManager()", "ShopManager.InitData"}));
}

TEST_F(VexaInstanceTest, ManagerWithPrivateConstructorIsCreated) {
    EXPECT_NE(ShopManager::Instance(), nullptr);
}

TEST_F(VexaInstanceTest, ManagerReadInsideInitDataIsCreatedFirst) {
    SaveManager& save = *SaveManager::Instance();
    EXPECT_EQ(save.Shop, ShopManager::Instance().get());
    EXPECT_EQ(save.SelfDuringInit, &save);
    EXPECT_EQ(g_events, (std::vector<std::string>{"ShopManager()", "ShopManager.InitData", "SaveManager.InitData"}));
}

// The second read throws the same kind of error although the count stays at 1, so the failure is
// remembered rather than the work repeated.
TEST_F(VexaInstanceTest, FailedInitialisationReachesEveryReaderAndIsNotRetried) {
    EXPECT_THROW(FailingManager::Instance(), std::runtime_error);
    EXPECT_THROW(FailingManager::Instance(), std::runtime_error);
    EXPECT_EQ(g_failingConstructions, 1);
}

TEST_F(VexaInstanceTest, FailedConstructionIsNotRetried) {
    EXPECT_THROW(ThrowingConstructorManager::Instance(), std::runtime_error);
    EXPECT_THROW(ThrowingConstructorManager::Instance(), std::runtime_error);
    EXPECT_EQ(g_throwingConstructions, 1);
}

TEST_F(VexaInstanceTest, ResetAllStartsEverySingletonAgainFromFirstUse) {
    // Marks the old object: a manager that survived the reset would show 42 below, while a fresh
    // one shows 1.
    ShopManager::Instance()->InitCount = 42;
    EXPECT_THROW(FailingManager::Instance(), std::runtime_error);
    PlainSingleton::Instance();

    engine::ResetProcessState();
    // A reset also empties the list of registered resets, so a singleton has to register again
    // when it is next created.
    EXPECT_EQ(engine::RegisteredResetCount(), 0);

    EXPECT_EQ(ShopManager::Instance()->InitCount, 1);
    EXPECT_THROW(FailingManager::Instance(), std::runtime_error);
    // One attempt before the reset and one after it: the reset forgets a stored failure as well as
    // a stored object.
    EXPECT_EQ(g_failingConstructions, 2);
    PlainSingleton::Instance();
    EXPECT_EQ(PlainSingleton::Constructions, 2);
}

TEST_F(VexaInstanceTest, SingletonIsCreatedOnceWithoutHook) {
    PlainSingleton* first = PlainSingleton::Instance().get();
    EXPECT_EQ(first, PlainSingleton::Instance().get());
    EXPECT_EQ(PlainSingleton::Constructions, 1);
}

} // namespace
