/*
 * Turns a level's relationships into the model that is played: text is parsed into relationships,
 * these become a tree of final, middle and base words, and a walk of the tree fills the
 * dictionary, the word lists and the supply queues. The steps share the one State behind S() and
 * build on each other, so Reset comes first, then the tree, then one of the two dictionary fills.
 * A faulty level throws and can leave the model half filled until the next Reset. Alongside this,
 * the code works out a level's merge count and keeps the random pool matched to the language.
 */
#include "game/puzzle/LevelManager.h"

#include "engine/appfw/DataTableComponent.h"
#include "engine/appfw/LocalizationComponent.h"
#include "engine/base/Exception.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessState.h"
#include "engine/base/Random.h"
#include "engine/base/Unicode.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/platform/VexaGameProvider.h"
#include "game/content/LanguageManager.h"
#include "game/puzzle/LevelBuildSupport.h"
#include "game/puzzle/TouchManager.h"
#include "game/shop/AdManagerHooks.h"

#include <unordered_map>
#include <unordered_set>

LevelManager::State& LevelManager::S() {
    return engine::ResetOnFirstUse<State>();
}

void LevelManager::RegisterGameProvider() {
    // Stores the getters' addresses, not their values, so a reader gets the counters as they stand
    // when it asks.
    auto& entries = VexaGameProvider::Registered();
    entries.CurMergeNum = &CurMergeNum;
    entries.MergeCount = &MergeCount;
    // The ad break locks the board while its interstitial comes up.
    AdManagerHooks::SetLevelInput = [](bool canBeInteracted) { TouchManager::SetCanBeInteracted(canBeInteracted); };
}

