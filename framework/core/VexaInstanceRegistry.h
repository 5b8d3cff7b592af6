#pragma once

#include <functional>

// Process-wide list of reset functions of the framework's static instances (VexaInstance<T>,
// VexaSingleton<T>, the key/value store, self-loading records). Nothing in the program resets them; a
// test world calls ResetAll between tests so that every test starts from first use. Main thread only.
class VexaInstanceRegistry {
public:
    // Adds a reset function; each static instance registers once, when it is first created.
    static void Register(std::function<void()> reset);

    // Runs every registered reset, newest first (a singleton created inside another one's InitData is
    // reset before it), and forgets them; the instances register again on their next creation.
    static void ResetAll();

    static int Count();
};
