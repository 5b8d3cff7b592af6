#include "framework/ui/ThirdGroupGate.h"

#include "engine/base/Utf16.h"

std::string CutCloneSuffix(const std::string& objectName) {
    const int length = engine::Utf16::Length(objectName);
    return length <= CloneSuffixLength ? std::string()
                                       : engine::Utf16::Substring(objectName, 0, length - CloneSuffixLength);
}
