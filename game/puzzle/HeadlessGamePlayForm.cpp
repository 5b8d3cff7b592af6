/*
 * Plays the board in memory: tiles and banners hold the state, while flying copies and banner
 * reports run on engine tweens and timers. A swap exchanges the words at once and hides both
 * tiles; a landing copy runs its callback, then releases itself, which shows its tile and takes
 * the copy off the board's list. The board owns its copies and banners, and they point back to it
 * weakly. It must be owned by a shared_ptr before it makes copies, and gets its banners from
 * Register.
 */
#include "game/puzzle/HeadlessGamePlayForm.h"

#include "engine/runtime/Timers.h"
#include "engine/tween/Tween.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/TouchManager.h"

#include <vector>

namespace {

class HeadlessFakeWordItem final : public FakeWordItem, public std::enable_shared_from_this<HeadlessFakeWordItem> {
public:
    explicit HeadlessFakeWordItem(std::weak_ptr<HeadlessGamePlayForm> owner) : m_Owner(std::move(owner)) {}

    void Init(const WordItemPtr& tile, bool setPos) override {
        m_Tile = tile;
        m_Word = tile ? tile->wordData : nullptr;
        if (setPos && tile)
            m_Position = tile->Position();
    }
    void SetPos(engine::Vector2 position) override { m_Position = position; }

    // The callback runs before the release, so a caller's landing count has already dropped when
    // the tile reappears. The lambda holds the copy weakly because the copy owns the tween that
    // stores it.
    void AbsorbToTarget(engine::Vector2 position, float duration, bool activeWordAfterRelease,
                        std::function<void()> completeCallback) override {
        std::weak_ptr<HeadlessFakeWordItem> weak = weak_from_this();
        Fly(position, duration, [weak, activeWordAfterRelease, completeCallback] {
            if (completeCallback)
                completeCallback();
            if (auto self = weak.lock())
                self->ReleaseSelf(activeWordAfterRelease);
        });
    }

    // The copy's own tile is not shown on release; the target tile is shown and unlocked instead,
    // after the callback, even if the copy is already gone.
    void AbsorbToTargetWithItem(const WordItemPtr& targetItem, engine::Vector2 position, float duration,
                                std::function<void()> completeCallback) override {
        std::weak_ptr<HeadlessFakeWordItem> weak = weak_from_this();
        std::weak_ptr<WordItem> target = targetItem;
        Fly(position, duration, [weak, target, completeCallback] {
            if (completeCallback)
                completeCallback();
            if (auto self = weak.lock())
                self->ReleaseSelf(false);
            if (auto tile = target.lock()) {
                tile->SetActive(true);
                tile->IsInterlocked = false;
            }
        });
    }

    void ScaleTo(float scale, float duration, std::function<void()> completeCallback) override {
        if (Stalled())
            return;
        std::weak_ptr<HeadlessFakeWordItem> weak = weak_from_this();
        // Both tween lambdas share this start value. Scaling from 1.0 to 0.5 gives 1.0 + (0.5 -
        // 1.0) * 0.5 = 0.75 at eased 0.5.
        auto start = std::make_shared<float>(m_Scale);
        m_Tween = engine::tween::Tweener::Create(
            duration, [weak, start] { *start = weak.lock() ? weak.lock()->m_Scale : 1.0f; },
            [weak, start, scale](float eased) {
                if (auto self = weak.lock())
                    self->m_Scale = *start + (scale - *start) * eased;
            });
        m_Tween->OnComplete(std::move(completeCallback));
    }

    void ReleaseSelf(bool activeWordAfterRelease) override {
        // A second release must not show the tile again, as it may by then be hidden for a newer
        // copy.
        if (m_Released)
            return;
        m_Released = true;
        // The flight's callbacks may hold this copy; dropping the flight breaks that cycle.
        m_Tween.reset();
        if (auto tile = m_Tile.lock(); tile && activeWordAfterRelease)
            tile->SetActive(true);
        m_Tile.reset();
        // The board's list may hold the last owner; shared_from_this keeps the copy alive until
        // the erase has returned.
        if (auto owner = m_Owner.lock())
            owner->ReleaseFakeWordItem(shared_from_this());
    }

private:
    // The flag is read when an animation starts, so setting it later does not stop one under way.
    // A copy whose board is gone counts as not stalled.
    bool Stalled() const {
        auto owner = m_Owner.lock();
        return owner && owner->StallAnimations;
    }

