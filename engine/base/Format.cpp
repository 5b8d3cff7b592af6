#include "engine/base/Format.h"

#include "engine/base/Exception.h"
#include "engine/base/NumberFormat.h"

namespace engine {

namespace {

// Index and alignment values at or past this are refused: the item is malformed and Format throws FormatException.
constexpr int kItemLimit = 1000000;

[[noreturn]] void FormatError() {
    throw FormatException("Input string was not in a correct format.");
}

[[noreturn]] void IndexError() {
    throw FormatException(
        "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
}

// Alignment counts UTF-16 code units (a character outside the BMP counts two), as text lengths are counted everywhere else.
size_t Utf16Length(std::string_view text) {
    size_t length = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80)
            ++length;
        if (c >= 0xF0)
            ++length;
    }
    return length;
}

} // namespace

std::string FormatArg::ToString(std::string_view format, const Culture& culture) const {
    return std::visit(
        [&](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<T, bool>)
                return value ? "True" : "False";
            else if constexpr (std::is_same_v<T, std::string>)
                return value;
            else if constexpr (std::is_same_v<T, Formatter>)
                return value(format, culture);
            else
                return engine::ToString(value, format, culture);
        },
        m_value);
}

void AppendFormat(std::string& output, const Culture& culture, std::string_view format,
                  std::span<const FormatArg> args) {
    size_t pos = 0;
    const size_t length = format.size();
    while (pos < length) {
        size_t brace = format.find_first_of("{}", pos);
        if (brace == std::string_view::npos) {
            output.append(format, pos);
            return;
        }
        output.append(format, pos, brace - pos);
        pos = brace + 1;
        if (format[brace] == '}') {
            if (pos < length && format[pos] == '}') {
                output += '}';
                ++pos;
                continue;
            }
            FormatError();
        }
        if (pos < length && format[pos] == '{') {
            output += '{';
            ++pos;
            continue;
        }

        auto next = [&]() -> char {
            if (pos >= length)
                FormatError();
            return format[pos];
        };
        char c = next();
        // Reads the decimal number that starts at c (at least one digit, below kItemLimit) and the spaces after it.
        auto readNumber = [&]() {
            if (c < '0' || c > '9')
                FormatError();
            int value = 0;
            while (c >= '0' && c <= '9') {
                value = value * 10 + (c - '0');
                if (value >= kItemLimit)
                    FormatError();
                ++pos;
                c = next();
            }
            while (c == ' ') {
                ++pos;
                c = next();
            }
            return value;
        };
        const int index = readNumber();

        int width = 0;
        bool leftAlign = false;
        if (c == ',') {
            do {
                ++pos;
                c = next();
            } while (c == ' ');
            if (c == '-') {
                leftAlign = true;
                ++pos;
                c = next();
            }
            width = readNumber();
        }

        std::string_view itemFormat;
        if (c != '}') {
            if (c != ':')
                FormatError();
            size_t start = ++pos;
            while (true) {
                c = next();
                if (c == '}')
                    break;
                if (c == '{')
                    FormatError();
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        }
        ++pos;

        if (static_cast<size_t>(index) >= args.size())
            IndexError();
        std::string text = args[static_cast<size_t>(index)].ToString(itemFormat, culture);
        size_t textLength = Utf16Length(text);
        size_t padding = static_cast<size_t>(width) > textLength ? static_cast<size_t>(width) - textLength : 0;
        if (!leftAlign)
            output.append(padding, ' ');
        output += text;
        if (leftAlign)
            output.append(padding, ' ');
    }
}

std::string Format(const Culture& culture, std::string_view format, std::span<const FormatArg> args) {
    std::string output;
    output.reserve(format.size() + 16 * args.size());
    AppendFormat(output, culture, format, args);
    return output;
}

std::string Format(const Culture& culture, std::string_view format, const std::vector<FormatArg>& args) {
    return Format(culture, format, std::span<const FormatArg>(args));
}

} // namespace engine
