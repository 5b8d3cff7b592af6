/*
 * Puts words on the puzzle board from a manual layout, from the level's relationships or from a
 * saved level. LayingWordBlocks checks the manual layout and, if it has a fault, hands the
 * relationships to the random laying, which chooses words, balances the rows, shuffles them and
 * passes the keys to the overload that deals a layout. Both ways end in DealWord, while a saved
 * board is written slot by slot without it. Each laying clears LastDealtWords and LastDealtCount
 * first, so these describe the latest deal. Balancing needs a full board, and shuffling keeps the
 * row contents that balancing produced.
 */
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "framework/core/VexaDebug.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelBuildSupport.h"
#include "game/puzzle/LevelManager.h"
#include "game/state/RemoteConfigManager.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

using level_build::ReportLevelFault;
using level_build::Text;

namespace {

constexpr int kRowSize = GamePlayManager::rowSize;
constexpr int kRowCount = GamePlayManager::rowCount;
constexpr int kBoardSize = GamePlayManager::wordCount;

// The shared flag lets a word leave at most one queue: after a hit in the first, the call for the
// second returns at once. A word in neither queue leaves the flag false.
void RemoveRecord(std::vector<WordDataPtr>& queue, const WordDataPtr& word, bool& removed) {
    if (removed)
        return;
    if (const auto it = std::find(queue.begin(), queue.end(), word); it != queue.end()) {
        queue.erase(it);
        removed = true;
    }
}

std::string MissingWordMessage(const std::string& word) {
    return Text("Error: The Word Datas is not contain manual layout word: {0},Error level is {1}", word,
                LevelManager::CurLevel());
}

// The words chosen for the starting board, solutions first (step B of the laying).
class WordChoice {
public:
    // Kept in the order of choice, so a later cut to the board size drops words from the end and
    // spares the solutions at the front.
    std::vector<WordDataPtr> words;

