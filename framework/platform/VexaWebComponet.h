#pragma once

#include "framework/platform/VexaPlatformInterface.h"

// The interface's own behaviour under the web name; overrides nothing.
class VexaWebComponet : public VexaPlatformInterface {};
