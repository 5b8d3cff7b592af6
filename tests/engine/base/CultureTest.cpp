/*
 * Checks how cultures are looked up by name and how the shared current culture is set and
 * restored. Lookups return references to shared instances, so several tests compare addresses and
 * not just contents. A test that changes the current culture has to put the invariant one back,
 * through CultureScope or by hand, because the default check expects to find it in place.
 */
#include "engine/base/Culture.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Exception.h"

using engine::Culture;
using engine::CultureScope;

TEST(Culture, InvariantUsesPointAndCommaAndIsCurrentByDefault) {
    const Culture& inv = Culture::Invariant();
    EXPECT_EQ(inv.Name(), "");
    EXPECT_EQ(inv.NumberDecimalSeparator(), ".");
    EXPECT_EQ(inv.NumberGroupSeparator(), ",");
    EXPECT_EQ(inv.NumberGroupSizes(), std::vector<int>{3});
    EXPECT_EQ(inv.NegativeSign(), "-");
    EXPECT_EQ(inv.PercentSymbol(), "%");
    EXPECT_EQ(inv.NumberFormat().PositiveInfinitySymbol, "Infinity");
    // Compares addresses: the current culture has to be the invariant object itself, not an equal
    // copy.
    EXPECT_EQ(&Culture::Current(), &inv);
    EXPECT_EQ(&Culture::FromName(""), &inv);
}

TEST(Culture, BuiltInCulturesHaveTheirSeparators) {
    struct Case {
        const char* name;
        const char* decimal;
        const char* group;
        int percentPattern;
    };
    // The French group separator is the narrow no-break space U+202F and the Russian one the
    // no-break space U+00A0; an ordinary space would fail in either row.
    for (const Case& c : {Case{"en-US", ".", ",", 1}, Case{"de-DE", ",", ".", 0}, Case{"fr-FR", ",", "\u202F", 0},
                          Case{"pt-BR", ",", ".", 1}, Case{"es-ES", ",", ".", 0}, Case{"it-IT", ",", ".", 1},
                          Case{"ru-RU", ",", "\u00A0", 0}}) {
        const Culture& culture = Culture::FromName(c.name);
        EXPECT_EQ(culture.Name(), c.name);
        EXPECT_EQ(culture.NumberDecimalSeparator(), c.decimal) << c.name;
        EXPECT_EQ(culture.NumberGroupSeparator(), c.group) << c.name;
        EXPECT_EQ(culture.PercentDecimalSeparator(), c.decimal) << c.name;
        EXPECT_EQ(culture.PercentGroupSeparator(), c.group) << c.name;
        EXPECT_EQ(culture.NumberFormat().PercentPositivePattern, c.percentPattern) << c.name;
    }
}

TEST(Culture, NamesMatchCaseInsensitivelyAndGiveTheSameInstance) {
    // Neither letter case nor an underscore in place of the hyphen matters, and Name() gives the
    // standard spelling whichever form was asked for.
    const Culture& de = Culture::FromName("de-DE");
    EXPECT_EQ(&Culture::FromName("de-de"), &de);
    EXPECT_EQ(&Culture::FromName("DE_DE"), &de);
    EXPECT_EQ(Culture::FromName("de_de").Name(), "de-DE");
}

TEST(Culture, OtherNamesComeFromTheLocaleData) {
    // Dutch swaps the invariant culture's point and comma, so quietly falling back to the
    // invariant culture would fail here.
    const Culture& nl = Culture::FromName("nl-NL");
    EXPECT_EQ(nl.Name(), "nl-NL");
    EXPECT_EQ(nl.NumberDecimalSeparator(), ",");
    EXPECT_EQ(nl.NumberGroupSeparator(), ".");
    EXPECT_EQ(Culture::FromName("ja-JP").NumberDecimalSeparator(), ".");
}

TEST(Culture, UnknownNamesThrowArgumentException) {
    // The third name pairs a known language with an unknown region, which must be refused and not
    // resolved to de-DE.
    for (const char* name : {"xx-YY", "not a culture", "de-XX", "-"}) {
        try {
            Culture::FromName(name);
            // Reached only when the lookup returned without throwing.
            ADD_FAILURE() << name;
        } catch (const engine::ArgumentException& e) {
            EXPECT_EQ(e.Message(), "Culture is not supported.") << name;
        }
    }
}

TEST(Culture, ScopeSetsAndRestoresTheCurrentCulture) {
    {
        // A scope can be opened with a name or with a culture object; the inner one ends first and
        // gives German back to the outer.
        CultureScope outer("de-DE");
        EXPECT_EQ(Culture::Current().Name(), "de-DE");
        {
            CultureScope inner(Culture::FromName("fr-FR"));
            EXPECT_EQ(Culture::Current().Name(), "fr-FR");
        }
        EXPECT_EQ(Culture::Current().Name(), "de-DE");
    }
    EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
}

TEST(Culture, CallerMadeCultureOutlivesTheCaller) {
    {
        engine::NumberFormatInfo info;
        info.NumberDecimalSeparator = "'";
        // This object is destroyed at the end of the block, before Current() is read, so
        // SetCurrent must not depend on the caller's object staying alive.
        Culture custom("x-custom", info);
        Culture::SetCurrent(custom);
    }
    EXPECT_EQ(Culture::Current().Name(), "x-custom");
    EXPECT_EQ(Culture::Current().NumberDecimalSeparator(), "'");
    // No scope is used here, so the invariant culture is put back by hand for the tests that
    // follow.
    Culture::SetCurrent(Culture::Invariant());
    EXPECT_EQ(&Culture::Current(), &Culture::Invariant());
}