    // Compares record addresses, not keys, which works because the added words all come from the
    // level's one dictionary.
    bool Holds(const WordDataPtr& word) const { return m_Chosen.contains(word.get()); }
    void Add(const WordDataPtr& word) {
        words.push_back(word);
        m_Chosen.insert(word.get());
    }
    // Adds the records of the relationship's first `limit` words that the level knows; the count added.
    int AddWords(const RelationshipData& relationship, int limit = 4) {
        // Unknown keys do not use up the limit: with limit 2 and keys a, b, c where a is unknown,
        // b and c are added and the result is 2. The result can be below the limit, so callers
        // subtract what was really added.
        int added = 0;
        const auto& dictionary = LevelManager::WordDatas();
        for (const std::string& key : relationship.BaseWords()) {
            if (added == limit)
                break;
            if (const auto found = dictionary.find(key); found != dictionary.end()) {
                Add(found->second);
                ++added;
            }
        }
        return added;
    }

private:
    std::unordered_set<const WordData*> m_Chosen;
};

// Copies the entry before erasing it, since a reference into the list would not survive the erase.
// The index must lie inside the list.
RelationshipData TakeAt(std::vector<RelationshipData>& list, int index) {
    RelationshipData taken = list[static_cast<std::size_t>(index)];
    list.erase(list.begin() + index);
    return taken;
}

// The list must not be empty, which the callers check first.
RelationshipData TakeRandom(std::vector<RelationshipData>& list) {
    return TakeAt(list, engine::Random::Range(0, static_cast<int>(list.size())));
}

int CeilF(float value) {
    return static_cast<int>(std::ceil(value));
}

void ReportToDebugAndLevelLog(const std::string& message) {
    VexaDebug::Log(message, VexaDebug::blackTheme, "");
    ReportLevelFault(message);
}

void ReportToErrorAndLevelLog(const std::string& message) {
    engine::Log::Error(message);
    ReportLevelFault(message);
}

// Step B: the solutions, the middle words owed to the board and the draw from the pool.
std::vector<WordDataPtr> ChooseWords(const std::vector<RelationshipData>& relationshipDatas, int firstSolutionNum) {
    const auto& dictionary = LevelManager::WordDatas();
    // An unknown word has no type, so a relationship whose composite word is not in the dictionary
    // matches neither branch below and takes no part in the choice.
    const auto typeOf = [&](const std::string& key) -> std::optional<WordType> {
        const auto found = dictionary.find(key);
        return found == dictionary.end() ? std::nullopt : std::optional<WordType>(found->second->Type);
    };
    std::vector<RelationshipData> middles;
    std::vector<RelationshipData> plainFinals;
    std::vector<RelationshipData> mixedFinals;
    for (const RelationshipData& relationship : relationshipDatas) {
        const auto type = typeOf(relationship.CompositeWord());
        if (type == WordType::Middle) {
            middles.push_back(relationship);
        } else if (type == WordType::Final) {
            // Finals with a middle word among their base words are kept apart: they are not taken
            // as starting solutions, and their other words can reach the board through the pool.
            const bool mixed = std::any_of(relationship.BaseWords().begin(), relationship.BaseWords().end(),
                                           [&](const std::string& key) { return typeOf(key) == WordType::Middle; });
            (mixed ? mixedFinals : plainFinals).push_back(relationship);
        }
    }

    // Exactly six relationships ask for six solutions; otherwise the level's number is held to 1
    // to 6, so 0 becomes 1 and 9 becomes 6.
    int solutions = relationshipDatas.size() == 6 ? 6 : std::clamp(firstSolutionNum, 1, 6);
    int middleBaseInSceneAtLeastCount = 0;
    WordChoice choice;
    const auto takeMiddle = [&] { middleBaseInSceneAtLeastCount -= choice.AddWords(TakeRandom(middles)); };

    bool solutionsDone = false;
    const int middleCount = static_cast<int>(middles.size());
    if (middleCount >= 1) {
        // The number of middle base words owed to the board. With 5 middle relationships 8 words
        // are owed, and two solutions of four words each pay that off.
        middleBaseInSceneAtLeastCount = middleCount + 3;
        // For m middles, ceil((m + 3) / 4) equals ceil((m - 1) / 4) + 1, so the minimum is max(0,
        // solutions + maxExtra - 6) and cannot exceed the maximum while solutions is at most 6.
        // With 5 middles and 4 solutions the range is 0 to 1; with 6 solutions both ends are 1.
        const int maxExtra = CeilF(static_cast<float>(middleCount - 1) * 0.25f);
        const int minExtra = std::max(0, solutions + CeilF(static_cast<float>(middleCount + 3) * 0.25f) - 1 - 6);
        VexaDebug::Log(
            Text("当中间词数量是 {0} , 初始解个数是 {1} 时, 额外最大中间词解数为： {2} , 额外最小中间词解数为：{3}",
                 middleCount, solutions, maxExtra, minExtra),
            "FFCC00", "");
        const int extra = engine::Random::Range(minExtra, maxExtra + 1);
        const int n = std::min(solutions, middleCount);
        // When the plain finals are too few for the solutions, the middles have to cover the gap,
        // which raises k. With 4 solutions, 5 middles, 10 plain finals and extra 1, n is 4 and k
        // is 2, so 2 to 4 middles are taken.
        const int k = std::max(solutions - static_cast<int>(plainFinals.size()), extra + 1);
        const int middleSolutions = engine::Random::Range(std::min(n, k), std::max(n, k) + 1);
        if (middleSolutions > 0) {
            for (int i = 0; i < middleSolutions && !middles.empty(); ++i) {
                takeMiddle();
                --solutions;
            }
            // More middles than solutions may have been taken, which leaves the count below zero,
            // so a test for exactly zero would miss that case.
            solutionsDone = solutions < 1;
        }
    }
    while (!solutionsDone && !plainFinals.empty()) {
        choice.AddWords(TakeRandom(plainFinals));
        solutionsDone = --solutions == 0;
    }
    // The plain finals ran out first, so the remaining middles fill the open solutions, each still
    // paying off part of the owed words.
    if (!solutionsDone) {
        while (solutions >= 1 && !middles.empty()) {
            takeMiddle();
            --solutions;
        }
        if (solutions >= 1)
            ReportToErrorAndLevelLog("关卡数据异常，中间词合成关系和最终词合成关系总数量不足以填满初始解");
    }

    if (middleBaseInSceneAtLeastCount > 0) {
        if (middles.empty()) {
            ReportToDebugAndLevelLog("中间词合成关系不足，无法补充中间词，至少在场的中间词数量未达标");
        } else {
            // Spreads the owed words over the remaining middles: 8 words over 3 relationships give
            // 3 each, taken as 3, 3 and 2, because the last request is cut to what is still owed.
            const int per = std::clamp(
                CeilF(static_cast<float>(middleBaseInSceneAtLeastCount) / static_cast<float>(middles.size())), 1, 4);
            // Draws from a copy, so middles keeps these relationships and their unused words can
            // still enter the pool, where Holds filters out the words already chosen.
            std::vector<RelationshipData> left = middles;
            while (middleBaseInSceneAtLeastCount > 0) {
                if (left.empty()) {
                    ReportToDebugAndLevelLog("中间词合成关系不足，无法补充中间词，至少在场的中间词数量未达标");
                    break;
                }
                middleBaseInSceneAtLeastCount -=
                    choice.AddWords(TakeRandom(left), std::min(per, middleBaseInSceneAtLeastCount));
            }
        }
    }

    std::vector<std::string> pool;
    const auto addToPool = [&](const std::vector<RelationshipData>& list) {
        for (const RelationshipData& relationship : list)
            pool.insert(pool.end(), relationship.BaseWords().begin(), relationship.BaseWords().end());
    };
    addToPool(plainFinals);
    addToPool(mixedFinals);
    const auto missing = [&] { return kBoardSize - static_cast<int>(choice.words.size()); };
    if (static_cast<int>(pool.size()) < missing())
        addToPool(middles);
    // Returns the short list as it is; the caller sees the shortage and fills up from the level's
    // base words.
    if (static_cast<int>(pool.size()) < missing()) {
        ReportToDebugAndLevelLog("剩余解数量不足，无法补充初始词，初始词数量不达标");
        return choice.words;
    }
    // The pool can run dry before the board is full, since middle words and repeats are skipped.
    while (missing() > 0 && !pool.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(pool.size()));
        const std::string key = pool[static_cast<std::size_t>(index)];
        pool.erase(pool.begin() + index);
        const auto found = dictionary.find(key);
        if (found != dictionary.end() && found->second->Type != WordType::Middle && !choice.Holds(found->second))
            choice.Add(found->second);
    }
    return choice.words;
}

