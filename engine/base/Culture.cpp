/*
 * Builds cultures on demand and keeps them in one process-wide registry, along with the pointer to
 * the current culture. FromName normalizes the name, then tries the registry, the fixed table and
 * ICU in that order, and stores what it built. SetCurrent accepts only pointers that stay valid,
 * copying a caller's own culture into the registry first. The registry mutex guards lookups and
 * insertions, while readers of the current culture need just an atomic load.
 */
#include "engine/base/Culture.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>

#include <unicode/dcfmtsym.h>
#include <unicode/decimfmt.h>
#include <unicode/locid.h>
#include <unicode/numfmt.h>

#include "engine/base/AsciiText.h"
#include "engine/base/Exception.h"
#include "engine/base/ProcessState.h"

namespace engine {

namespace {

constexpr const char* kNarrowNoBreakSpace = "\u202F";
constexpr const char* kNoBreakSpace = "\u00A0";

// Gives the registry key, so that "en_US", "EN-us" and "en-US" share one entry: all become
// "en-us".
std::string Lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        c = ToLowerAscii(c);
        if (c == '_')
            c = '-';
    }
    return result;
}

// Decimal-comma cultures share everything but the group separator, the percent layout and the currency.
NumberFormatInfo DecimalComma(const char* group, int percentPattern, const char* currency) {
    NumberFormatInfo info;
    info.NumberDecimalSeparator = ",";
    info.NumberGroupSeparator = group;
    info.PercentDecimalSeparator = ",";
    info.PercentGroupSeparator = group;
    info.CurrencyDecimalSeparator = ",";
    info.CurrencyGroupSeparator = group;
    info.PercentPositivePattern = percentPattern;
    info.PercentNegativePattern = percentPattern;
    info.CurrencySymbol = currency;
    info.PositiveInfinitySymbol = "\u221E";
    info.NegativeInfinitySymbol = "-\u221E";
    return info;
}

NumberFormatInfo EnglishUs() {
    // Separators and group sizes stay at the struct defaults, "." and "," with groups of three;
    // percent layout 1 is "n%".
    NumberFormatInfo info;
    info.PercentPositivePattern = 1;
    info.PercentNegativePattern = 1;
    info.CurrencySymbol = "$";
    info.PositiveInfinitySymbol = "\u221E";
    info.NegativeInfinitySymbol = "-\u221E";
    return info;
}

// Holds a maker function instead of a finished NumberFormatInfo, so an entry costs nothing until
// its culture is first requested.
struct TableEntry {
    const char* name;
    NumberFormatInfo (*make)();
};

const TableEntry kTable[] = {
    {"en-US", [] { return EnglishUs(); }},
    {"de-DE", [] { return DecimalComma(".", 0, "\u20AC"); }},
    {"fr-FR", [] { return DecimalComma(kNarrowNoBreakSpace, 0, "\u20AC"); }},
    {"pt-BR", [] { return DecimalComma(".", 1, "R$"); }},
    {"es-ES", [] { return DecimalComma(".", 0, "\u20AC"); }},
    {"it-IT", [] { return DecimalComma(".", 1, "\u20AC"); }},
    {"ru-RU", [] { return DecimalComma(kNoBreakSpace, 0, "\u20BD"); }},
};

std::string Utf8(const icu::UnicodeString& text) {
    std::string result;
    text.toUTF8String(result);
    return result;
}

bool IsSpaceLike(UChar c) {
    return c == u' ' || c == 0x00A0 || c == 0x202F;
}

// Maps an ICU percent pattern ("#,##0 %", "%#,##0", ...) to the indices of the fixed percent layouts that
// NumberFormat writes ("n %", "n%", "%n", "% n" and their negative forms, see kPercentPositivePatterns).
void ReadPercentPattern(const icu::UnicodeString& pattern, NumberFormatInfo& info) {
    // An ICU pattern may carry a negative form after ";". Only the positive half is read, and the
    // negative layout is derived from it.
    int32_t end = pattern.indexOf(u';');
    icu::UnicodeString positive = end < 0 ? pattern : icu::UnicodeString(pattern, 0, end);
    int32_t percent = positive.indexOf(u'%');
    // The "0" marks the number's position. In "#,##0 %" it is at index 4 and the percent sign at
    // 6, with a space at 5, which gives layout 0, "n %".
    int32_t digit = positive.indexOf(u'0');
    // Without both marks the layouts already in info remain.
    if (percent < 0 || digit < 0)
        return;
    if (percent > digit) {
        bool spaced = percent > 0 && IsSpaceLike(positive.charAt(percent - 1));
        info.PercentPositivePattern = spaced ? 0 : 1;
        info.PercentNegativePattern = spaced ? 0 : 1;
    } else {
        // Layout numbers differ between the two lists here: "% n" is 3 as a positive pattern but
        // "-% n" is 7 as a negative one.
        bool spaced = IsSpaceLike(positive.charAt(percent + 1));
        info.PercentPositivePattern = spaced ? 3 : 2;
        info.PercentNegativePattern = spaced ? 7 : 2;
    }
}

