/*
 * Gives the word views their common casing, colour and picture rules, and runs a board tile from
 * press to landing. OnPointerDown starts a watch that turns the press into a long-press tip or a
 * drag. A drag hides the tile and moves a fake copy in its place; OnPointerUp then flies that copy
 * home or calls Exchange, which swaps the word data at once and lets two copies fly. haveDown,
 * isDrag, isLongPressing and fakeWordItem carry the state between these steps, and the waiting
 * coroutines read them again each frame. Tiles must be owned by a shared_ptr, as they hand out
 * references to themselves.
 */
#include "game/puzzle/WordItemView.h"

#include "engine/appfw/ComponentRegistry.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/base/Unicode.h"
#include "engine/runtime/OperationCanceledException.h"
#include "engine/runtime/Timers.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "engine/ui/EventSystem.h"
#include "framework/core/VexaDebug.h"
#include "framework/core/VexaGameEntryBase.h"
#include "framework/ui/SoundExtension.h"
#include "framework/ui/UGuiForm.h"
#include "framework/ui/UIUtils.h"
#include "game/puzzle/FakeWordItemView.h"
#include "game/puzzle/GamePlayManager.h"
#include "game/puzzle/LevelManager.h"
#include "game/puzzle/TouchManager.h"
#include "game/state/CommonManager.h"

#include <algorithm>
#include <exception>

namespace tween = engine::tween;
using engine::Ref;

namespace {

// Bytes of the UTF-8 sequence that starts with lead.
std::size_t Utf8Length(unsigned char lead) {
    // Tested from the longest down: 0xE4 is below 0xF0 but not below 0xE0, so it gives 3. A stray
    // continuation byte, below 0xC0, counts as one.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Only the very first character is raised, so "NEW YORK" becomes "New york". The split falls after
// a whole character: in "éCOLE" the first one takes two bytes, which gives "École".
std::string FirstUpperRestLower(const std::string& text) {
    if (text.empty())
        return text;
    // The limit matters for a text cut off inside its first character, where the lead byte
    // promises more bytes than there are.
    const std::size_t first = std::min(Utf8Length(static_cast<unsigned char>(text[0])), text.size());
    return engine::Unicode::ToUpperInvariant(std::string_view(text).substr(0, first)) +
           engine::Unicode::ToLowerInvariant(std::string_view(text).substr(first));
}

const engine::PointerEventData* PointerOf(int pointerId) {
    const Ref<engine::EventSystem> events = engine::EventSystem::current();
    return events ? events->GetPointerData(pointerId) : nullptr;
}

void SetObjectScale(const Ref<engine::GameObject>& object, float scale) {
    if (object)
        object->transform()->SetLocalScale({scale, scale, 1.0f});
}

engine::Vector2 RectSize(const Ref<engine::GameObject>& object) {
    const Ref<engine::RectTransform> rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect)
        return {};
    const engine::Rect area = rect->rect();
    return {area.width, area.height};
}

engine::Vector3 WorldPositionOf(const Ref<engine::GameObject>& object) {
    return object ? object->transform()->position() : engine::Vector3{};
}

} // namespace

// ---- The rules of every word view

std::string WordCaseText(const std::string& key) {
    // In all-caps mode the key is shown exactly as stored, without being converted; WordCaseApply
    // does convert.
    return GamePlayManager::IsWordAllCap() ? key : FirstUpperRestLower(key);
}

std::string WordCaseApply(const std::string& text, bool allCap) {
    return allCap ? engine::Unicode::ToUpperInvariant(text) : FirstUpperRestLower(text);
}

void SetWordText(const engine::Ref<engine::Text>& text, const std::string& shown) {
    if (!text)
        return;
    // A text with a space can break into lines there. A single word has no such place, so it may
    // run past its box rather than be broken up.
    text->SetHorizontalOverflow(shown.find(' ') == std::string::npos ? engine::HorizontalWrapMode::Overflow
                                                                      : engine::HorizontalWrapMode::Wrap);
    text->SetText(shown);
}

