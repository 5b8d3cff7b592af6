// The reward flights of the top bar: curved, straight and burst.
#include "engine/base/Random.h"
#include "engine/runtime/Waits.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Shortcuts.h"
#include "framework/core/VexaDebug.h"
#include "framework/ui/UIUtils.h"
#include "game/home/ReceiveAwardForm.h"
#include "game/shop/ShopManager.h"

#include <string>

namespace {

using engine::Ref;
using engine::Vector3;
using engine::tween::Ease;

// Lengths up to this count as zero, so that Direction never divides by almost nothing.
constexpr float NearZero = 0.00001f;

// Paths are relative to the form's root and must match the node names there. Null, for None or a
// value outside the enum, tells GetTargetPos to use the caller's own point.
const char* TargetPath(FlyingTarget target) {
    switch (target) {
    case FlyingTarget::GoldIcon:
        return "GoldContent/Gold/Icon";
    case FlyingTarget::CollectIcon:
        return "CollectIcon";
    case FlyingTarget::GardenGoldIcon:
        return "GoldContent/GardenGold/Icon";
    case FlyingTarget::PetCoinIcon:
        return "GoldContent/PetCoin/Icon";
    case FlyingTarget::WisdomIcon:
        return "WisdomIcon";
    case FlyingTarget::PropBeeIcon:
        return "PropContent/PropBee/FakeIcon";
    case FlyingTarget::PropFlowerIcon:
        return "PropContent/PropFlower/FakeIcon";
    case FlyingTarget::PropButterflyIcon:
        return "PropContent/PropButterfly/FakeIcon";
    case FlyingTarget::PropMagicWandIcon:
        return "PropContent/PropMagicWand/FakeIcon";
    case FlyingTarget::StartPlayIcon:
        return "StartPlayIcon";
    case FlyingTarget::None:
        break;
    }
    return nullptr;
}

// The unit vector from `from` to `to`, or zero when they meet.
Vector3 Direction(const Vector3& from, const Vector3& to) {
    const Vector3 delta = to - from;
    const float length = delta.magnitude();
    return length <= NearZero ? Vector3::zero() : delta / length;
}

// Both callbacks of a flight are optional; an unset one is skipped.
void Invoke(const RewardFlyData::Action& action) {
    if (action)
        action();
}

} // namespace

// One flight's counters; several flights run at once, each with its own.
struct ReceiveAwardForm::FlyState {
    // Shared, so the request and its callbacks live until the last sequence of the flight lets go
    // of the state.
    std::shared_ptr<RewardFlyData> Data;
    // Fixed when the flight begins: a top bar that moves later does not move the goal of icons
    // already under way.
    Vector3 Target;
    int Finished = 0;
    int Total = 0;
    // Burst flights only: the icons that have not yet finished spreading out.
    int PendingBursts = 0;
    // Burst flights only: makes the midway callback run once for the whole flight.
    bool MidwayDone = false;
    // Burst flights only: the icons in launch order, with an empty handle for one that could not
    // be created.
    std::vector<Ref<engine::Image>> Icons;
};

// Gives an empty handle when there is no pool or the pool has no icon to hand out, so the callers
// test the result.
Ref<engine::Image> ReceiveAwardForm::CreateItem(ShopItemType type, ItemIconType specialType) {
    if (!m_Pool)
        return {};
    const Ref<engine::Image> icon = m_Pool->GetObject(rewardContent);
    if (!icon)
        return icon;
    icon->gameObject()->SetActive(true);
    UIUtils::ReplaceUIImage(icon, ShopManager::Instance()->GetShopItemIconPath(static_cast<int>(type), specialType),
                            false);
    return icon;
}

// An empty image is accepted, which lets FinishIcon also count icons that were never created.
void ReceiveAwardForm::ReleaseRewardItem(const Ref<engine::Image>& image) {
    if (m_Pool && image)
        m_Pool->ReleaseObject(image);
}

