#pragma once

#include <string>
#include <utility>

// Markers the authoring tools read; they have no effect at run time.

// Names the field whose value titles each element of an array.
struct VexaArrayElementTitleAttribute {
    explicit VexaArrayElementTitleAttribute(std::string varname) : Varname(std::move(varname)) {}
    std::string Varname;
};

// Shows a field read-only.
struct VexaReadOnlyAttribute {};
