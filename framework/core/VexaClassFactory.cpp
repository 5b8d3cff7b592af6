#include "framework/core/VexaClassFactory.h"

#include <unordered_map>

#include "engine/base/ProcessState.h"

namespace {

struct ConstructorEntry {
    std::vector<std::type_index> parameters;
    std::function<std::any(const std::vector<std::any>&)> create;
};

std::unordered_map<std::string, std::vector<ConstructorEntry>>& Registry() {
    static auto& registry = engine::NeverDestroyed<std::unordered_map<std::string, std::vector<ConstructorEntry>>>();
    return registry;
}

} // namespace

void VexaClassFactory::AddConstructor(const std::string& fullName, std::vector<std::type_index> parameters,
                                      Constructor constructor) {
    auto& entries = Registry()[fullName];
    for (auto& entry : entries) {
        if (entry.parameters == parameters) {
            entry.create = std::move(constructor);
            return;
        }
    }
    entries.push_back(ConstructorEntry{std::move(parameters), std::move(constructor)});
}

std::any VexaClassFactory::GetClassByName(const std::string& name) {
    return GetClassByName(name, {});
}

std::any VexaClassFactory::GetClassByName(const std::string& name, const std::vector<std::any>& args) {
    const std::string fullName = "Vexa." + name;
    auto found = Registry().find(fullName);
    if (found == Registry().end())
        throw engine::ArgumentNullException("Value cannot be null. (Parameter 'type')");
    for (const auto& entry : found->second) {
        if (entry.parameters.size() != args.size())
            continue;
        bool matches = true;
        for (std::size_t i = 0; i < args.size() && matches; ++i) {
            matches = std::type_index(args[i].type()) == entry.parameters[i];
        }
        if (matches)
            return entry.create(args);
    }
    throw engine::InvalidOperationException("Constructor on type '" + fullName + "' not found.");
}

void VexaClassFactory::ClearRegistry() {
    Registry().clear();
}
