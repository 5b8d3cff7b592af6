/*
 * Builds a word from its parts, moving the texts into the record.
 */
#include "game/state/WordData.h"

// Mind the argument order: isSeedWord comes before canCollectGold, the reverse of the fields, and
// swapped bools still compile.
WordData::WordData(std::optional<std::string> parentKey, WordType type, std::string key, int colorTag,
                   engine::Color bgColor, std::optional<std::string> iconPath, bool isCollectItem, bool isSeedWord,
                   bool canCollectGold, bool isKettleWord, std::optional<std::string> icon)
    : ParentKey(std::move(parentKey)), Type(type), Key(std::move(key)), Icon(std::move(icon)), ColorTag(colorTag),
      BgColor(bgColor), IconPath(std::move(iconPath)), IsCollectItem(isCollectItem), CanCollectGold(canCollectGold),
      IsSeedWord(isSeedWord), IsKettleWord(isKettleWord) {}
