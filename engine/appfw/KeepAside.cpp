/*
 * Probes the sibling keys in order until one is free or already holds this text.
 */
#include "engine/appfw/KeepAside.h"

namespace engine::appfw {

std::string KeepUnreadableTextAside(const TextStoreAccess& store, const std::string& key, const std::string& text) {
    const std::string base = key + ".corrupt";
    std::string aside = base;
    // With ".corrupt" and ".corrupt1" taken by other texts, n reaches 2 and the text goes to
    // ".corrupt2".
    for (int n = 1; store.HasKey(aside) && store.GetText(aside) != text; ++n)
        aside = base + std::to_string(n);
    if (!store.HasKey(aside))
        store.SetText(aside, text);
    return aside;
}

} // namespace engine::appfw
