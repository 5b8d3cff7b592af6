#pragma once

// engine/runtime's tasks, waits, cancellation and frame loop in one include.
#include "engine/runtime/CancellationToken.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/OperationCanceledException.h"
#include "engine/runtime/Task.h"
#include "engine/runtime/TaskCompletionSource.h"
#include "engine/runtime/Timers.h"
#include "engine/runtime/Waits.h"
#include "engine/runtime/WhenAll.h"
