#pragma once

#include "framework/core/VexaModelBase.h"
#include "game/tables/VexaTableRow.h"

#include <string>
#include <utility>

// The word tables besides the level and relationship tables: the middle-word and word-language mappings, the
// middle-word rows that no table loads, and the name tables of the player-name service.

// "MiddleWordMappingInfo": a middle word's icon and the word in every content language.
class VexaMiddleWordMappingInfoColumns {
#define VEXA_MIDDLE_WORD_MAPPING_COLUMNS(C)                                                                            \
    C(std::string, IconPath)                                                                                           \
    C(std::string, English)                                                                                            \
    C(std::string, PortugueseBrazil) C(std::string, Italian) C(std::string, Spanish) C(std::string, German)            \
        C(std::string, French) C(std::string, ChineseTraditional) C(std::string, Japanese) C(std::string, Korean)      \
            C(std::string, Thai) C(std::string, Malay) C(std::string, Indonesian)
    VEXA_ROW_COLUMNS(VEXA_MIDDLE_WORD_MAPPING_COLUMNS)
#undef VEXA_MIDDLE_WORD_MAPPING_COLUMNS
};
class VexaMiddleWordMappingInfo final : public VexaTableRow<VexaMiddleWordMappingInfoColumns> {};

// "WordLanguageMappingInfo": a text key and its text in every content language (Spanish right after English).
class VexaWordLanguageMappingInfoColumns {
#define VEXA_WORD_LANGUAGE_MAPPING_COLUMNS(C)                                                                          \
    C(std::string, Key)                                                                                                \
    C(std::string, English)                                                                                            \
    C(std::string, Spanish) C(std::string, PortugueseBrazil) C(std::string, Italian) C(std::string, German)            \
        C(std::string, French) C(std::string, ChineseTraditional) C(std::string, Japanese) C(std::string, Korean)      \
            C(std::string, Thai) C(std::string, Malay) C(std::string, Indonesian)
    VEXA_ROW_COLUMNS(VEXA_WORD_LANGUAGE_MAPPING_COLUMNS)
#undef VEXA_WORD_LANGUAGE_MAPPING_COLUMNS
};
class VexaWordLanguageMappingInfo final : public VexaTableRow<VexaWordLanguageMappingInfoColumns> {};

// A middle word of the current language with its icon.
class VexaBaseMiddleMappingInfo : public VexaModelBase {
public:
    VexaBaseMiddleMappingInfo() = default;
    VexaBaseMiddleMappingInfo(int id, std::string key, std::string iconPath)
        : m_Key(std::move(key)), m_IconPath(std::move(iconPath)) {
        m_Id = id;
    }

    const std::string& Key() const { return m_Key; }
    void SetKey(std::string value) { m_Key = std::move(value); }
    const std::string& IconPath() const { return m_IconPath; }
    void SetIconPath(std::string value) { m_IconPath = std::move(value); }

private:
    std::string m_Key;
    std::string m_IconPath;
};

// Middle-word rows with their children's ids; no catalogued table uses them.
class VexaMiddleWordInfoColumns {
#define VEXA_MIDDLE_WORD_COLUMNS(C) C(std::string, Key) C(std::string, IconPath) C(VexaStringArray, ChildrenId)
    VEXA_ROW_COLUMNS(VEXA_MIDDLE_WORD_COLUMNS)
#undef VEXA_MIDDLE_WORD_COLUMNS
};
class VexaMiddleWordInfo final : public VexaTableRow<VexaMiddleWordInfoColumns> {};
class VexaMiddleWordInfoES final : public VexaTableRow<VexaMiddleWordInfoColumns> {};

class VexaBaseMiddleWordInfo : public VexaModelBase {
public:
    VexaBaseMiddleWordInfo() = default;
    VexaBaseMiddleWordInfo(int id, std::string key, std::string iconPath, VexaStringArray childrenId)
        : m_Key(std::move(key)), m_IconPath(std::move(iconPath)), m_ChildrenId(std::move(childrenId)) {
        m_Id = id;
    }

    const std::string& Key() const { return m_Key; }
    void SetKey(std::string value) { m_Key = std::move(value); }
    const std::string& IconPath() const { return m_IconPath; }
    void SetIconPath(std::string value) { m_IconPath = std::move(value); }
    const VexaStringArray& ChildrenId() const { return m_ChildrenId; }
    void SetChildrenId(VexaStringArray value) { m_ChildrenId = std::move(value); }

private:
    std::string m_Key;
    std::string m_IconPath;
    VexaStringArray m_ChildrenId;
};

// The name tables: ids of first and last names run from 1 to the row count; banned words' ids play no part.
class VexaFirstNameInfoColumns {
#define VEXA_FIRST_NAME_COLUMNS(C) C(std::string, FirstName)
    VEXA_ROW_COLUMNS(VEXA_FIRST_NAME_COLUMNS)
#undef VEXA_FIRST_NAME_COLUMNS
};
class VexaFirstNameInfo final : public VexaTableRow<VexaFirstNameInfoColumns> {};

class VexaLastNameInfoColumns {
#define VEXA_LAST_NAME_COLUMNS(C) C(std::string, LastName)
    VEXA_ROW_COLUMNS(VEXA_LAST_NAME_COLUMNS)
#undef VEXA_LAST_NAME_COLUMNS
};
class VexaLastNameInfo final : public VexaTableRow<VexaLastNameInfoColumns> {};

class VexaSensitiveWordsInfoColumns {
#define VEXA_SENSITIVE_WORDS_COLUMNS(C) C(std::string, Word)
    VEXA_ROW_COLUMNS(VEXA_SENSITIVE_WORDS_COLUMNS)
#undef VEXA_SENSITIVE_WORDS_COLUMNS
};
class VexaSensitiveWordsInfo final : public VexaTableRow<VexaSensitiveWordsInfoColumns> {};