// Fills the board from the level's base words at random when the chosen words fall short of it.
void FillUpAtRandom(std::vector<WordDataPtr>& words) {
    std::unordered_set<const WordData*> chosen;
    for (const WordDataPtr& word : words)
        chosen.insert(word.get());
    // Candidates are base words not chosen yet. If they run out, the list stays short and the
    // caller has to check its size again.
    std::vector<WordDataPtr> candidates;
    for (const std::string& key : LevelManager::CurBaseWordInfos()) {
        const auto found = LevelManager::WordDatas().find(key);
        if (found != LevelManager::WordDatas().end() && found->second->Type == WordType::Base &&
            !chosen.contains(found->second.get()))
            candidates.push_back(found->second);
    }
    while (static_cast<int>(words.size()) < kBoardSize && !candidates.empty()) {
        const int index = engine::Random::Range(0, static_cast<int>(candidates.size()));
        words.push_back(candidates[static_cast<std::size_t>(index)]);
        candidates.erase(candidates.begin() + index);
    }
}

// Step C: moves words out of rows that hold more than `limit` words of one parent.
class RowBalancer {
public:
    // Rearranges the caller's vector in place. It must hold a non-null word for every slot of
    // every row, since slots are read without a check.
    RowBalancer(std::vector<WordDataPtr>& slots, int limit) : m_Slots(slots), m_Limit(limit) {}

    void Run() {
        for (int row = 0; row < kRowCount; ++row) {
            if (m_Finalized[row])
                continue;
            // The parents are a copy taken before the moves, so the swaps cannot disturb this
            // loop; the excess is counted anew for each parent.
            for (const auto& parent : OverLimitParents(row)) {
                const int excess = Count(row, parent) - m_Limit;
                for (int move = 0; move < excess; ++move) {
                    std::vector<int> holding;
                    for (int slot = row * kRowSize; slot < (row + 1) * kRowSize; ++slot) {
                        if (Parent(slot) == parent)
                            holding.push_back(slot);
                    }
                    if (holding.empty())
                        break;
                    // The slots are gathered again for each move, so the growing index steps over
                    // words that stay. With one parent in slots 0 to 3 and limit 2, slot 0 goes
                    // first; then 1, 2 and 3 remain and index 1 picks slot 2, which leaves 1 and
                    // 3.
                    Move(row, holding[std::min<std::size_t>(static_cast<std::size_t>(move), holding.size() - 1)]);
                }
            }
            m_Finalized[row] = true;
        }
    }

private:
    // Words without a parent key compare equal to each other, so they count as one group against
    // the limit too.
    const std::optional<std::string>& Parent(int slot) const {
        return m_Slots[static_cast<std::size_t>(slot)]->ParentKey;
    }