// A named element wins over the point in the request, which is used when no element is named or
// when it is not found. The request's point has z 0, the element keeps its own z.
Vector3 ReceiveAwardForm::GetTargetPos(const RewardFlyData& data) const {
    const Vector3 given(data.TargetPos.x, data.TargetPos.y, 0.0f);
    const char* path = TargetPath(data.FlyingTarget);
    if (!path)
        return given;
    const Ref<engine::Transform> element = transform()->Find(path);
    if (!element) {
        VexaDebug::LogW0("ReceiveAwardForm: no fly target at '{0}'; the icons fly to the given point.",
                         std::string(path));
        return given;
    }
    return element->position();
}

Vector3 ReceiveAwardForm::GetCubicBezierPoint(const Vector3& p0, const Vector3& p1, const Vector3& p2,
                                              const Vector3& p3, float t) {
    // The four weights add up to 1, so t = 0 gives p0 and t = 1 gives p3; at t = 0.5 they are
    // 0.125, 0.375, 0.375 and 0.125. p1 and p2 pull the curve without lying on it.
    const float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

Vector3 ReceiveAwardForm::StartPoint(const RewardFlyData& data) {
    const float range = data.RandomRange;
    if (range == 0.0f)
        return Vector3(data.OriginalPos.x, data.OriginalPos.y, 0.0f);
    // The two axes are drawn separately, so the points fill a square, not a circle: a range of 50
    // around (100, 200) gives x from 50 to 150 and y from 150 to 250.
    const float x = engine::Random::Range(data.OriginalPos.x - range, data.OriginalPos.x + range);
    const float y = engine::Random::Range(data.OriginalPos.y - range, data.OriginalPos.y + range);
    return Vector3(x, y, 0.0f);
}

// Icons come from a pool and may still carry the end of their last flight, such as an alpha of 0,
// so colour, place, scale and size are all set again. The zero scale is what the first scale tween
// grows from.
void ReceiveAwardForm::FirstStep(const Ref<engine::Image>& icon, const Vector3& at, const RewardFlyData& data) {
    icon->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    const Ref<engine::Transform> own = icon->transform();
    own->SetPosition(at);
    own->SetLocalScale(Vector3::zero());
    if (const Ref<engine::RectTransform> rect = own.As<engine::RectTransform>())
        rect->SetSizeDelta(data.OriginalSize.value_or(engine::Vector2(100.0f, 100.0f)));
}

// Has to run exactly once for each of the Total icons: one call too few and Callback never comes.
// The icon goes back to the pool before Callback runs.
void ReceiveAwardForm::FinishIcon(const std::shared_ptr<FlyState>& state, const Ref<engine::Image>& icon) {
    ReleaseRewardItem(icon);
    if (++state->Finished == state->Total)
        Invoke(state->Data->Callback);
}

// Common start of the three flights. A null result means there is nothing to play: no request was
// given, or its count was zero or less and the callbacks have already run.
std::shared_ptr<ReceiveAwardForm::FlyState> ReceiveAwardForm::BeginFly(const std::shared_ptr<RewardFlyData>& data) {
    if (!data)
        return nullptr;
    if (data->Count <= 0) {
        // Nothing flies, but the caller refreshes its counters in these.
        Invoke(data->MidwayCalback);
        Invoke(data->Callback);
        return nullptr;
    }
    auto state = std::make_shared<FlyState>();
    state->Data = data;
    state->Total = data->Count;
    state->Target = GetTargetPos(*data);
    // The resolved point replaces the one in the request, because the straight and burst flights
    // read it from there. The caller shares this object, so it sees the change too.
    data->TargetPos = engine::Vector2(state->Target.x, state->Target.y);
    return state;
}

// The three entry points differ only in the routine they start; each skips it when BeginFly
// returns null.
void ReceiveAwardForm::PlayFlyAni(const std::shared_ptr<RewardFlyData>& data) {
    if (std::shared_ptr<FlyState> state = BeginFly(data)) {
        const Ref<ReceiveAwardForm> self(this);
        StartCoroutine([self, state](engine::CancellationToken token) { return self->CurvedFly(state, token); });
    }
}

void ReceiveAwardForm::PlayFlyAniStraight(const std::shared_ptr<RewardFlyData>& data) {
    if (std::shared_ptr<FlyState> state = BeginFly(data)) {
        const Ref<ReceiveAwardForm> self(this);
        StartCoroutine([self, state](engine::CancellationToken token) { return self->StraightFly(state, token); });
    }
}

void ReceiveAwardForm::PlayFlyAniBoom(const std::shared_ptr<RewardFlyData>& data) {
    if (std::shared_ptr<FlyState> state = BeginFly(data)) {
        const Ref<ReceiveAwardForm> self(this);
        StartCoroutine([self, state](engine::CancellationToken token) { return self->BoomFly(state, token); });
    }
}

// The routines only wait; the icons' sequences are built outside them, in plain functions (lambdas made inside a
// coroutine frame are not safe with g++ 12). The routines belong to this form: they stop before it goes. The
// sequences are linked to their icons and refer to the form through a handle.
engine::Task<void> ReceiveAwardForm::CurvedFly(std::shared_ptr<FlyState> state, engine::CancellationToken token) {
    // The interval lies between icons, not after the last: 5 icons wait 4 times. The routine ends
    // while icons are still in the air; the flight itself ends in FinishIcon.
    for (int i = 0; i < state->Total; ++i) {
        StartCurvedIcon(state);
        if (i < state->Total - 1)
            co_await engine::Delay(state->Data->Interval, token);
    }
}

// The state is taken by value, so the coroutine frame owns a share of it across the waits.
engine::Task<void> ReceiveAwardForm::StraightFly(std::shared_ptr<FlyState> state, engine::CancellationToken token) {
    for (int i = 0; i < state->Total; ++i) {
        StartStraightIcon(state);
        if (i < state->Total - 1)
            co_await engine::Delay(state->Data->Interval, token);
    }
}

// Works in two phases: the icons spread out almost together, then, once all of them have settled,
// they leave for the target in one go.
engine::Task<void> ReceiveAwardForm::BoomFly(std::shared_ptr<FlyState> state, engine::CancellationToken token) {
    // Set in full before the first icon starts, because an icon that cannot be created lowers the
    // count at once. Counting up instead could reach zero between two icons.
    state->PendingBursts = state->Total;
    for (int i = 0; i < state->Total; ++i) {
        StartBurstIcon(state);
        if (i < state->Total - 1)
            co_await engine::Delay(0.01f, token);
    }
    const std::function<bool()> burst = BurstDone(state);
    co_await engine::WaitUntil(burst, token);
    LaunchBurstIcons(state);
}

// The returned check holds a share of the state, so the count it polls stays alive as long as the
// wait does.
std::function<bool()> ReceiveAwardForm::BurstDone(const std::shared_ptr<FlyState>& state) {
    return [state] { return state->PendingBursts <= 0; };
}

// Must be the last thing added to a sequence, since its callback hands the icon back to the pool
// and a later step would move an icon that may be in use again.
void ReceiveAwardForm::EndIcon(engine::tween::Sequence& sequence, const std::shared_ptr<FlyState>& state,
                               const Ref<engine::Image>& icon) {
    const Ref<ReceiveAwardForm> self(this);
    sequence.AppendCallback([self, state, icon] {
        // The form may be gone by the time the sequence gets here.
        if (self)
            self->FinishIcon(state, icon);
    });
    sequence.SetLink(Ref<engine::Object>(icon));
}

// When this returns an empty handle the icon has already been counted as finished, so the callers
// just return and must not call FinishIcon again.
Ref<engine::Image> ReceiveAwardForm::LaunchIcon(const std::shared_ptr<FlyState>& state, ItemIconType specialType) {
    const RewardFlyData& data = *state->Data;
    const Ref<engine::Image> icon = CreateItem(data.Type, specialType);
    if (!icon) {
        // Without an icon it arrives at once, so that the flight still ends.
        Invoke(data.MidwayCalback);
        FinishIcon(state, icon);
        return icon;
    }
    FirstStep(icon, StartPoint(data), data);
    return icon;
}

void ReceiveAwardForm::AppendArrival(engine::tween::Sequence& sequence, const std::shared_ptr<FlyState>& state,
                                     const Ref<engine::Image>& icon) {
    // Runs for each icon as it lands, before its fade of 0.3: a curved or straight flight of 5
    // calls the midway callback 5 times and Callback once.
    sequence.AppendCallback([state] { Invoke(state->Data->MidwayCalback); });
    sequence.Append(engine::tween::Fade(Ref<engine::Graphic>(icon), 0.0f, 0.3f));
    EndIcon(sequence, state, icon);
}

void ReceiveAwardForm::StartCurvedIcon(const std::shared_ptr<FlyState>& state) {
    namespace tween = engine::tween;
    const Ref<engine::Image> icon = LaunchIcon(state, ItemIconType::None);
    if (!icon)
        return;
    const RewardFlyData& data = *state->Data;
    const Vector3 origin(data.OriginalPos.x, data.OriginalPos.y, 0.0f);
    const Vector3 target(state->Target.x, state->Target.y, 0.0f);
    // With the origin at (0, 0) and the target at (400, 0), d is 400, dir is (1, 0) and perp is
    // (0, 1), so the path runs through (100, 30) and (300, 10) to (400, 0). These points come from
    // the request's origin, not from the scattered start, so all icons of a flight share them.
    const float d = (target - origin).magnitude();
    const Vector3 dir = Direction(origin, target);
    const Vector3 perp(-dir.y, dir.x, 0.0f);
    // The path tween starts from where the icon is, its start point.
    std::vector<Vector3> path = {origin + dir * (0.25f * d) + perp * (0.075f * d),
                                 origin + dir * (0.75f * d) + perp * (0.025f * d), target};
    const Ref<engine::Transform> own = icon->transform();
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::Scale(own, 1.0f, 0.1f)->SetEase(Ease::OutBack));
    sequence->Append(tween::MovePath(own, std::move(path), data.Duration)->SetEase(Ease::InOutSine));
    AppendArrival(*sequence, state, icon);
}

