#pragma once

#include "engine/base/Exception.h"
#include "engine/json/JsonSerializer.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

// Creates objects by type, by class name or from JSON text. Types are found by name through an explicit
// registry: a type that should be creatable by name is registered once with each constructor callers use.
// Objects created by name are answered as std::any holding std::shared_ptr<T>.
class VexaClassFactory {
public:
    // A T made with the constructor that takes `args`.
    template <class T, class... Args>
    requires std::is_constructible_v<T, Args&&...>
    static std::shared_ptr<T> GetClass(Args&&... args) { return std::make_shared<T>(std::forward<Args>(args)...); }

    // Makes the type creatable under its full name ("Vexa.ShopItem") with the constructor taking Args.
    template <class T, class... Args> static void RegisterClass(const std::string& fullName) {
        AddConstructor(fullName, {std::type_index(typeid(Args))...}, [](const std::vector<std::any>& args) -> std::any {
            return Construct<T, Args...>(args, std::index_sequence_for<Args...>{});
        });
    }

    // The type named "Vexa.{name}", made with its parameterless constructor. A name that does not resolve
    // fails with engine::ArgumentNullException (no type); a type without that constructor with
    // engine::InvalidOperationException.
    static std::any GetClassByName(const std::string& name);
    // The same with the constructor whose parameter types match the held types of `args`.
    static std::any GetClassByName(const std::string& name, const std::vector<std::any>& args);

    // A T read from JSON text by the field-based reader.
    template <class T> static T GetClassByName(const std::string& data) { return engine::json::FromJson<T>(data); }
    // A T read from JSON text by the object mapper.
    template <class T> static T GetClassByJsonMapper(const std::string& data) {
        return engine::json::MapperToObject<T>(data);
    }

    // Forgets every registered type. Tests.
    static void ClearRegistry();

private:
    using Constructor = std::function<std::any(const std::vector<std::any>&)>;

    static void AddConstructor(const std::string& fullName, std::vector<std::type_index> parameters,
                               Constructor constructor);

    template <class T, class... Args, std::size_t... I>
    static std::any Construct(const std::vector<std::any>& args, std::index_sequence<I...>) {
        return std::any(std::shared_ptr<T>(new T(std::any_cast<const Args&>(args[I])...)));
    }
};