    int Count(int row, const std::optional<std::string>& parent) const {
        int count = 0;
        for (int slot = row * kRowSize; slot < (row + 1) * kRowSize; ++slot)
            count += Parent(slot) == parent ? 1 : 0;
        return count;
    }

    std::vector<std::optional<std::string>> OverLimitParents(int row) const {
        std::vector<std::optional<std::string>> parents;
        for (int slot = row * kRowSize; slot < (row + 1) * kRowSize; ++slot) {
            const auto& parent = Parent(slot);
            if (Count(row, parent) > m_Limit && std::find(parents.begin(), parents.end(), parent) == parents.end())
                parents.push_back(parent);
        }
        return parents;
    }

    bool OverLimit(int row) const { return !OverLimitParents(row).empty(); }

    // Whether, after swapping slots a (row r) and b (row c), row r keeps within the limit for the word it receives
    // and, when asked, row c for the word it receives.
    bool Fits(int r, int a, int c, int b, bool checkTarget) {
        // Swaps, counts and swaps back, so the slots are unchanged on return. In between, slot a
        // holds the incoming word and slot b the outgoing one, which is why their parents are read
        // after the swap.
        std::swap(m_Slots[static_cast<std::size_t>(a)], m_Slots[static_cast<std::size_t>(b)]);
        const bool fits = Count(r, Parent(a)) <= m_Limit && (!checkTarget || Count(c, Parent(b)) <= m_Limit);
        std::swap(m_Slots[static_cast<std::size_t>(a)], m_Slots[static_cast<std::size_t>(b)]);
        return fits;
    }

    // The other rows that pass the filter, in an order drawn from the private generator; unfinalised rows first
    // when asked.
    std::vector<int> Candidates(int r, int filter, bool unfinalizedFirst) {
        // The pair sorts by the flag first, where false comes before true, then by the random
        // number, which gives a random order within each of the two kinds of row.
        std::vector<std::pair<std::pair<bool, int>, int>> keyed;
        for (int row = 0; row < kRowCount; ++row) {
            if (row == r || (filter == kUnfinalized && m_Finalized[row]) || (filter == kFinalized && !m_Finalized[row]))
                continue;
            keyed.push_back({{unfinalizedFirst && m_Finalized[row], m_Random.Next()}, row});
        }
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        std::vector<int> rows;
        for (const auto& entry : keyed)
            rows.push_back(entry.second);
        return rows;
    }

    // Takes the first fitting slot, row by row in the given order, so chance decides the row order
    // but not the slot. On failure the slots and target stay as they were.
    bool TrySwap(int r, int a, const std::vector<int>& rows, bool checkTarget, int& target) {
        for (int c : rows) {
            for (int b = c * kRowSize; b < (c + 1) * kRowSize; ++b) {
                if (Fits(r, a, c, b, checkTarget)) {
                    std::swap(m_Slots[static_cast<std::size_t>(a)], m_Slots[static_cast<std::size_t>(b)]);
                    target = b;
                    return true;
                }
            }
        }
        return false;
    }

    void Warn(const std::string& message) {
        engine::Log::Warning(message);
        ReportLevelFault(message);
    }