    void Fly(engine::Vector2 position, float duration, std::function<void()> landed) {
        // Returning here drops landed without calling it: the copy stays in the board's list, and
        // a tile waiting for the landing stays hidden.
        if (Stalled())
            return;
        if (m_Tween && m_Tween->IsActive())
            m_Tween->Kill(false);
        std::weak_ptr<HeadlessFakeWordItem> weak = weak_from_this();
        auto start = std::make_shared<engine::Vector2>(m_Position);
        m_Tween = engine::tween::Tweener::Create(
            duration,
            [weak, start] {
                if (auto self = weak.lock())
                    *start = self->m_Position;
            },
            [weak, start, position](float eased) {
                if (auto self = weak.lock())
                    self->m_Position = {start->x + (position.x - start->x) * eased,
                                        start->y + (position.y - start->y) * eased};
            });
        m_Tween->SetEase(engine::tween::Ease::OutCubic);
        m_Tween->OnComplete(std::move(landed));
    }

    std::weak_ptr<HeadlessGamePlayForm> m_Owner;
    std::weak_ptr<WordItem> m_Tile;
    WordDataPtr m_Word;
    engine::Vector2 m_Position;
    float m_Scale = 1.0f;
    engine::tween::TweenPtr m_Tween;
    bool m_Released = false;
};

class HeadlessWordGroupItem final : public WordGroupItem {
public:
    explicit HeadlessWordGroupItem(std::weak_ptr<HeadlessGamePlayForm> owner) : m_Owner(std::move(owner)) {}

    void Show(int colorTag, const std::string& titleKey, const std::array<std::string, 4>& wordKey,
              std::function<void()> completeCallback) override {
        (void)colorTag;
        // Recorded before the stall check, so GetGroupWordDatas reports the banner even when its
        // animation never ends. Key 0 is the title, keys 1 to 4 the words.
        GroupData.IsActive = true;
        GroupData.Keys[0] = titleKey;
        for (int i = 0; i < 4; ++i)
            GroupData.Keys[i + 1] = wordKey[i];
        auto owner = m_Owner.lock();
        if ((owner && owner->StallAnimations) || !completeCallback)
            return;
        // Opaque after 1 s, show animation over after 2.2 s: the banner reports at both, while its board lives (a
        // board dropped for the next level must not save into it).
        auto report = [owner = m_Owner, completeCallback = std::move(completeCallback)] {
            if (owner.lock())
                completeCallback();
        };
        // Both timers get a copy of the same callable, so completeCallback can run twice and has
        // to tolerate that.
        engine::Timers::AddOnce(1.0f, report);
        engine::Timers::AddOnce(2.2f, report);
    }

private:
    std::weak_ptr<HeadlessGamePlayForm> m_Owner;
};

} // namespace

HeadlessGamePlayForm::HeadlessGamePlayForm() {
    for (int id = 0; id < GamePlayManager::wordCount; ++id) {
        auto tile = std::make_shared<WordItem>();
        tile->ID = id;
        // IDs run row by row: with 4 tiles to a row, ID 5 is column 1, row 1, at (264, 194).
        tile->SetPosition({(id % GamePlayManager::rowSize) * TileWidth, (id / GamePlayManager::rowSize) * TileHeight});
        m_Tiles.push_back(std::move(tile));
    }
}

std::shared_ptr<HeadlessGamePlayForm> HeadlessGamePlayForm::CreateRegistered() {
    auto board = std::make_shared<HeadlessGamePlayForm>();
    Register(board);
    return board;
}

void HeadlessGamePlayForm::Register(const std::shared_ptr<HeadlessGamePlayForm>& board) {
    // Banners need a weak pointer to the board, which is not available in the constructor. The
    // empty check keeps a second registration from adding another set.
    if (board->m_Banners.empty())
        for (int row = 0; row < GamePlayManager::rowCount; ++row)
            board->m_Banners.push_back(std::make_shared<HeadlessWordGroupItem>(board));
    GamePlayManager::Register(board);
}

void HeadlessGamePlayForm::SetWordData(int wordID, const WordDataPtr& data) {
    const auto& tile = m_Tiles.at(wordID);
    tile->IsInterlocked = false;
    tile->HaveMerged = false;
    tile->SetActive(true);
    tile->SetData(data);
}

