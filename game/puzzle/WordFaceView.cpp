/*
 * Binds a word's parts by child path once, at construction, and later shows any word on them in
 * one pass. ShowWordFace asks the derived view for its text and switches each tag off as well as
 * on, so that a face used again for another word keeps nothing of the last one.
 */
#include "game/puzzle/WordFaceView.h"

#include "game/puzzle/BoardViewComponent.h"
#include "game/puzzle/WordItemView.h"

WordFaceView::WordFaceView(const engine::Ref<engine::GameObject>& object) {
    bg = FindInChildren<engine::Image>(object, BgPath);
    icon = FindInChildren<engine::Image>(object, IconPath);
    tipTag = FindInChildren<engine::GameObject>(object, TipTagPath);
    collectGoldTag = FindInChildren<engine::GameObject>(object, CollectGoldPath);
    kettleTag = FindInChildren<engine::GameObject>(object, KettlePath);
}

engine::Ref<engine::Text> WordFaceView::BindWordText(const engine::Ref<engine::GameObject>& object, const char* path) {
    const engine::Ref<engine::Text> text = FindInChildren<engine::Text>(object, path);
    ApplyWordFont(text);
    return text;
}

void WordFaceView::SetColor(const engine::Color& color) {
    ApplyWordColor(bg, WordTextOfFace(), icon, color);
}

void WordFaceView::ShowWordFace(const WordData* word, bool iconOfEveryWord) {
    const engine::Ref<engine::Text> text = WordTextOfFace();
    SetWordText(text, WordCaseText(word ? word->Key : std::string()));
    SetColor(word ? word->BgColor : engine::Color::white());
    const bool middle = word && word->Type == WordType::Middle;
    SetViewObjectActive(tipTag, middle);
    SetViewObjectActive(collectGoldTag, word && word->CanCollectGold);
    SetViewObjectActive(kettleTag, word && word->IsKettleWord);
    // The text was filled in above even if a picture will cover it, because ShowWordIcon falls
    // back to it when there is no picture or loading fails.
    if (word && (middle || iconOfEveryWord))
        ShowWordIcon(*word, icon, text);
    else
        ShowWordText(icon, text);
}