// Returns null for a malformed or unknown name, which FromName turns into its exception. Once the
// symbols are loaded, a failure in the grouping or percent steps just leaves the defaults for
// those fields.
std::unique_ptr<Culture> FromIcu(std::string_view name) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale =
        icu::Locale::forLanguageTag(icu::StringPiece(name.data(), static_cast<int32_t>(name.size())), status);
    if (U_FAILURE(status) || locale.isBogus() || *locale.getLanguage() == '\0')
        return nullptr;
    int32_t count = 0;
    // ICU falls back to more general data for a locale it doesn't have, so opening one proves
    // nothing. The name must appear in the list of available locales to count as supported.
    const icu::Locale* available = icu::Locale::getAvailableLocales(count);
    bool known = false;
    for (int32_t i = 0; i < count && !known; ++i)
        known = std::string_view(available[i].getBaseName()) == locale.getBaseName();
    if (!known)
        return nullptr;

    icu::DecimalFormatSymbols symbols(locale, status);
    if (U_FAILURE(status))
        return nullptr;
    NumberFormatInfo info;
    info.NumberDecimalSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kDecimalSeparatorSymbol));
    info.NumberGroupSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kGroupingSeparatorSymbol));
    info.NegativeSign = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMinusSignSymbol));
    info.PositiveSign = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kPlusSignSymbol));
    info.PercentSymbol = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kPercentSymbol));
    info.PerMilleSymbol = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kPerMillSymbol));
    info.NaNSymbol = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kNaNSymbol));
    info.PositiveInfinitySymbol = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kInfinitySymbol));
    // Joined from the locale's own sign and symbol, so NegativeSign and PositiveInfinitySymbol
    // must be filled in before this.
    info.NegativeInfinitySymbol = info.NegativeSign + info.PositiveInfinitySymbol;
    info.CurrencySymbol = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
    info.PercentDecimalSeparator = info.NumberDecimalSeparator;
    info.PercentGroupSeparator = info.NumberGroupSeparator;
    info.CurrencyDecimalSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMonetarySeparatorSymbol));
    info.CurrencyGroupSeparator = Utf8(symbols.getSymbol(icu::DecimalFormatSymbols::kMonetaryGroupingSeparatorSymbol));

    std::unique_ptr<icu::NumberFormat> number(icu::NumberFormat::createInstance(locale, status));
    if (U_SUCCESS(status)) {
        // The factory returns the NumberFormat base class, and grouping sizes can be read only
        // from a DecimalFormat.
        if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(number.get())) {
            int primary = decimal->getGroupingSize();
            int secondary = decimal->getSecondaryGroupingSize();
            if (primary > 0) {
                info.NumberGroupSizes = {primary};
                // A secondary size covers the groups left of the first one. Sizes 3 and 2 give {3,
                // 2}, which writes 12,34,567; equal sizes need just one entry.
                if (secondary > 0 && secondary != primary)
                    info.NumberGroupSizes.push_back(secondary);
                info.PercentGroupSizes = info.NumberGroupSizes;
            }
        }
    }
    // ICU calls do nothing when handed a failed status, so an error in the number step would
    // otherwise also suppress the percent step.
    status = U_ZERO_ERROR;
    std::unique_ptr<icu::NumberFormat> percent(icu::NumberFormat::createPercentInstance(locale, status));
    if (U_SUCCESS(status)) {
        if (auto* decimal = dynamic_cast<icu::DecimalFormat*>(percent.get())) {
            icu::UnicodeString pattern;
            decimal->toPattern(pattern);
            ReadPercentPattern(pattern, info);
        }
    }

    status = U_ZERO_ERROR;
    // The name passed in is the lowercased key; the language tag brings back the usual casing,
    // such as "en-GB" for "en-gb".
    std::string tag = locale.toLanguageTag<std::string>(status);
    if (U_FAILURE(status))
        tag = std::string(name);
    return std::make_unique<Culture>(tag, std::move(info));
}

