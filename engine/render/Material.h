#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/render/Texture.h"
#include "engine/render/Vector4.h"
#include "engine/scene/Math.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The name of a drawing program. There is no device here, so every name is found.
class Shader {
public:
    explicit Shader(std::string name) : m_Name(std::move(name)) {}

    // The one shader of that name, made on first use.
    static std::shared_ptr<Shader> Find(const std::string& name);

    const std::string& name() const { return m_Name; }

private:
    std::string m_Name;
};

// What a renderer or a graphic draws with: a shader and a bag of named properties (floats, ints, colours,
// vectors and textures) kept in the order they were first set. Shared like every asset; a copy is a separate
// material with the same properties.
//
// Reading a property that is not set answers the type's default (0, clear colour, zero vector, null texture).
// Ints and floats read as each other; colours and vectors read as each other.
class Material {
public:
    using Value = std::variant<float, int, Color, Vector4, std::shared_ptr<Texture>>;

    static constexpr const char* MainTexture = "_MainTex";
    static constexpr const char* MainColor = "_Color";

    explicit Material(std::shared_ptr<Shader> shader);
    explicit Material(const std::string& shaderName) : Material(Shader::Find(shaderName)) {}
    Material(const Material& other) = default;
    Material& operator=(const Material& other) = default;

    const std::string& name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    const std::shared_ptr<Shader>& shader() const { return m_Shader; }
    void SetShader(std::shared_ptr<Shader> shader);
    // -1 takes the shader's own queue.
    int renderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }

    void SetFloat(const std::string& name, float value) { m_Properties[name] = value; }
    void SetInt(const std::string& name, int value) { m_Properties[name] = value; }
    void SetColor(const std::string& name, const Color& value) { m_Properties[name] = value; }
    void SetVector(const std::string& name, const Vector4& value) { m_Properties[name] = value; }
    void SetTexture(const std::string& name, std::shared_ptr<Texture> value) { m_Properties[name] = std::move(value); }

    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const;
    Color GetColor(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;

    bool HasProperty(const std::string& name) const { return m_Properties.ContainsKey(name); }
    bool HasFloat(const std::string& name) const { return Holds<float>(name); }
    bool HasInt(const std::string& name) const { return Holds<int>(name); }
    bool HasColor(const std::string& name) const { return Holds<Color>(name); }
    bool HasVector(const std::string& name) const { return Holds<Vector4>(name); }
    bool HasTexture(const std::string& name) const { return Holds<std::shared_ptr<Texture>>(name); }
    // Names of the properties in the order they were first set.
    std::vector<std::string> GetPropertyNames() const { return m_Properties.Keys(); }
    std::vector<std::string> GetTexturePropertyNames() const;

    // "_MainTex" and "_Color".
    std::shared_ptr<Texture> mainTexture() const { return GetTexture(MainTexture); }
    void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture(MainTexture, std::move(texture)); }
    Color color() const { return GetColor(MainColor); }
    void SetColor(const Color& color) { SetColor(MainColor, color); }

    // Every property of `other` is set here too (its shader and name are not taken).
    void CopyPropertiesFromMaterial(const Material& other);

    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    bool IsKeywordEnabled(const std::string& keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return m_Keywords; }

private:
    template <class T> bool Holds(const std::string& name) const {
        const Value* value = m_Properties.Find(name);
        return value && std::holds_alternative<T>(*value);
    }

    std::string m_Name;
    std::shared_ptr<Shader> m_Shader;
    int m_RenderQueue = -1;
    OrderedMap<std::string, Value> m_Properties;
    std::vector<std::string> m_Keywords;
};

} // namespace engine
