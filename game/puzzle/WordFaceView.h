#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/WordData.h"

// The parts every view of a word shows it with, found by child path: its background, its picture, the tag of a
// middle word and the gold and kettle markers, besides the word's text, whose path and field each view names
// itself. The board tile (WordItemView) and its flying copy (FakeWordItemView) are both one.
class WordFaceView {
public:
    static constexpr const char* BgPath = "Bg";
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* TipTagPath = "TipTag";
    static constexpr const char* CollectGoldPath = "CollectGold";
    static constexpr const char* KettlePath = "Kettle";

    // The background gets color, the text and the picture WordTextColor(color).
    void SetColor(const engine::Color& color);

    engine::Ref<engine::Image> bg;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::GameObject> tipTag;
    engine::Ref<engine::GameObject> collectGoldTag;
    engine::Ref<engine::GameObject> kettleTag;

protected:
    explicit WordFaceView(const engine::Ref<engine::GameObject>& object);
    ~WordFaceView() = default;

    // The view's text at path below the object, in the game font.
    static engine::Ref<engine::Text> BindWordText(const engine::Ref<engine::GameObject>& object, const char* path);
    virtual engine::Ref<engine::Text> WordTextOfFace() const = 0;

    // Shows the word (none: an empty white face): its text in the board's casing, its colour, the middle tag, the
    // gold and kettle markers, and its picture instead of the text when it has one (ShowWordIcon) and is a middle
    // word or iconOfEveryWord is set.
    void ShowWordFace(const WordData* word, bool iconOfEveryWord);
};
