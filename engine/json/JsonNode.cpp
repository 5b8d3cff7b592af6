#include "engine/json/JsonNode.h"

#include "engine/base/AsciiText.h"
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <system_error>

namespace engine::json {

namespace {

const Json& NullJson() {
    static const Json null;
    return null;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Number text read without the current culture: JSON numbers and the texts that carry them are culture-free.
bool ParseNumberText(std::string_view text, double& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    double value = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    out = value;
    return true;
}

bool ParseIntegerText(std::string_view text, std::int64_t& out) {
    text = Trim(text);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    std::int64_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    out = value;
    return true;
}

template <class I> I SaturatingFromDouble(double value) {
    if (std::isnan(value))
        return 0;
    value = std::trunc(value);
    if (value <= static_cast<double>(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    if (value >= std::ldexp(1.0, std::numeric_limits<I>::digits))
        return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

template <class I> I Saturate(std::int64_t value) {
    if (value < static_cast<std::int64_t>(std::numeric_limits<I>::min()))
        return std::numeric_limits<I>::min();
    if (value > static_cast<std::int64_t>(std::numeric_limits<I>::max()))
        return std::numeric_limits<I>::max();
    return static_cast<I>(value);
}

std::int64_t ToInt64(const Json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(number);
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    if (value.is_number_float())
        return SaturatingFromDouble<std::int64_t>(value.get<double>());
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        std::int64_t integer = 0;
        if (ParseIntegerText(text, integer))
            return integer;
        double real = 0.0;
        if (ParseNumberText(text, real))
            return SaturatingFromDouble<std::int64_t>(real);
    }
    return 0;
}

} // namespace

JsonNode::JsonNode() = default;

JsonNode::JsonNode(Json value) : root_(std::make_shared<const Json>(std::move(value))), value_(root_.get()) {}

JsonNode JsonNode::Parse(std::string_view text) {
    return JsonNode(ParseLoose(text));
}

JsonNode JsonNode::operator[](std::string_view key) const {
    if (!IsObject())
        return JsonNode();
    const auto found = value_->find(key);
    if (found == value_->end())
        return JsonNode();
    return JsonNode(root_, &*found);
}

JsonNode JsonNode::operator[](std::size_t index) const {
    if (IsArray()) {
        if (index >= value_->size())
            return JsonNode();
        return JsonNode(root_, &(*value_)[index]);
    }
    if (IsObject()) {
        if (index >= value_->size())
            return JsonNode();
        auto it = value_->begin();
        std::advance(it, static_cast<std::ptrdiff_t>(index));
        return JsonNode(root_, &*it);
    }
    return JsonNode();
}

JsonNode JsonNode::operator[](int index) const {
    if (index < 0)
        return JsonNode();
    return (*this)[static_cast<std::size_t>(index)];
}

bool JsonNode::IsNull() const {
    return !value_ || value_->is_null();
}
bool JsonNode::IsObject() const {
    return value_ && value_->is_object();
}
bool JsonNode::IsArray() const {
    return value_ && value_->is_array();
}
bool JsonNode::IsString() const {
    return value_ && value_->is_string();
}
bool JsonNode::IsNumber() const {
    return value_ && value_->is_number();
}
bool JsonNode::IsInteger() const {
    return value_ && value_->is_number_integer();
}
bool JsonNode::IsBool() const {
    return value_ && value_->is_boolean();
}

int JsonNode::Count() const {
    if (!IsObject() && !IsArray())
        return 0;
    return static_cast<int>(value_->size());
}

bool JsonNode::HasKey(std::string_view key) const {
    return IsObject() && value_->find(key) != value_->end();
}

std::vector<std::string> JsonNode::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject())
        return keys;
    keys.reserve(value_->size());
    for (const auto& item : value_->items())
        keys.push_back(item.key());
    return keys;
}

JsonNode JsonNode::AsArray() const {
    return IsArray() ? *this : JsonNode();
}
JsonNode JsonNode::AsObject() const {
    return IsObject() ? *this : JsonNode();
}

std::vector<JsonNode> JsonNode::Children() const {
    std::vector<JsonNode> children;
    if (!IsObject() && !IsArray())
        return children;
    children.reserve(value_->size());
    for (const auto& child : *value_)
        children.push_back(JsonNode(root_, &child));
    return children;
}

std::string JsonNode::AsString() const {
    if (!value_)
        return {};
    if (value_->is_string())
        return value_->get<std::string>();
    if (value_->is_number() || value_->is_boolean())
        return Dump(*value_);
    return {};
}

std::int64_t JsonNode::AsLong() const {
    return value_ ? ToInt64(*value_) : 0;
}

int JsonNode::AsInt() const {
    if (!value_)
        return 0;
    if (value_->is_number_float())
        return SaturatingFromDouble<int>(value_->get<double>());
    return Saturate<int>(ToInt64(*value_));
}

double JsonNode::AsDouble() const {
    if (!value_)
        return 0.0;
    if (value_->is_number())
        return value_->get<double>();
    if (value_->is_boolean())
        return value_->get<bool>() ? 1.0 : 0.0;
    double number = 0.0;
    if (value_->is_string() && ParseNumberText(value_->get_ref<const std::string&>(), number))
        return number;
    return 0.0;
}

float JsonNode::AsFloat() const {
    return static_cast<float>(AsDouble());
}

bool JsonNode::AsBool() const {
    if (!value_)
        return false;
    if (value_->is_boolean())
        return value_->get<bool>();
    if (value_->is_number())
        return value_->get<double>() != 0.0;
    if (value_->is_string()) {
        const std::string_view text = Trim(value_->get_ref<const std::string&>());
        if (engine::EqualsIgnoreCaseAscii(text, "true"))
            return true;
        if (engine::EqualsIgnoreCaseAscii(text, "false"))
            return false;
        double number = 0.0;
        return ParseNumberText(text, number) && number != 0.0;
    }
    return false;
}

const Json& JsonNode::Value() const {
    return value_ ? *value_ : NullJson();
}

std::string JsonNode::ToString() const {
    return Dump(Value());
}

} // namespace engine::json
