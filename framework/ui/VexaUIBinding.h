#pragma once

// The UI module's step of the entry's binding: registers with the core the picture binder's cache clean-up
// (run when the game restarts or quits), the picture binder as the answer to the engine's late-bound atlas
// requests (while the entry is enabled) and the opening of the message dialog (form 108) with a text; and makes
// the UI framework's components known to templates (RegisterVexaUIComponentTypes).
class VexaUIBinding {
public:
    static void Bind();
};
