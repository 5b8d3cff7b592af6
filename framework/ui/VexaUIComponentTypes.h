#pragma once

// Makes every component and entity logic of the UI framework (and the engine's animators) known to templates by
// its class name. Registering again replaces the earlier registration, so this may run more than once.
void RegisterVexaUIComponentTypes();
