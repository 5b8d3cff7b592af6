#pragma once

// The engine's vector and rectangle values, as loosely typed values may carry them.
#include "engine/scene/Math.h"
#include "engine/render/Vector4.h"