void HeadlessGamePlayForm::SetWordDataWithLevelData(int wordID, const SaveWordData& data) {
    m_Tiles.at(wordID)->SetDataWithLevelData(data);
}

void HeadlessGamePlayForm::SetGroupWithWordDatas(const LevelData& data) {
    // Stops at the shorter list: surplus saved entries are ignored, and surplus banners are left
    // as they are.
    for (std::size_t k = 0; k < m_Banners.size() && k < data.GroupItems.size(); ++k)
        m_Banners[k]->ShowWithWordGroupData(data.GroupItems[k]);
}

std::vector<WordGroupData> HeadlessGamePlayForm::GetGroupWordDatas() const {
    std::vector<WordGroupData> result;
    for (const auto& banner : m_Banners)
        result.push_back(banner->GroupData);
    return result;
}

FakeWordItemPtr HeadlessGamePlayForm::CreateFakeWordItem(const WordItemPtr& tile, bool) {
    auto fake = std::make_shared<HeadlessFakeWordItem>(weak_from_this());
    fake->Init(tile, true);
    // The list keeps the copy alive while it flies, since the tween's lambdas hold it weakly.
    m_FakesInUse.push_back(fake);
    return fake;
}

FakeWordItemPtr HeadlessGamePlayForm::CreateFakeWordItemOutsideTheScreen(const WordItemPtr& tile,
                                                                         engine::Vector2 position) {
    auto fake = std::make_shared<HeadlessFakeWordItem>(weak_from_this());
    fake->Init(tile, false);
    fake->SetPos(position);
    m_FakesInUse.push_back(fake);
    return fake;
}

void HeadlessGamePlayForm::ReleaseFakeWordItem(const FakeWordItemPtr& fake) {
    std::erase(m_FakesInUse, fake);
}

engine::Task<void> HeadlessGamePlayForm::PlaySettlementEffect() {
    ++SettlementEffects;
    co_return;
}

bool HeadlessGamePlayForm::Swap(int a, int b) {
    // The refusals come before the first change, so a refused swap leaves the board as it was.
    if (!TouchManager::CanBeInteracted() || a == b)
        return false;
    const WordItemPtr dragged = m_Tiles.at(a);
    const WordItemPtr target = m_Tiles.at(b);
    for (const auto& tile : {dragged, target})
        if (tile->IsInterlocked || tile->HaveMerged)
            return false;

    // Counts the copies still flying: 2, then 1, then 0. It is shared because the callbacks and
    // the row checks outlive this call.
    auto pending = std::make_shared<int>(2);
    const engine::Vector2 from = dragged->Position();
    const WordDataPtr draggedWord = dragged->wordData;

    // The dragged tile's copy still shows its old word and lands on the target.
    dragged->SetActive(false);
    // Init reads wordData, so the copy has to be made before the tile gets its new word.
    auto draggedCopy = CreateFakeWordItem(dragged, true);
    dragged->wordData = target->wordData;
    dragged->SyncData();
    // The true refers to the copy's own tile: the dragged tile reappears, with its new word, when
    // its copy lands on the target.
    draggedCopy->AbsorbToTarget(target->Position(), SwapSeconds, true, [pending] { --*pending; });

    // The target's copy flies to where the dragged tile was.
    target->SetActive(false);
    auto targetCopy = CreateFakeWordItem(target, false);
    target->wordData = draggedWord;
    target->SyncData();
    targetCopy->AbsorbToTarget(from, SwapSeconds, true, [pending] { --*pending; });

    // A swap within a row leaves that row's set of words unchanged, so no check is due. Tiles 1
    // and 6 lie in rows 0 and 1, so both rows are checked.
    if (!GamePlayManager::IsSameRow(a, b)) {
        const auto landed = [pending] { return *pending <= 0; };
        GamePlayManager::HandleRowSameGroup(a, landed);
        GamePlayManager::HandleRowSameGroup(b, landed);
    }
    return true;
}

std::vector<WordDataPtr> HeadlessGamePlayForm::Words() const {
    std::vector<WordDataPtr> words;
    for (const auto& tile : m_Tiles)
        words.push_back(tile->wordData);
    return words;
}