// Every culture handed out lives here until the end of the run, so references stay valid.
struct Registry {
    // Guards both containers; hold it for every search or insertion.
    std::mutex mutex;
    // Keyed by the Lower form of the name. The unique_ptr keeps each culture at a fixed address,
    // which callers' references depend on.
    std::deque<std::pair<std::string, std::unique_ptr<Culture>>> byName;
    // Copies of caller-made cultures, kept apart from byName so that FromName never returns them.
    std::deque<std::unique_ptr<Culture>> adopted;
};

Registry& GetRegistry() {
    static Registry& registry = NeverDestroyed<Registry>();
    return registry;
}

std::atomic<const Culture*>& CurrentSlot() {
    // Starts at the invariant culture, so Current can dereference the slot without a null test.
    static std::atomic<const Culture*> current{&Culture::Invariant()};
    return current;
}

} // namespace

Culture::Culture(std::string name, NumberFormatInfo numberFormat)
    : m_name(std::move(name)), m_numberFormat(std::move(numberFormat)) {}

const Culture& Culture::Invariant() {
    static const Culture& invariant = NeverDestroyed<const Culture>("", NumberFormatInfo{});
    return invariant;
}

const Culture& Culture::Current() {
    // Pairs with the release store in SetCurrent: a thread that sees the new pointer also sees the
    // fully built culture behind it.
    return *CurrentSlot().load(std::memory_order_acquire);
}

void Culture::SetCurrent(const Culture& culture) {
    const Culture* target = &culture;
    if (target != &Invariant()) {
        Registry& registry = GetRegistry();
        std::lock_guard lock(registry.mutex);
        // Ownership is decided by address, not by name, because a caller may build a different
        // culture under a name already registered. A registered culture is stored as it is, so
        // restoring one from a CultureScope adds no copy.
        bool owned = std::any_of(registry.byName.begin(), registry.byName.end(),
                                 [&](const auto& entry) { return entry.second.get() == target; }) ||
                     std::any_of(registry.adopted.begin(), registry.adopted.end(),
                                 [&](const auto& entry) { return entry.get() == target; });
        if (!owned) {
            // A caller-made culture may not outlive this call; keep a copy that does.
            registry.adopted.push_back(std::make_unique<Culture>(culture));
            target = registry.adopted.back().get();
        }
    }
    CurrentSlot().store(target, std::memory_order_release);
}

const Culture& Culture::FromName(std::string_view name) {
    if (name.empty())
        return Invariant();
    std::string key = Lower(name);
    Registry& registry = GetRegistry();
    // Held through the search, the build and the insertion, so two threads asking for the same new
    // name can't create two entries.
    std::lock_guard lock(registry.mutex);
    for (const auto& [cachedKey, culture] : registry.byName) {
        if (cachedKey == key)
            return *culture;
    }
    std::unique_ptr<Culture> culture;
    // The table goes before ICU, which keeps the built-in cultures independent of the installed
    // locale data.
    for (const TableEntry& entry : kTable) {
        if (Lower(entry.name) == key)
            culture = std::make_unique<Culture>(entry.name, entry.make());
    }
    if (!culture)
        culture = FromIcu(key);
    // Thrown before the insertion, so a failed name is not remembered and is looked up again next
    // time.
    if (!culture)
        throw ArgumentException("Culture is not supported.");
    registry.byName.emplace_back(key, std::move(culture));
    return *registry.byName.back().second;
}

// The previous culture is read in the initializer list, before SetCurrent replaces it. The plain
// pointer is enough, since Current refers to the invariant or a registered culture.
CultureScope::CultureScope(const Culture& culture) : m_previous(&Culture::Current()) {
    Culture::SetCurrent(culture);
}

// An unsupported name throws in FromName before the current culture is touched.
CultureScope::CultureScope(std::string_view name) : CultureScope(Culture::FromName(name)) {}

CultureScope::~CultureScope() {
    // Nested scopes must end in reverse order, or an older culture is put back too early.
    Culture::SetCurrent(*m_previous);
}

} // namespace engine