namespace {

using level_build::Text;

// Reports a faulty level to the level error log and refuses it.
[[noreturn]] void RefuseLevel(const std::string& message) {
    level_build::ReportLevelFault(message);
    throw engine::InvalidOperationException(message);
}

// Splitting "A,,B," at the comma gives A and B: the second comma and the end of the text each
// close a piece of length zero, which is skipped. Pieces are not trimmed here.
std::vector<std::string> SplitDroppingEmpty(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// A level's middle-word count drawn from a [min, max] pair; a malformed pair counts as no middle words.
int DrawMiddleNum(const VexaIntArray& middleNum, int level) {
    if (middleNum.size() < 2) {
        engine::Log::Error(
            Text("MiddleNum of level {0} does not hold two values; the level counts no middle words.", level));
        return 0;
    }
    return level_build::DrawMiddleWordCount(middleNum[0], middleNum[1], level);
}

} // namespace

void LevelManager::Reset() {
    S().MergeCount = 0;
    S().CurMergeNum = 0;
    S().IsInGame = true;
    S().HaveCompleted = false;
    haveHandleCheckCompleted() = false;
    S().CurBaseWordInfos.clear();
    curMiddleWordInfos().clear();
    curFinWordInfos().clear();
    S().WordDatas.clear();
    S().Level2WordCache.clear();
    S().Level3WordCache.clear();
    S().RelationshipDatas.clear();
    S().LevelWordTree = std::make_shared<Tree<std::string>>("", 4);
}

// A word's role follows from where it stands: a composite that no relationship uses as a base word
// is final, a base word with a relationship of its own is a middle word, and the others are
// leaves. In a group F:M,B,C,D with M:P,Q,R,S, F is final, M is a middle word and the other seven
// are leaves, which adds 2 to MergeCount.
void LevelManager::FillWordTreeByRelationships(const std::vector<RelationshipData>& relationships) {
    if (!S().LevelWordTree)
        S().LevelWordTree = std::make_shared<Tree<std::string>>("", 4);

    std::unordered_set<std::string> children;
    for (const RelationshipData& relationship : relationships)
        children.insert(relationship.BaseWords().begin(), relationship.BaseWords().end());

    std::vector<const RelationshipData*> finals;
    for (const RelationshipData& relationship : relationships) {
        if (!children.contains(relationship.CompositeWord()))
            finals.push_back(&relationship);
    }
    // A final word's relationship given twice counts twice, so six finals with one repeated make 7
    // and are refused here, before the key check below.
    if (finals.size() != static_cast<std::size_t>(finalCount))
        RefuseLevel(Text("最终词数量不等于{0}，实际为{1}，请检查随机关系数据！", finalCount, finals.size()));

    std::unordered_map<std::string, const RelationshipData*> byComposite;
    for (const RelationshipData& relationship : relationships) {
        if (!byComposite.emplace(relationship.CompositeWord(), &relationship).second)
            RefuseLevel("Have same Key try add to relationshipMap, Key is " + relationship.CompositeWord());
    }
    std::unordered_set<std::string> leaves = children;
    for (const auto& entry : byComposite)
        leaves.erase(entry.first);

    Tree<std::string>& tree = *S().LevelWordTree;
    for (const RelationshipData* final : finals) {
        // Made by hand with level 1 and a null parent: ReadNode knows finals by that level and
        // leaves their ParentKey unset.
        auto finalNode = std::make_shared<Tree<std::string>::Node>(final->CompositeWord(), 1, nullptr);
        tree.Root()->Children().push_back(finalNode);
        ++S().MergeCount;
        for (const std::string& word : final->BaseWords()) {
            const auto middle = byComposite.find(word);
            if (middle == byComposite.end()) {
                tree.AddChild(finalNode, word);
                continue;
            }
            const auto middleNode = tree.AddChild(finalNode, word);
            ++S().MergeCount;
            std::vector<std::string> added;
            for (const std::string& base : middle->second->BaseWords()) {
                // A base word that is itself a composite is passed over. With four words to a
                // relationship this leaves at most three children, so the level is refused below
                // instead of growing a fourth tree level.
                if (!leaves.contains(base))
                    continue;
                tree.AddChild(middleNode, base);
                added.push_back(base);
            }
            // Nodes and merges added so far stay in the shared state when this throws, so Reset
            // has to run before another try.
            if (added.size() < 4) {
                std::string joined;
                for (std::size_t i = 0; i < added.size(); ++i)
                    joined += (i == 0 ? "" : ",") + added[i];
                RefuseLevel(Text("The children count: {0} of middleword {1} ", added.size(), word) +
                            Text("is less than 4, the correct words is {0}, Error level is {1}", joined, S().CurLevel));
            }
        }
    }
    VexaDebug::Log(Text("Init level {0} data success!", S().CurLevel), VexaDebug::blackTheme, "");
}

namespace {

// One visited node of the word tree as the dictionary sees it.
struct TreeWord {
    std::string Key;
    std::optional<std::string> ParentKey;
    WordType Type;
    int Level;
};

// A level 2 node is a middle word only when it has children; without any it is a base word
// directly under a final, while level 3 nodes are base words under a middle word.
TreeWord ReadNode(const Tree<std::string>::NodePtr& node) {
    TreeWord word{node->Data(), std::nullopt, WordType::Base, node->Level()};
    if (const auto parent = node->Parent())
        word.ParentKey = parent->Data();
    if (node->Level() == 1)
        word.Type = WordType::Final;
    else if (node->Level() == 2 && !node->Children().empty())
        word.Type = WordType::Middle;
    return word;
}

// Walks the tree in tree order into WordDatas and the word lists; onRepeat names the level's fault for a word that
// is already in the dictionary. Base words are handed to onBase with their tree level.
template <class OnRepeat, class OnBase> void FillDictionary(OnRepeat onRepeat, OnBase onBase) {
    auto& words = LevelManager::WordDatas();
    const auto* mapping = LevelManager::middleMappingOverride();
    // Number of the final word being walked; the words below it take the same number. This relies
    // on the traversal reaching a final before its children: with six finals the numbers run from
    // 0 to 5.
    int color = -1;
    LevelManager::LevelWordTree()->TraverseDFSSetTarget(
        LevelManager::LevelWordTree()->Root(), [&](const Tree<std::string>::NodePtr& node) {
            const TreeWord word = ReadNode(node);
            std::optional<std::string> iconPath;
            switch (word.Type) {
            case WordType::Final:
                LevelManager::curFinWordInfos().push_back(word.Key);
                ++color;
                break;
            case WordType::Middle: {
                LevelManager::curMiddleWordInfos().push_back(word.Key);
                if (!mapping)
                    mapping = &LanguageManager::Instance()->MiddleMappingInfos();
                if (const auto entry = mapping->find(word.Key); entry != mapping->end())
                    iconPath = entry->second.IconPath();
                break;
            }
            case WordType::Base:
                LevelManager::CurBaseWordInfos().push_back(word.Key);
                break;
            }
            auto record = std::make_shared<WordData>(word.ParentKey, word.Type, word.Key, color, engine::Color::white(),
                                                     iconPath, false, false, false, false);
            // onRepeat has to throw, as both callers do: otherwise emplace would keep the old
            // record while onBase received the new one.
            if (const auto existing = words.find(word.Key); existing != words.end())
                onRepeat(word, *existing->second);
            words.emplace(word.Key, record);
            if (word.Type == WordType::Base)
                onBase(record, word.Level);
        });
}

std::string OrNull(const std::optional<std::string>& text) {
    return text ? *text : std::string("null");
}

} // namespace

// Needs the tree built first. The queues receive the same shared records as WordDatas, so a change
// to a word shows in both.
void LevelManager::FillWordDataDic() {
    FillDictionary(
        [](const TreeWord& word, const WordData& existing) {
            RefuseLevel(Text("Have repetitive word: {0} in |ParentKey:{1} and {2}|in level {3}", word.Key,
                             OrNull(existing.ParentKey), OrNull(word.ParentKey), S().CurLevel));
        },
        [](const WordDataPtr& record, int level) {
            (level == 3 ? S().Level3WordCache : S().Level2WordCache).push_back(record);
        });
    VexaDebug::Log("Fill word data dictionary success!", VexaDebug::blackTheme, "");
}

// A repeated word throws directly here, without the report to the level error log that RefuseLevel
// makes.
void LevelManager::FillWordDataDicWithLevelData() {
    FillDictionary(
        [](const TreeWord& word, const WordData&) {
            throw engine::InvalidOperationException(
                Text("Have repetitive word: {0} in level {1}", word.Key, S().CurLevel));
        },
        [](const WordDataPtr&, int) {});
    VexaDebug::Log("Fill word data dictionary success!", VexaDebug::blackTheme, "");
}

// Unset or empty text gives an empty list, not an error. Otherwise it is all or nothing: the first
// malformed entry throws and the entries read before it are lost.
std::vector<RelationshipData> LevelManager::ParseRelationshipData(const std::optional<std::string>& relationshipStr) {
    std::vector<RelationshipData> result;
    if (!relationshipStr || relationshipStr->empty())
        return result;
    std::string text;
    for (std::size_t i = 0; i < relationshipStr->size(); ++i) {
        // Removes the character pair slash and n wherever it stands, even inside a word; a real
        // newline character is not matched.
        if (relationshipStr->compare(i, 2, "/n") == 0)
            ++i;
        else
            text += (*relationshipStr)[i];
    }
    const auto fail = [](const std::string& message) {
        engine::Log::Error(message);
        RefuseLevel(message);
    };
    for (const std::string& entry : SplitDroppingEmpty(text, ';')) {
        const auto parts = SplitDroppingEmpty(entry, ':');
        // Empty pieces are already gone, so "F" and ":A,B,C,D" both come out as one part and fail,
        // while a closing semicolon adds no entry.
        if (parts.size() != 2)
            fail(Text("Invalid relationship format: {0}, Error level is {1}", entry, S().CurLevel));
        const std::string composite = engine::Unicode::TrimWhiteSpace(parts[0]);
        std::vector<std::string> words;
        for (const std::string& word : SplitDroppingEmpty(parts[1], ','))
            words.push_back(engine::Unicode::TrimWhiteSpace(word));
        // Counted without empty pieces: "F:A,,B,C,D" still has its four words, "F:A,B,C" has three
        // and is refused.
        if (words.size() != 4)
            fail(Text("Invalid base words count for {0}: expected 4, got {1}, Error level is {2}", composite,
                      words.size(), S().CurLevel));
        result.emplace_back(composite, std::move(words));
    }
    return result;
}

std::vector<RelationshipData>
LevelManager::ParseRelationshipData(const std::optional<std::vector<RelationshipData>>& relationshipList) {
    return relationshipList ? *relationshipList : std::vector<RelationshipData>();
}

std::vector<RelationshipData>
LevelManager::ParseRelationshipData(const std::optional<RelationshipData>& relationshipObj) {
    std::vector<RelationshipData> result;
    if (relationshipObj)
        result.push_back(*relationshipObj);
    return result;
}

// Returns a reference into the cache, which a call after a language change refills, so it must not
// be kept across one. The cursor randomLevelIndex is left alone; FindFinalWords wraps it to 0 when
// it lies past the end of the new pool.
const std::vector<VexaBaseLevelInfo>& LevelManager::RandomLevelInfo() {
    std::optional<engine::appfw::Language> current;
    if (const auto& localization = VexaGameEntryBase::Localization())
        current = localization->Language();
    // Without a localisation component there is no language to tell apart: the cached pool stands.
    if (randomLevelInfo() && (!current || lastLanguage() == current))
        return *randomLevelInfo();
    randomLevelInfo() = LanguageManager::Instance()->GetRandomLevelInfo();
    // Stays unset when there was no localisation component; the first language known later then
    // differs from it and the pool is fetched again.
    lastLanguage() = current;
    return *randomLevelInfo();
}

std::shared_ptr<VexaRandomLevelInfo> LevelManager::ChooseRandomLevelRule(int level) {
    const auto& tables = VexaGameEntryBase::DataTable();
    const auto table = tables ? tables->GetDataTable<VexaRandomLevelInfo>() : nullptr;
    if (!table)
        return nullptr;
    return VexaRandomLevelInfo::Choose(table->GetAllDataRows(), LanguageManager::Instance()->GetMaxLevel(), level);
}

// Finals and middle words take one merge each. Where the middle words are drawn, a draw of 3 gives
// 3 + 6 = 9; the draw is not kept, so a second call may answer differently and a caller that needs
// one steady number has to store it.
int LevelManager::GetLevelMergeCount(int level) {
    if (level > LanguageManager::Instance()->GetMaxLevel()) {
        const auto rule = ChooseRandomLevelRule(level);
        if (!rule) {
            engine::Log::Error(Text("No rule row in RandomLevelInfo for level {0}; it counts no middle words.", level));
            return finalCount;
        }
        return DrawMiddleNum(rule->MiddleNum(), level) + finalCount;
    }
    const VexaBaseLevelInfo info = LanguageManager::Instance()->GetLevelInfo(level);
    if (info.RandomType() == static_cast<int>(RandomType::RandomLevel))
        return DrawMiddleNum(info.MiddleNum(), level) + finalCount;
    // One relationship is one merge: six finals and two middle words give 8, the number
    // FillWordTreeByRelationships adds to MergeCount.
    return static_cast<int>(info.Relationship.size());
}
