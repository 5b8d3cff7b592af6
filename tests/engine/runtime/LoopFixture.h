#pragma once

#include "engine/base/LogCapture.h"
#include "engine/base/Time.h"
#include "engine/runtime/Async.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace runtime_test {

// Counts live instances, so a test can see that coroutine frames holding one were freed.
struct Alive {
    static inline int Count = 0;
    Alive() { ++Count; }
    Alive(const Alive&) { ++Count; }
    ~Alive() { --Count; }
};

// A fresh loop and clock for each test, with the log captured.
class LoopTest : public ::testing::Test {
protected:
    LoopTest() {
        engine::FrameLoop::Reset();
        engine::Time::Reset();
        Alive::Count = 0;
    }
    ~LoopTest() override {
        engine::FrameLoop::Reset();
        engine::Time::Reset();
        EXPECT_EQ(Alive::Count, 0) << "a coroutine frame outlived the test";
    }

    static void Step(float delta = 0.1f) { engine::FrameLoop::Step(delta); }
    static void Steps(int count, float delta = 0.1f) {
        for (int i = 0; i < count; ++i)
            engine::FrameLoop::Step(delta);
    }

    engine::LogCapture log;
    std::vector<std::string> events;
};

} // namespace runtime_test
