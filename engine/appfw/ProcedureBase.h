#pragma once

#include "engine/appfw/Fsm.h"

namespace engine::appfw {

// A procedure: one state of the game's procedure machine (ProcedureComponent). Its hooks are those of FsmState:
// init once, enter, update every frame with the scaled and the real elapsed seconds, leave (with the shutdown
// flag) and destroy.
class ProcedureBase : public FsmState {};

} // namespace engine::appfw