void ReceiveAwardForm::StartStraightIcon(const std::shared_ptr<FlyState>& state) {
    namespace tween = engine::tween;
    const RewardFlyData& data = *state->Data;
    // Of the three flights only this one passes on the request's special icon; the others use
    // None.
    const Ref<engine::Image> icon = LaunchIcon(state, data.SpecialIcon);
    if (!icon)
        return;
    const Ref<engine::Transform> own = icon->transform();
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::Scale(own, 1.0f, 0.5f)->SetEase(Ease::OutBack));
    // TargetPos holds the resolved point here, as BeginFly has written it back.
    sequence->Append(
        tween::Move(own, Vector3(data.TargetPos.x, data.TargetPos.y, 0.0f), data.Duration)->SetEase(Ease::Linear));
    AppendArrival(*sequence, state, icon);
}

void ReceiveAwardForm::StartBurstIcon(const std::shared_ptr<FlyState>& state) {
    namespace tween = engine::tween;
    const RewardFlyData& data = *state->Data;
    const Ref<engine::Image> icon = CreateItem(data.Type, ItemIconType::None);
    // An empty icon is stored too: LaunchBurstIcons counts the entries of this list, and a missing
    // one would leave Finished short of Total.
    state->Icons.push_back(icon);
    const Vector3 burst = StartPoint(data);
    if (!icon) {
        // Counts a missing icon as settled, otherwise the wait in BoomFly would never end.
        --state->PendingBursts;
        return;
    }
    // Here the icon starts exactly at the origin and the random point is where it spreads to; in
    // the other flights the random point is the start.
    FirstStep(icon, Vector3(data.OriginalPos.x, data.OriginalPos.y, 0.0f), data);
    const Ref<engine::Transform> own = icon->transform();
    auto sequence = tween::Sequence::Create();
    sequence->Append(tween::Move(own, burst, 0.2f)->SetEase(Ease::OutBack));
    // Joined, so it grows while it moves. The move is the longer of the two, and the callback
    // after them comes at 0.2.
    sequence->Join(tween::Scale(own, 1.0f, 0.15f)->SetEase(Ease::OutBack));
    sequence->AppendCallback([state] { --state->PendingBursts; });
    sequence->SetLink(Ref<engine::Object>(icon));
}