engine::Color WordTextColor(const engine::Color& background) {
    const engine::Color white = engine::Color::white();
    const float dr = background.r - white.r;
    const float dg = background.g - white.g;
    const float db = background.b - white.b;
    const float da = background.a - white.a;
    // Alpha counts too: white with alpha 0 has da = -1 and is not white here, so its text is
    // white. A single colour step of 1/255 gives about 1.5e-5, far above the limit, so only
    // rounding noise passes as white.
    const bool isWhite = dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
    return isWhite ? GamePlayManager::InitColor : white;
}

void ApplyWordColor(const Ref<engine::Image>& bg, const Ref<engine::Text>& text, const Ref<engine::Image>& icon,
                    const engine::Color& color) {
    const engine::Color front = WordTextColor(color);
    if (bg)
        bg->SetColor(color);
    if (text)
        text->SetColor(front);
    if (icon)
        icon->SetColor(front);
}

void SetViewObjectActive(const Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

void ShowWordText(const Ref<engine::Image>& icon, const Ref<engine::Text>& text) {
    SetViewObjectActive(icon ? icon->gameObject() : nullptr, false);
    SetViewObjectActive(text ? text->gameObject() : nullptr, true);
}

bool ShowWordIcon(const WordData& word, const Ref<engine::Image>& icon, const Ref<engine::Text>& text) {
    // Icon goes before IconPath whenever it is set, even if it is empty; an empty one leads to the
    // text, not on to IconPath.
    const std::optional<std::string>& path = word.Icon ? word.Icon : word.IconPath;
    if (CommonManager::Instance()->DontShowMiddleIcon || !path || path->empty() || !icon) {
        ShowWordText(icon, text);
        return false;
    }
    // A picture that fails to load is logged with its path and level, and the word falls back to
    // its text, so the tile still shows something to read.
    try {
        UIUtils::ReplaceUIImage(icon, *path, true);
    } catch (const std::exception&) {
        VexaDebug::LogError(engine::Format(engine::Culture::Invariant(),
                                           "Failed to load icon at path: {0}, Level is {1}", *path,
                                           LevelManager::CurLevel()));
        ShowWordText(icon, text);
        return false;
    }
    SetViewObjectActive(icon->gameObject(), true);
    SetViewObjectActive(text ? text->gameObject() : nullptr, false);
    return true;
}

// Until a main font is set, the text keeps the font it has.
void ApplyWordFont(const Ref<engine::Text>& text) {
    if (text && UGuiForm::MainFont())
        text->SetFont(UGuiForm::MainFont());
}

// Valid tags are 0 to 5. The tag is checked before the image, so a bad one is logged even when
// there is no image to change. Unlike in ShowWordIcon, an exception from loading is passed on to
// the caller.
void ReplaceTagSprite(const Ref<engine::Image>& image, const std::array<const char*, 6>& sprites, int tag) {
    if (tag < 0 || tag >= static_cast<int>(sprites.size())) {
        VexaDebug::LogError("No picture for colour tag " + std::to_string(tag) + ".");
        return;
    }
    if (image)
        UIUtils::ReplaceUIImage(image, sprites[static_cast<std::size_t>(tag)]);
}

void PlayDownWordSound() {
    // An override takes the place of the sound altogether. Without one and without a sound
    // component, nothing plays.
    if (DownWordSoundOverride) {
        DownWordSoundOverride();
        return;
    }
    if (const auto& sound = VexaGameEntryBase::Sound())
        SoundExtension::PlaySound(*sound, SoundType::DownWord);
}

// ---- The tile

WordItemView::WordItemView(const Ref<engine::GameObject>& tileObject) : WordFaceView(tileObject), m_Object(tileObject) {
    cg = tileObject ? tileObject->GetComponent<engine::CanvasGroup>() : nullptr;
    wordText = BindWordText(tileObject, WordTextPath);
    // The seed root is bound twice from one path: as an object to switch on and off, and as a
    // canvas group to fade. The super hint root below is bound the same way.
    seedRootTag = FindInChildren<engine::GameObject>(tileObject, SeedRootPath);
    seedTag = FindInChildren<engine::GameObject>(tileObject, SeedPath);
    seedCG = FindInChildren<engine::CanvasGroup>(tileObject, SeedRootPath);
    superHintRootTag = FindInChildren<engine::GameObject>(tileObject, SuperHintRootPath);
    superHintCG = FindInChildren<engine::CanvasGroup>(tileObject, SuperHintRootPath);
    floverTag = FindInChildren<engine::GameObject>(tileObject, FloverPath);
    flowerGoldTag = FindInChildren<engine::GameObject>(tileObject, FlowerGoldPath);
}

WordItemView::~WordItemView() {
    // The watch holds the tile only weakly, so it may still be waiting for a frame at this point;
    // cancelling ends that wait.
    if (touchCts)
        touchCts->Cancel();
    for (engine::tween::TweenPtr* tween : {&m_ScaleAni, &m_GoldAni, &m_SeedAni, &m_CollectAni})
        engine::tween::KillAndClear(*tween);
}

std::shared_ptr<WordItemView> WordItemView::Of(const Ref<engine::GameObject>& object) {
    return ViewOf<WordItemComponent>(object);
}

Ref<engine::RectTransform> WordItemView::rectTransform() const {
    return m_Object ? m_Object->GetComponent<engine::RectTransform>() : nullptr;
}

// Also clears the rule locks. OnInitWithLevelData leaves them alone, so that locks taken over from
// saved data survive the setup.
void WordItemView::OnInit(int id) {
    IsInterlocked = false;
    HaveMerged = false;
    OnInitWithLevelData(id);
}

void WordItemView::OnInitWithLevelData(int id) {
    isDrag = false;
    haveDown = false;
    fakeWordItem.reset();
    exchangingWordItem.reset();
    ID = id;
    InitAni();
}

void WordItemView::InitAni() {
    engine::tween::KillAndClear(m_ScaleAni);
    if (m_Object)
        m_ScaleAni = tween::Scale(m_Object->transform(), 1.0f, 0.25f)
                         ->SetEase(tween::Ease::OutBack)
                         ->SetLink(Ref<engine::Object>(m_Object));
}

// Alpha and scale are set along with the active flags because the hiding animations leave them at
// 0: a marker that is only switched on again would stay invisible.
void WordItemView::SyncData() {
    ShowWordFace(wordData.get(), false);
    SetViewObjectActive(superHintRootTag, IsCollectItem());
    if (superHintCG)
        superHintCG->SetAlpha(IsCollectItem() ? 1.0f : 0.0f);
    SetObjectScale(collectGoldTag, CanCollectGold() ? 1.0f : 0.0f);
    SetViewObjectActive(seedRootTag, IsSeedWord());
    if (seedCG)
        seedCG->SetAlpha(IsSeedWord() ? 1.0f : 0.0f);
}

void WordItemView::ForceUpdateColor() {
    SetColor(BgColor());
    // The copy has colours of its own, so it has to be recoloured as well while it is on screen.
    const auto fake = std::dynamic_pointer_cast<FakeWordItemView>(fakeWordItem);
    if (fake && fake->gameObject() && fake->gameObject()->activeInHierarchy())
        fake->SetColor(BgColor());
}

// Changes the shown text only; the next SyncData writes the word's own key again.
void WordItemView::SetLocalization(const std::string& key) {
    if (wordText)
        SetWordText(wordText, WordCaseText(key));
}

float WordItemView::Alpha() const {
    return cg ? cg->alpha() : WordItem::Alpha();
}

// The tile hides by alpha alone and its object stays active, so flights can still aim at its
// position.
void WordItemView::SetActive(bool shown) {
    WordItem::SetActive(shown);
    if (cg)
        cg->SetAlpha(shown ? 1.0f : 0.0f);
}

engine::Vector2 WordItemView::Position() const {
    if (!m_Object)
        return WordItem::Position();
    const engine::Vector3 position = m_Object->transform()->position();
    return {position.x, position.y};
}

void WordItemView::SetAllCap(bool allCap) {
    if (wordText && !wordText->text().empty())
        SetWordText(wordText, WordCaseApply(wordText->text(), allCap));
}

// ---- Press, drag and drop

void WordItemView::CancelTouch() {
    if (!touchCts)
        return;
    // Cancelled before it is disposed of, so that the waiting watch is told to stop. The empty
    // field then tells the watch that the source is no longer its own.
    touchCts->Cancel();
    touchCts->Dispose();
    touchCts.reset();
}

void WordItemView::ClearPress() {
    haveDown = false;
    isLongPressing = false;
    isDrag = false;
    pointerDownPos = {};
    fakeWordItem.reset();
    exchangingWordItem.reset();
}

void WordItemView::OnPointerDown(engine::PointerEventData& eventData) {
    if (IsInterlocked || HaveMerged || !TouchManager::CanBeInteracted())
        return;
    isDrag = false;
    haveDown = true;
    isLongPressing = false;
    pointerDownPos = eventData.position;
    pointerId = eventData.pointerId;
    // Every press gets a new source, so a watch left from an earlier press ends and cannot act on
    // this one.
    CancelTouch();
    touchCts.emplace();
    DetectTouchBehaviorAsync(pointerId, touchCts->Token()).Forget();
}

// Follows one press frame by frame until it turns into a drag, is released or is cancelled.
// Movement is tested before the hold time, so a press that passes both limits in the same frame
// becomes a drag.
engine::Task<void> WordItemView::DetectTouchBehaviorAsync(int pointer, engine::CancellationToken token) {
    // A strong reference would keep a removed tile alive for as long as the coroutine waits.
    const std::weak_ptr<WordItemView> weak = weak_from_this();
    float timer = 0.0f;
    bool dragStarted = false;
    // Held while the body runs, dropped across the waits.
    std::shared_ptr<WordItemView> self;
    while (true) {
        self = weak.lock();
        if (!self || token.IsCancellationRequested())
            co_return;
        if (!haveDown)
            break;
        const engine::PointerEventData* data = PointerOf(pointer);
        if (data && (data->position - pointerDownPos).magnitude() > dragThreshold && !dragStarted) {
            dragStarted = true;
            // A drag may also start out of a long press, and then the tip has to go first.
            if (isLongPressing)
                GamePlayManager::SetTipsVisual(false);
            // Has to be set before HandleDrag, because the OnDrag loop it starts runs only while
            // isDrag is true.
            isDrag = true;
            HandleDrag();
            isLongPressing = false;
            break;
        }
        timer += engine::Time::DeltaTime();
        // Only middle words have a tip. isLongPressing makes sure it is opened once and not again
        // on every later frame.
        if (Type() == WordType::Middle && timer >= longPressTime && !dragStarted && !isLongPressing) {
            isLongPressing = true;
            GamePlayManager::SetMiddleTipsTxt(WordKey());
            GamePlayManager::SetTipsVisual(true);
            GamePlayManager::SetMiddleTipsWordItem(self);
        }
        // Ends the press even if no pointer up reaches the tile, for instance when the pointer is
        // gone. An open tip is closed here too.
        if (!data || !data->pressed) {
            if (isLongPressing) {
                GamePlayManager::SetTipsVisual(false);
                ClearPress();
            } else {
                haveDown = false;
                isDrag = false;
            }
            break;
        }
        self.reset();
        bool cancelled = false;
        try {
            co_await engine::NextFrame(token);
        } catch (const engine::OperationCanceledException&) {
            cancelled = true;
        }
        // After a cancel the tile may no longer exist, so the coroutine leaves without touching a
        // member.
        if (cancelled)
            co_return;
    }
    // A newer press may have put its own source here by now. Comparing the tokens keeps this watch
    // from disposing of it.
    if (touchCts && touchCts->Token() == token) {
        touchCts->Dispose();
        touchCts.reset();
    }
}

// Gives the tile a copy of its current word. A copy still in flight is stopped and set on the tile
// again, so that one tile does not end up with two; drag matters only when a new copy is made.
FakeWordItemPtr WordItemView::TakeFake(bool drag) {
    if (const auto flying = std::dynamic_pointer_cast<FakeWordItemView>(fakeWordItem))
        flying->BreakInAbsorb();
    if (fakeWordItem)
        fakeWordItem->Init(shared_from_this(), true);
    else
        fakeWordItem = GamePlayManager::CreateFakeWordItem(shared_from_this(), drag);
    return fakeWordItem;
}

void WordItemView::HandleDrag() {
    SetActive(false);
    // Has to be read before TakeFake, which fills fakeWordItem. A copy that was already there
    // means the last exchange may still be in flight, so its partner is given a flight of its own.
    const bool hadFake = static_cast<bool>(fakeWordItem);
    TakeFake(true);
    if (hadFake)
        if (const auto partner = exchangingWordItem.lock())
            partner->MoveFakeToSelf();
    OnDrag().Forget();
}

engine::Task<void> WordItemView::OnDrag() {
    const std::weak_ptr<WordItemView> weak = weak_from_this();
    // Each drag takes the next number. If run 1 is still waiting when a new drag makes the counter
    // 2, it finds 1 != 2 on waking and ends, so two loops never move the same copy.
    const int drag = ++m_DragRun;
    while (true) {
        std::shared_ptr<WordItemView> self = weak.lock();
        if (!self || !m_Object || !isDrag || drag != m_DragRun)
            co_return;
        const engine::PointerEventData* data = PointerOf(pointerId);
        // A pointer up reaching the tile ends the drag at once; a pointer gone without one would leave the ghost
        // stuck, so it ends the drag as a closed gate does.
        if (!TouchManager::CanBeInteracted() || !data || !data->pressed) {
            // With both flags cleared, a pointer up that arrives later is taken for the end of a
            // tap and drops nothing.
            haveDown = false;
            isDrag = false;
            ReturnFake();
            co_return;
        }
        if (const auto fake = std::dynamic_pointer_cast<FakeWordItemView>(fakeWordItem)) {
            const engine::Vector2 target = GamePlayManager::ScreenToUIPos(data->position);
            fake->SyncDragingWordPos(target.x, target.y);
        }
        self.reset();
        co_await engine::NextFrame();
    }
}

// The drag has hidden the tile, so both ways must show it again: the flight does so when it lands,
// and without a copy it happens at once.
void WordItemView::ReturnFake() {
    if (fakeWordItem)
        fakeWordItem->AbsorbToTarget(Position(), FlySeconds, true, nullptr);
    else
        SetActive(true);
}

// The flight starts and ends on this tile. The copy is not stored in fakeWordItem, and its release
// does not show the tile.
void WordItemView::MoveFakeToSelf() {
    const FakeWordItemPtr fake = GamePlayManager::CreateFakeWordItem(shared_from_this(), false);
    if (fake)
        fake->AbsorbToTarget(Position(), 0.2f, false, nullptr);
}

void WordItemView::OnPointerUp(engine::PointerEventData& eventData) {
    // Comes first so that the watch does not handle the same release a second time.
    CancelTouch();
    if (isLongPressing && !isDrag) {
        GamePlayManager::SetTipsVisual(false);
        ClearPress();
        return;
    }
    if (!isDrag) {
        // A tap does nothing; the press is over.
        haveDown = false;
        return;
    }
    // If the gate has closed during a drag, isDrag stays set on purpose of the loop in OnDrag,
    // which sees the closed gate and sends the copy home.
    if (!haveDown || !TouchManager::CanBeInteracted())
        return;
    haveDown = false;
    isDrag = false;

    const Ref<engine::GameObject> target = eventData.pointerCurrentRaycast.gameObject;
    if (!target) {
        ReturnFake();
        return;
    }
    // Anything but another free tile sends the copy home: an object that is no tile, this tile
    // itself, or a locked or solved one. Unlike a drop on nothing, this plays the drop sound.
    const std::shared_ptr<WordItemView> tile = Of(target);
    if (!tile || tile.get() == this || tile->IsInterlocked || tile->HaveMerged) {
        engine::Timers::AddOnce(DropSoundDelay, &PlayDownWordSound, true);
        ReturnFake();
        return;
    }
    Exchange(tile);
}

// The words change places in the data right away and the flights only show it. Both last
// FlySeconds, so the two tiles, which already carry their new words, appear again together.
void WordItemView::Exchange(const std::shared_ptr<WordItemView>& target) {
    // One count for each of the two flights. It is shared because the callbacks below outlive this
    // call.
    auto pending = std::make_shared<int>(2);
    exchangingWordItem = target;
    // Takes the old word and this tile's position before wordData is overwritten; the target needs
    // both.
    const ExchangeData data(Position(), wordData);
    wordData = target->wordData;
    SyncData();
    engine::Timers::AddOnce(DropSoundDelay, &PlayDownWordSound, true);

    if (!fakeWordItem)
        fakeWordItem = GamePlayManager::CreateFakeWordItem(shared_from_this(), true);
    // A missing copy counts as landed at once, or the row checks below would wait for a flight
    // that never ends.
    if (fakeWordItem)
        fakeWordItem->AbsorbToTarget(target->Position(), FlySeconds, true, [pending] { --*pending; });
    else
        --*pending;

    // Held weakly so that the target's flight does not keep this tile alive.
    const std::weak_ptr<WordItemView> weak = weak_from_this();
    target->BeExchange(data, [weak, pending] {
        if (const auto self = weak.lock())
            self->exchangingWordItem.reset();
        --*pending;
    });

    // Within one row a swap does not change which words the row holds, so there is nothing to
    // check. Tiles 5 and 14 lie in rows 1 and 3, so both rows are checked; landed turns true once
    // pending has gone from 2 to 0.
    if (!GamePlayManager::IsSameRow(ID, target->ID)) {
        const GamePlayManager::WaitCallback landed = [pending] { return *pending <= 0; };
        GamePlayManager::HandleRowSameGroup(ID, landed);
        GamePlayManager::HandleRowSameGroup(target->ID, landed);
    }
}

void WordItemView::BeExchange(const ExchangeData& data, std::function<void()> completeCallback) {
    SetActive(false);
    // The copy shows the tile's current word, so it must be taken before the new word is stored
    // below.
    const FakeWordItemPtr fake = TakeFake(false);
    wordData = data.WordData;
    SyncData();
    if (fake) {
        fake->AbsorbToTarget(data.Position, FlySeconds, true, std::move(completeCallback));
    } else {
        // With no flight to wait for, the landing happens at once: the callback runs and the tile
        // shows.
        if (completeCallback)
            completeCallback();
        SetActive(true);
    }
}

void WordItemView::TryReleaseFakeItem() {
    // The local reference keeps the copy alive during the call even if fakeWordItem is cleared
    // meanwhile.
    if (const FakeWordItemPtr fake = fakeWordItem)
        fake->ReleaseSelf(true);
}

void WordItemView::ReleaseFakeItem(const FakeWordItemPtr& fake) {
    // The late release of an older copy must not drop the one the tile holds now.
    if (fakeWordItem == fake)
        fakeWordItem.reset();
}

// ---- Markers

void WordItemView::FadeOutMarker(engine::tween::TweenPtr& ani, const Ref<engine::CanvasGroup>& canvas,
                                 const Ref<engine::GameObject>& root, const Ref<engine::GameObject>& inner) {
    // The inner picture goes at once while the root fades for 0.4 s. Afterwards the root is off
    // and the inner picture on again, so that switching on the root is enough to show the marker
    // next time.
    SetViewObjectActive(inner, false);
    engine::tween::KillAndClear(ani);
    if (!canvas)
        return;
    ani = tween::Fade(canvas, 0.0f, 0.4f)->OnComplete([root, inner] {
        SetViewObjectActive(root, false);
        SetViewObjectActive(inner, true);
    });
}

void WordItemView::HideCollectTag() {
    if (wordData)
        wordData->IsCollectItem = false;
    FadeOutMarker(m_CollectAni, superHintCG, superHintRootTag, floverTag);
}

void WordItemView::HideSeedTag() {
    if (wordData)
        wordData->IsSeedWord = false;
    FadeOutMarker(m_SeedAni, seedCG, seedRootTag, seedTag);
}

void WordItemView::HideKettleTag() {
    if (wordData)
        wordData->IsKettleWord = false;
    SetViewObjectActive(kettleTag, false);
}

// Showing takes 1.1 s: the flower grows for 0.5 s and shrinks for 0.3 s, then the gold pops up for
// 0.3 s. Hiding only shrinks the gold for 0.3 s. The word's flag changes at once in both cases,
// ahead of the animation.
engine::tween::TweenPtr WordItemView::DoGoldActive(bool active) {
    engine::tween::KillAndClear(m_GoldAni);
    const Ref<engine::GameObject> gold = collectGoldTag;
    const Ref<engine::GameObject> flower = flowerGoldTag;
    auto sequence = tween::Sequence::Create();
    if (active) {
        if (wordData)
            wordData->CanCollectGold = true;
        SetViewObjectActive(gold, true);
        SetViewObjectActive(flower, true);
        sequence->AppendCallback([gold, flower] {
            SetObjectScale(gold, 0.0f);
            SetObjectScale(flower, 0.0f);
        });
        if (flower) {
            sequence->Append(tween::Scale(flower->transform(), 1.0f, 0.5f));
            sequence->Append(tween::Scale(flower->transform(), 0.0f, 0.3f));
        } else {
            // Stands in for the flower's 0.5 + 0.3 s, so that the gold comes at the same moment
            // without it.
            sequence->AppendInterval(0.8f);
        }
        if (gold)
            sequence->Append(tween::Scale(gold->transform(), 1.0f, 0.3f)->SetEase(tween::Ease::OutBack));
    } else {
        if (wordData)
            wordData->CanCollectGold = false;
        sequence->AppendCallback([gold, flower] {
            SetObjectScale(gold, 1.0f);
            SetObjectScale(flower, 0.0f);
        });
        if (gold)
            sequence->Append(tween::Scale(gold->transform(), 0.0f, 0.3f)->SetEase(tween::Ease::InBack));
        // Switched off only after the shrinking, which could not be seen on an inactive object.
        sequence->AppendCallback([gold, flower] {
            SetViewObjectActive(gold, false);
            SetViewObjectActive(flower, false);
        });
    }
    m_GoldAni = sequence;
    return m_GoldAni;
}

// Shares m_GoldAni with DoGoldActive, so whichever is called last stops the other. Without the
// flower both directions take 0.3 s.
engine::tween::TweenPtr WordItemView::DoGoldActiveNoFlower(bool active) {
    engine::tween::KillAndClear(m_GoldAni);
    if (wordData)
        wordData->CanCollectGold = active;
    const Ref<engine::GameObject> gold = collectGoldTag;
    auto sequence = tween::Sequence::Create();
    if (active)
        SetViewObjectActive(gold, true);
    // Starts at the opposite end of the scale, so the tween runs its full range whatever an
    // earlier animation left behind.
    sequence->AppendCallback([gold, active] { SetObjectScale(gold, active ? 0.0f : 1.0f); });
    if (gold)
        sequence->Append(tween::Scale(gold->transform(), active ? 1.0f : 0.0f, 0.3f)
                             ->SetEase(active ? tween::Ease::OutBack : tween::Ease::InBack));
    if (!active)
        sequence->AppendCallback([gold] { SetViewObjectActive(gold, false); });
    m_GoldAni = sequence;
    return m_GoldAni;
}

engine::tween::TweenPtr WordItemView::DoSeedActive() {
    engine::tween::KillAndClear(m_SeedAni);
    if (wordData)
        wordData->IsSeedWord = true;
    SetViewObjectActive(seedRootTag, true);
    SetViewObjectActive(seedTag, true);
    SetObjectScale(seedTag, 0.0f);
    auto sequence = tween::Sequence::Create();
    // The interval keeps the length at 0.4 s without a canvas group, and gives the joined scaling
    // below a step to run beside.
    if (seedCG)
        sequence->Append(tween::Fade(seedCG, 1.0f, 0.4f));
    else
        sequence->AppendInterval(0.4f);
    if (seedTag)
        sequence->Join(tween::Scale(seedTag->transform(), 1.0f, 0.4f)->SetEase(tween::Ease::OutBack));
    m_SeedAni = sequence;
    return m_SeedAni;
}

// Uses the same field as InitAni, so a bounce stops the opening pop. As that may leave the tile at
// any scale, the sequence first sets it to 1, then goes to 1.2 and back in 0.125 s each.
engine::tween::TweenPtr WordItemView::DoBounce() {
    engine::tween::KillAndClear(m_ScaleAni);
    auto sequence = tween::Sequence::Create();
    if (m_Object) {
        const Ref<engine::Transform> own = m_Object->transform();
        sequence->AppendCallback([own] {
            if (own)
                own->SetLocalScale({1.0f, 1.0f, 1.0f});
        });
        sequence->Append(tween::Scale(own, 1.2f, 0.125f)->SetEase(tween::Ease::OutQuad));
        sequence->Append(tween::Scale(own, 1.0f, 0.125f)->SetEase(tween::Ease::OutBack));
        sequence->SetLink(Ref<engine::Object>(m_Object));
    }
    m_ScaleAni = sequence;
    return m_ScaleAni;
}

void WordItemView::HideGoldTag() {
    DoGoldActive(false);
}

engine::Vector2 WordItemView::MarkPosition(WordMark mark) const {
    // A missing tag gives the world origin, not the tile's position; the last return is reached
    // only by a value outside the four marks.
    switch (mark) {
    case WordMark::Collect:
        return engine::Vector2(FloverPos());
    case WordMark::Seed:
        return engine::Vector2(SeedPos());
    case WordMark::Kettle:
        return engine::Vector2(KettlePos());
    case WordMark::Gold:
        return engine::Vector2(WorldPositionOf(collectGoldTag));
    }
    return Position();
}

engine::Vector2 WordItemView::MarkSize(WordMark mark) const {
    // A tag that is missing or has no RectTransform gives a size of zero.
    switch (mark) {
    case WordMark::Collect:
        return FloverSize();
    case WordMark::Seed:
        return SeedSize();
    case WordMark::Kettle:
        return KettleSize();
    case WordMark::Gold:
        return RectSize(collectGoldTag);
    }
    return {};
}

engine::Vector3 WordItemView::FloverPos() const {
    return WorldPositionOf(floverTag);
}
engine::Vector2 WordItemView::FloverSize() const {
    return RectSize(floverTag);
}
engine::Vector3 WordItemView::SeedPos() const {
    return WorldPositionOf(seedTag);
}
engine::Vector2 WordItemView::SeedSize() const {
    return RectSize(seedTag);
}
engine::Vector3 WordItemView::KettlePos() const {
    return WorldPositionOf(kettleTag);
}
engine::Vector2 WordItemView::KettleSize() const {
    return RectSize(kettleTag);
}

// ---- The component

void WordItemComponent::RegisterComponentType() {
    engine::appfw::ComponentRegistry::Register<WordItemComponent>("WordItem");
}

// The tile is not a component itself, so its pointer events come in through this forward and the
// one below.
void WordItemComponent::OnPointerDown(engine::PointerEventData& eventData) {
    View()->OnPointerDown(eventData);
}

void WordItemComponent::OnPointerUp(engine::PointerEventData& eventData) {
    View()->OnPointerUp(eventData);
}
