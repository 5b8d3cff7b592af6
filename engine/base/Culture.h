#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Number text conventions of one culture. The pattern fields are indices into the fixed layouts of NumberFormat.cpp
// (for example NumberNegativePattern 1 is "-n", 2 is "- n"); the names match the formatting and parsing rules
// that read them.
struct NumberFormatInfo {
    std::string NumberDecimalSeparator = ".";
    std::string NumberGroupSeparator = ",";
    std::vector<int> NumberGroupSizes{3};
    int NumberDecimalDigits = 2;
    // 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -"
    int NumberNegativePattern = 1;
    std::string NegativeSign = "-";
    std::string PositiveSign = "+";

    std::string PercentSymbol = "%";
    std::string PerMilleSymbol = "\u2030";
    std::string PercentDecimalSeparator = ".";
    std::string PercentGroupSeparator = ",";
    std::vector<int> PercentGroupSizes{3};
    int PercentDecimalDigits = 2;
    // 0 "n %", 1 "n%", 2 "%n", 3 "% n"
    int PercentPositivePattern = 0;
    // 0 "-n %", 1 "-n%", 2 "-%n", 3 "%-n", 4 "%n-", 5 "n-%", 6 "n%-", 7 "-% n", 8 "n %-", 9 "% n-", 10 "% -n",
    // 11 "n- %"
    int PercentNegativePattern = 0;

    std::string CurrencySymbol = "\u00A4";
    std::string CurrencyDecimalSeparator = ".";
    std::string CurrencyGroupSeparator = ",";

    std::string NaNSymbol = "NaN";
    std::string PositiveInfinitySymbol = "Infinity";
    std::string NegativeInfinitySymbol = "-Infinity";
};

// A named culture: how numbers are written and read. Instances returned by Invariant(), FromName() and
// Current() live for the whole run, so references to them may be kept.
//
// Built-in cultures (fixed table, identical on every machine): "" (invariant), "en-US", "de-DE", "fr-FR",
// "pt-BR", "es-ES", "it-IT", "ru-RU". fr-FR groups with U+202F (narrow no-break space) and ru-RU with U+00A0;
// parsing accepts a plain space, U+00A0 and U+202F for either. Other names are looked up in ICU's locale
// data. Names are matched case-insensitively and "_" is read as "-". A name that is neither throws
// ArgumentException("Culture is not supported.").
class Culture {
public:
    Culture(std::string name, NumberFormatInfo numberFormat);

    const std::string& Name() const { return m_name; }
    const NumberFormatInfo& NumberFormat() const { return m_numberFormat; }

    const std::string& NumberDecimalSeparator() const { return m_numberFormat.NumberDecimalSeparator; }
    const std::string& NumberGroupSeparator() const { return m_numberFormat.NumberGroupSeparator; }
    const std::vector<int>& NumberGroupSizes() const { return m_numberFormat.NumberGroupSizes; }
    const std::string& NegativeSign() const { return m_numberFormat.NegativeSign; }
    const std::string& PositiveSign() const { return m_numberFormat.PositiveSign; }
    const std::string& PercentSymbol() const { return m_numberFormat.PercentSymbol; }
    const std::string& PercentDecimalSeparator() const { return m_numberFormat.PercentDecimalSeparator; }
    const std::string& PercentGroupSeparator() const { return m_numberFormat.PercentGroupSeparator; }
    const std::string& CurrencySymbol() const { return m_numberFormat.CurrencySymbol; }

    // "." decimal point, "," groups of three, "-" sign, "n %" percent, "NaN", "Infinity".
    static const Culture& Invariant();
    // The culture used where no culture is given. Invariant until SetCurrent is called.
    static const Culture& Current();
    static void SetCurrent(const Culture& culture);
    static const Culture& FromName(std::string_view name);

private:
    std::string m_name;
    NumberFormatInfo m_numberFormat;
};

// Sets the current culture for its lifetime and restores the previous one afterwards (tests).
class CultureScope {
public:
    explicit CultureScope(const Culture& culture);
    explicit CultureScope(std::string_view name);
    ~CultureScope();
    CultureScope(const CultureScope&) = delete;
    CultureScope& operator=(const CultureScope&) = delete;

private:
    const Culture* m_previous;
};

} // namespace engine
