#pragma once

#include "engine/appfw/ProcedureBase.h"

// A start-up procedure of the framework's procedure machine that says whether it shows its dialogs natively.
class VexaProcedureBase : public engine::appfw::ProcedureBase {
public:
    virtual bool UseNativeDialog() const = 0;
};
