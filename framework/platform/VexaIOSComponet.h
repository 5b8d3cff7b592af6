#pragma once

#include "framework/platform/VexaPlatformInterface.h"

// The interface's own behaviour under the iOS name; overrides nothing.
class VexaIOSComponet : public VexaPlatformInterface {};
