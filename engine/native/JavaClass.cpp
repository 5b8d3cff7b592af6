#include "engine/native/JavaClass.h"

namespace engine::native {

std::string JavaCall::Signature() const {
    std::string signature = "(";
    for (const JavaValue& arg : Args)
        signature += arg.Descriptor();
    return signature + ")" + JavaDescriptor(Return);
}

std::string JavaCall::ToString(const std::string& label) const {
    std::string text = label.empty() ? Method : label + "." + Method;
    text += "(";
    for (std::size_t i = 0; i < Args.size(); ++i)
        text += (i == 0 ? "" : ", ") + Args[i].ToString();
    return text + ")";
}

std::ostream& operator<<(std::ostream& out, const JavaCall& call) {
    return out << call.ClassName << "." << call.ToString() << " " << call.Signature();
}

} // namespace engine::native
