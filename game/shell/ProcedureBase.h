#pragma once

#include "engine/appfw/ProcedureBase.h"

// The game's procedures. UseNativeDialog tells whether a procedure runs before the game's own forms exist.
class ProcedureBase : public engine::appfw::ProcedureBase {
public:
    virtual bool UseNativeDialog() const = 0;
};
