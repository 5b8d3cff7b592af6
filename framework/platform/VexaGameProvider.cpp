/*
 * Answers game questions by calling functions held in one process-wide state, and falls back to a
 * fixed value when an entry is empty. Each accessor goes through Registered(), which also makes
 * sure the state is cleared at the next reset.
 */
#include "framework/platform/VexaGameProvider.h"

#include "engine/base/ProcessState.h"

namespace {

// The test comes first because calling an empty std::function throws std::bad_function_call.
template <typename T> T Ask(const std::function<T()>& entry, T fallback) {
    return entry ? entry() : fallback;
}

template <typename... Args> void Tell(const std::function<void(Args...)>& entry, Args... args) {
    if (entry)
        entry(args...);
}

struct State {
    VexaGameProvider::Entries Entries;
    bool ResetRegistered = false;
};

State& TheState() {
    static State& state = engine::NeverDestroyed<State>();
    return state;
}

} // namespace

VexaGameProvider::Entries& VexaGameProvider::Registered() {
    State& state = TheState();
    // The registry forgets its resets once it has run them, so the entries register again after each reset.
    if (!state.ResetRegistered) {
        state.ResetRegistered = true;
        engine::RegisterReset(&VexaGameProvider::Reset);
    }
    return state.Entries;
}

void VexaGameProvider::Reset() {
    // Clears ResetRegistered along with the entries, so the next Registered() call signs up again.
    // Going through Registered() here would register a reset in the middle of one.
    TheState() = {};
}

int VexaGameProvider::Level() {
    return Ask(Registered().Level, 1);
}
std::int64_t VexaGameProvider::Gold() {
    // The type is spelled out because the literal 0 is an int and would clash with std::int64_t in
    // deduction.
    return Ask<std::int64_t>(Registered().Gold, 0);
}
int VexaGameProvider::CurMergeNum() {
    return Ask(Registered().CurMergeNum, 0);
}
int VexaGameProvider::MergeCount() {
    return Ask(Registered().MergeCount, 0);
}
int VexaGameProvider::PetCoin() {
    return Ask(Registered().PetCoin, 0);
}
int VexaGameProvider::PetCount() {
    return Ask(Registered().PetCount, 0);
}
void VexaGameProvider::MarkNoAdsOwned() {
    Tell(Registered().MarkNoAdsOwned);
}
void VexaGameProvider::GrantNoAds() {
    Tell(Registered().GrantNoAds);
}
void VexaGameProvider::AddOwnedProduct(int payId) {
    Tell(Registered().AddOwnedProduct, payId);
}
void VexaGameProvider::SyncRemoteConfig() {
    Tell(Registered().SyncRemoteConfig);
}
