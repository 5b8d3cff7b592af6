#include "engine/video/WindowEvents.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::video::WindowEvents;

namespace {

SDL_Event WindowEvent(SDL_WindowEventID id, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

SDL_Event Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

class WindowEventsTest : public ::testing::Test {
protected:
    WindowEventsTest() {
        events.OnQuit = [this] { log.push_back("quit"); };
        events.OnPause = [this](bool paused) { log.push_back(paused ? "pause" : "resume"); };
        events.OnResize = [this](int w, int h) { log.push_back(std::to_string(w) + "x" + std::to_string(h)); };
    }
    WindowEvents events;
    std::vector<std::string> log;
};

TEST_F(WindowEventsTest, HandlersSeeEveryEventBeforeTheWindowDoes) {
    events.AddHandler([this](const SDL_Event& event) { log.push_back("handler " + std::to_string(event.type)); });
    const int second = events.AddHandler([this](const SDL_Event&) { log.push_back("second"); });

    events.Dispatch(Quit());
    events.RemoveHandler(second);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    events.Dispatch(key);

    EXPECT_EQ(log, (std::vector<std::string>{"handler " + std::to_string(SDL_QUIT), "second", "quit",
                                             "handler " + std::to_string(SDL_KEYDOWN)}));
}

TEST_F(WindowEventsTest, QuittingOrClosingAsksToQuitOnce) {
    events.Dispatch(WindowEvent(SDL_WINDOWEVENT_CLOSE));
    events.Dispatch(Quit());

    EXPECT_TRUE(events.quitRequested());
    EXPECT_EQ(log, std::vector<std::string>{"quit"});
}

TEST_F(WindowEventsTest, FocusLossAndMinimisingPauseUntilBothAreBack) {
    events.Dispatch(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    events.Dispatch(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    events.Dispatch(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_TRUE(events.paused());
    events.Dispatch(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    events.Dispatch(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));

    EXPECT_FALSE(events.paused());
    EXPECT_EQ(log, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(WindowEventsTest, AChangeOfSizeIsReported) {
    events.Dispatch(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 600, 900));

    EXPECT_EQ(log, std::vector<std::string>{"600x900"});
}

} // namespace
