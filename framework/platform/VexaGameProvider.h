#pragma once

#include <cstdint>
#include <functional>

// What the platform component and the analytics service read and change of the game. The game's managers
// register their own entries when the game starts (the framework never includes the game); an entry nobody
// registered answers with the value named beside it, or does nothing. Process-wide; main thread only.
class VexaGameProvider {
public:
    struct Entries {
        std::function<int()> Level;                     // the player's level; 1
        std::function<std::int64_t()> Gold;             // the player's gold; 0
        std::function<int()> CurMergeNum;               // merges done in the level in play; 0
        std::function<int()> MergeCount;                // merges the level in play needs; 0
        std::function<int()> PetCoin;                   // the pet-coin balance; 0
        std::function<int()> PetCount;                  // pets owned; 0
        std::function<void()> MarkNoAdsOwned;           // the store reports a remove-ads product as owned
        std::function<void()> GrantNoAds;               // a restored remove-ads purchase: the player is ad-free
        std::function<void(int payId)> AddOwnedProduct; // the store reports the product as owned
        std::function<void()> SyncRemoteConfig;         // re-read the game's remote parameters after a push
    };

    // The registered entries; a manager sets the ones it owns.
    static Entries& Registered();
    // Forgets every entry; registered with engine::RegisterReset, so a test world's reset includes it.
    static void Reset();

    static int Level();
    static std::int64_t Gold();
    static int CurMergeNum();
    static int MergeCount();
    static int PetCoin();
    static int PetCount();
    static void MarkNoAdsOwned();
    static void GrantNoAds();
    static void AddOwnedProduct(int payId);
    static void SyncRemoteConfig();
};