    // Gets the word out of slot a in up to four attempts, each less strict. The first guards both
    // rows, so even a finalised row keeps its limit; the second and third guard row r alone; the
    // last swaps with a random slot of a random other row and checks neither.
    void Move(int r, int a) {
        const std::string key = m_Slots[static_cast<std::size_t>(a)]->Key;
        int b = 0;
        if (TrySwap(r, a, Candidates(r, kAll, true), true, b))
            return;
        // If the overfilled row comes after r, Run still reaches it and balances it in its turn.
        if (TrySwap(r, a, Candidates(r, kUnfinalized, false), false, b)) {
            Warn(Text("LayingWordBlocksWithRandomRelationships fallback swap (may overflow target) row{0}@{1} <-> "
                      "row{2}@{3} for word {4}",
                      r, a, b / kRowSize, b, key));
            return;
        }
        if (TrySwap(r, a, Candidates(r, kFinalized, false), false, b)) {
            const int c = b / kRowSize;
            if (OverLimit(c))
                m_Finalized[c] = false;
            Warn(Text("LayingWordBlocksWithRandomRelationships fallback swap into finalized row (unfinalize) "
                      "row{0}@{1} <-> row{2}@{3} for word {4}",
                      r, a, c, b, key));
            return;
        }
        std::vector<int> others;
        for (int row = 0; row < kRowCount; ++row) {
            if (row != r)
                others.push_back(row);
        }
        const int c = others[static_cast<std::size_t>(m_Random.Next(static_cast<int>(others.size())))];
        b = c * kRowSize + engine::Random::Range(0, kRowSize);
        std::swap(m_Slots[static_cast<std::size_t>(a)], m_Slots[static_cast<std::size_t>(b)]);
        m_Finalized[c] = false;
        Warn(Text("LayingWordBlocksWithRandomRelationships final fallback replace row{0}@{1} with row{2}@{3}", r, a, c,
                  b));
    }

    static constexpr int kAll = 0;
    static constexpr int kUnfinalized = 1;
    static constexpr int kFinalized = 2;

    std::vector<WordDataPtr>& m_Slots;
    int m_Limit;
    std::array<bool, kRowCount> m_Finalized{};
    level_build::PrivateRandom m_Random;
};

// Step D: shuffles the rows and the words within each row, keeping every row's composition.
void ShuffleRows(std::vector<WordDataPtr>& slots) {
    const auto swapRows = [&](int i, int j) {
        for (int k = 0; k < kRowSize; ++k)
            std::swap(slots[static_cast<std::size_t>(i * kRowSize + k)],
                      slots[static_cast<std::size_t>(j * kRowSize + k)]);
    };
    // Fisher-Yates from the end: each position trades with a random one at or before it, itself
    // included. Rows move whole, so the counts per parent that RowBalancer arranged do not change.
    for (int i = kRowCount - 1; i >= 1; --i)
        swapRows(i, engine::Random::Range(0, i + 1));
    for (int row = 0; row < kRowCount; ++row) {
        for (int i = kRowSize - 1; i >= 1; --i)
            std::swap(slots[static_cast<std::size_t>(row * kRowSize + i)],
                      slots[static_cast<std::size_t>(row * kRowSize + engine::Random::Range(0, i + 1))]);
    }
}

} // namespace

void LevelManager::ClearDealt() {
    S().LastDealtWords.fill(nullptr);
    S().LastDealtCount = 0;
}

void LevelManager::DealWord(int slot, const WordDataPtr& word) {
    GamePlayManager::SetWordData(slot, word);
    auto& dealt = S().LastDealtWords[static_cast<std::size_t>(slot)];
    // A slot is counted when it was empty, so dealing it twice replaces the word and leaves the
    // count alone.
    if (!dealt)
        ++S().LastDealtCount;
    dealt = word;
}

void LevelManager::LayingWordBlocksWithRandomRelationships(const std::vector<std::string>& layoutWords) {
    ClearDealt();
    // The position in the layout is the slot number: an unknown word leaves its own slot undealt
    // and the words after it keep theirs. Words beyond the board size are ignored.
    for (std::size_t index = 0; index < layoutWords.size() && index < static_cast<std::size_t>(kBoardSize); ++index) {
        const auto found = S().WordDatas.find(layoutWords[index]);
        if (found == S().WordDatas.end()) {
            engine::Log::Error(MissingWordMessage(layoutWords[index]));
            continue;
        }
        DealWord(static_cast<int>(index), found->second);
        // Level2WordCache is searched first, and Level3WordCache only if the word was not there.
        bool removed = false;
        RemoveRecord(S().Level2WordCache, found->second, removed);
        RemoveRecord(S().Level3WordCache, found->second, removed);
    }
}

