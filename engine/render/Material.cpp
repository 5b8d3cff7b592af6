/*
 * Keeps one shared shader per name and gives materials typed access to a bag of named values. A
 * setter replaces both the value and its type; a getter looks the name up, tries its own type,
 * then the related one, and otherwise falls back to a default. Keywords form a separate list
 * without duplicates.
 */
#include "engine/render/Material.h"

#include "engine/base/Exception.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    // Allocated once and not deleted, so shaders found here stay valid even while other statics
    // are destroyed at exit.
    static auto* shaders = new std::unordered_map<std::string, std::shared_ptr<Shader>>();
    // Indexing adds an empty slot for a new name; the reference lets the code below fill that same
    // slot.
    std::shared_ptr<Shader>& shader = (*shaders)[name];
    if (!shader)
        shader = std::make_shared<Shader>(name);
    return shader;
}

Material::Material(std::shared_ptr<Shader> shader) : m_Shader(std::move(shader)) {
    if (!m_Shader)
        throw ArgumentNullException("A material needs a shader.");
    // The name is taken only here: SetShader later leaves it as it is.
    m_Name = m_Shader->name();
}

void Material::SetShader(std::shared_ptr<Shader> shader) {
    if (!shader)
        throw ArgumentNullException("A material needs a shader.");
    m_Shader = std::move(shader);
}

float Material::GetFloat(const std::string& name) const {
    const Value* value = m_Properties.Find(name);
    if (!value)
        return 0.0f;
    if (const float* f = std::get_if<float>(value))
        return *f;
    if (const int* i = std::get_if<int>(value))
        return static_cast<float>(*i);
    return 0.0f;
}

int Material::GetInt(const std::string& name) const {
    const Value* value = m_Properties.Find(name);
    if (!value)
        return 0;
    if (const int* i = std::get_if<int>(value))
        return *i;
    // The cast drops the fraction towards zero: 2.7 reads as 2 and -2.7 as -2.
    if (const float* f = std::get_if<float>(value))
        return static_cast<int>(*f);
    return 0;
}

Color Material::GetColor(const std::string& name) const {
    const Value* value = m_Properties.Find(name);
    if (!value)
        return Color::clear();
    if (const Color* c = std::get_if<Color>(value))
        return *c;
    if (const Vector4* v = std::get_if<Vector4>(value))
        return {v->x, v->y, v->z, v->w};
    return Color::clear();
}

Vector4 Material::GetVector(const std::string& name) const {
    const Value* value = m_Properties.Find(name);
    if (!value)
        return Vector4::zero();
    if (const Vector4* v = std::get_if<Vector4>(value))
        return *v;
    if (const Color* c = std::get_if<Color>(value))
        return Vector4(*c);
    return Vector4::zero();
}

// Null can mean unset, another type or a texture set to null; HasTexture is true only for the
// last.
std::shared_ptr<Texture> Material::GetTexture(const std::string& name) const {
    const Value* value = m_Properties.Find(name);
    if (!value)
        return nullptr;
    if (const auto* texture = std::get_if<std::shared_ptr<Texture>>(value))
        return *texture;
    return nullptr;
}

std::vector<std::string> Material::GetTexturePropertyNames() const {
    // The stored type decides, so a property set to a null texture is listed too.
    std::vector<std::string> names;
    for (const auto& [name, value] : m_Properties)
        if (std::holds_alternative<std::shared_ptr<Texture>>(value))
            names.push_back(name);
    return names;
}

// Merges rather than replaces: properties and keywords found only here remain, a shared name takes
// the other's value and type, and the render queue is not copied. Textures are shared, not
// duplicated.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this)
        return;
    for (const auto& [name, value] : other.m_Properties)
        m_Properties[name] = value;
    for (const std::string& keyword : other.m_Keywords)
        EnableKeyword(keyword);
}

void Material::EnableKeyword(const std::string& keyword) {
    if (!IsKeywordEnabled(keyword))
        m_Keywords.push_back(keyword);
}

void Material::DisableKeyword(const std::string& keyword) {
    std::erase(m_Keywords, keyword);
}

bool Material::IsKeywordEnabled(const std::string& keyword) const {
    return std::find(m_Keywords.begin(), m_Keywords.end(), keyword) != m_Keywords.end();
}

} // namespace engine