void ReceiveAwardForm::LaunchBurstIcons(const std::shared_ptr<FlyState>& state) {
    namespace tween = engine::tween;
    const RewardFlyData& data = *state->Data;
    state->MidwayDone = false;
    // Every icon's sequence calls this, but only the first arrival reaches the midway callback,
    // unlike in the other two flights.
    const auto midwayOnce = [state] {
        if (!state->MidwayDone)
            Invoke(state->Data->MidwayCalback);
        state->MidwayDone = true;
    };
    for (const Ref<engine::Image>& icon : state->Icons) {
        if (!icon) {
            midwayOnce();
            FinishIcon(state, icon);
            continue;
        }
        const Ref<engine::Transform> own = icon->transform();
        const Vector3 p0 = own->position();
        // Takes the z of the icon, so the curve stays in the plane the icon is in.
        const Vector3 target(data.TargetPos.x, data.TargetPos.y, p0.z);
        const float h = (target - p0).magnitude();
        const Vector3 dir = Direction(p0, target);
        const Vector3 perp(-dir.y, dir.x, 0.0f);
        const float side = engine::Random::Value() > 0.5f ? 1.0f : -1.0f;
        // Sideways bend of 0.2 to 0.6 of the distance, to a random side. With h = 400, side 1 and
        // a draw of 0.4, b is 160: p1 lies 100 ahead and 120 aside, p2 300 ahead and 40 aside.
        const float b = side * h * engine::Random::Range(0.2f, 0.6f);
        // Least distance ahead for the control points, which matters on short ways. With h = 12 it
        // is 5: p1 would be only 3 ahead and moves to 5, while p2 at 9 stays.
        const float floor = std::max(0.05f * h, 5.0f);
        Vector3 p1 = p0 + dir * (0.25f * h) + perp * (0.75f * b);
        if (Vector3::Dot(p1 - p0, dir) < floor)
            p1 = p0 + dir * floor + perp * (0.75f * b);
        Vector3 p2 = p0 + dir * (0.75f * h) + perp * (0.25f * b);
        if (Vector3::Dot(p2 - p0, dir) < floor)
            p2 = p0 + dir * (2.0f * floor) + perp * (0.25f * b);
        const auto curve = tween::Tweener::Create(data.Duration, {}, [own, p0, p1, p2, target](float t) {
            // The icon may be destroyed during the flight, so the handle is tested at each step.
            if (own)
                own->SetPosition(GetCubicBezierPoint(p0, p1, p2, target, t));
        });
        auto sequence = tween::Sequence::Create();
        sequence->Append(curve->SetEase(Ease::InOutSine));
        // Order of the end: the midway callback on arrival, then shrinking and fading together for
        // 0.2, then the return to the pool.
        sequence->AppendCallback(midwayOnce);
        sequence->Append(tween::Scale(own, 0.0f, 0.2f)->SetEase(Ease::InBack));
        sequence->Join(tween::Fade(Ref<engine::Graphic>(icon), 0.0f, 0.2f));
        EndIcon(*sequence, state, icon);
    }
    // The running sequences still hold the state; clearing the list keeps it from holding on to
    // icons that go back to the pool.
    state->Icons.clear();
}