void LevelManager::LayingWordBlocks(const VexaBaseLevelInfo& curLevelInfo) {
    // Words past the board size are cut before the checks, so an unknown or repeated word among
    // them does not reject the layout. Without a manual layout the list stays empty and counts as
    // too short.
    std::vector<std::string> layout;
    if (curLevelInfo.ManualLayout)
        layout.assign(curLevelInfo.ManualLayout->begin(),
                      curLevelInfo.ManualLayout->begin() +
                          std::min<std::ptrdiff_t>(kBoardSize, std::ssize(*curLevelInfo.ManualLayout)));
    // A layout that cannot fill the board whole is not dealt: the level's relationships are laid at random instead.
    std::string fault;
    std::unordered_set<std::string> seen;
    for (const std::string& word : layout) {
        if (!S().WordDatas.contains(word)) {
            engine::Log::Error(MissingWordMessage(word));
            fault = "it names the unknown word " + word;
            break;
        }
        if (!seen.insert(word).second) {
            fault = "it names the word " + word + " twice";
            break;
        }
    }
    if (fault.empty() && static_cast<int>(layout.size()) < kBoardSize)
        fault = Text("it holds {0} words", layout.size());
    if (fault.empty()) {
        LayingWordBlocksWithRandomRelationships(layout);
        return;
    }
    ReportToErrorAndLevelLog(Text("The manual layout of level {0} cannot fill the board ({1}); its relationships are "
                                  "laid at random.",
                                  S().CurLevel, fault));
    LayingWordBlocksWithRandomRelationships(S().RelationshipDatas, curLevelInfo.FirstSolutionNum(),
                                            curLevelInfo.SameGroupPerRowNum());
}

void LevelManager::LayingWordBlocksWithRandomRelationships(const std::vector<RelationshipData>& relationshipDatas,
                                                           int firstSolutionNum, int sameGroupPerRowNum) {
    ClearDealt();
    std::vector<WordDataPtr> words = ChooseWords(relationshipDatas, firstSolutionNum);
    const int limit = std::clamp(sameGroupPerRowNum, 1, 3);
    // Reports both directions: a shortage is filled up next, a surplus is cut by the resize below.
    if (static_cast<int>(words.size()) != kBoardSize)
        ReportToErrorAndLevelLog(
            Text("LayingWordBlocksWithRandomRelationships: layingWordDatas.Count != 24 ({0})", words.size()));
    if (static_cast<int>(words.size()) < kBoardSize) {
        ReportToErrorAndLevelLog(Text("Level {0}: {1} words chosen for the board; the rest are drawn at random from "
                                      "the level's base words.",
                                      S().CurLevel, words.size()));
        FillUpAtRandom(words);
        if (static_cast<int>(words.size()) < kBoardSize) {
            ReportToErrorAndLevelLog(
                Text("Level {0} holds too few base words for a board; nothing is dealt.", S().CurLevel));
            // ClearDealt has already run, so LastDealtCount stays 0 after this return.
            return;
        }
    }
    // The list cannot be short any more, so this cuts a surplus and adds no null words, which the
    // balancer would dereference.
    words.resize(kBoardSize);
    // Words of one relationship lie side by side in the list and a row is a run of neighbouring
    // slots, so without this step a group could start gathered in one row.
    RowBalancer(words, limit).Run();
    ShuffleRows(words);
    std::vector<std::string> keys;
    for (const WordDataPtr& word : words)
        keys.push_back(word->Key);
    LayingWordBlocksWithRandomRelationships(keys);
}

void LevelManager::LayingWordBlocksWithLevelData(const LevelData& data) {
    ClearDealt();
    const auto& superHint = RemoteConfigManager::Instance()->GetSuperHint();
    // Without the test for -1, every level from -1 up would pass the comparison. With activeLevel
    // 10, level 9 clears the marks and level 10 keeps them.
    const bool keepCollectMarks = superHint && superHint->activeLevel != -1 && S().CurLevel >= superHint->activeLevel;
    for (int slot = 0; slot < kBoardSize; ++slot) {
        const SaveWordData& saved = data.SceneWordData[static_cast<std::size_t>(slot)];
        // Changes the saved record itself, and has to come before the slot is set so that the mark
        // is already cleared when the word is handed over.
        if (!keepCollectMarks && saved.WordData)
            saved.WordData->IsCollectItem = false;
        GamePlayManager::SetWordDataWithLevelData(slot, saved);
        // Empty slots are handed over too but not counted. Each slot is visited once after
        // ClearDealt, so no check for an earlier word is needed.
        if (saved.WordData) {
            S().LastDealtWords[static_cast<std::size_t>(slot)] = saved.WordData;
            ++S().LastDealtCount;
        }
    }
}
