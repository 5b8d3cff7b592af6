#pragma once

#include "framework/core/VexaInstance.h"

#include <cstdint>

// What the home screens read of the offers whose managers keep no rules yet (endless treasure, garden gift,
// piggy bank, sign-in): each stays locked until its rules set these. The screens ask only through the
// functions, so the managers can take them over one by one.
class HomeOffers : public VexaInstance<HomeOffers> {
public:
    struct EndlessTreasure {
        bool Unlocked = false;
        bool FirstOpen = true;
        bool OpenedThisPeriod = false;
        // Once per run of the app: a free pack or a period over forces the popup again.
        bool JustOpenAppNoPop = false;
        bool TimeOut = false;
        bool RewardIsFree = false;
        std::int64_t DurationSeconds = 0;
    };
    struct GardenGift {
        bool Unlocked = false;
        bool InDisplayPeriod = false;
        bool FirstOpen = true;
        // The first forced opening has not happened yet; it stays due while another popup wins the slot.
        bool FirstForceDue = true;
        bool TimeOut = false;
        bool CollectedBuy = false;
        bool CollectedFree = false;
        std::int64_t DurationSeconds = 0;
        // Times the display ended and the sleep started.
        int SleepsStarted = 0;
        // The popup has been forced in the current display period.
        bool OpenedThisPeriod = false;
    };
    struct PiggyBank {
        // The popup is due once at the first unlock, and once when the bank is full.
        bool FirstUnlockPop = false;
        bool FullPop = false;
        int NowStorageCount = 0;
        int MaxNum = 0;
    };
    // The pet offers' buttons show while each is unlocked and in its display period.
    struct PetGift {
        bool Shown = false;
        std::int64_t DurationSeconds = 0;
    };

    EndlessTreasure Treasure;
    GardenGift Gift;
    bool PiggyBankActive = false;
    PiggyBank Piggy;
    bool SignRedPoint = false;
    PetGift FirstPetGift;
    PetGift BonusPoolPetGift;

    bool TreasureCanForce() const {
        return Treasure.Unlocked && (!Treasure.OpenedThisPeriod || Treasure.JustOpenAppNoPop);
    }
    bool TreasureRedDot() const { return !Treasure.TimeOut && Treasure.RewardIsFree; }
    bool GiftShown() const { return Gift.Unlocked && Gift.InDisplayPeriod; }
    // Each forcing of the gift is tested inside its display period, also the second one.
    bool GiftCanForceAgain() const { return GiftShown() && !Gift.OpenedThisPeriod; }
    bool GiftRedDot() const { return !Gift.TimeOut && Gift.CollectedBuy && !Gift.CollectedFree; }
    void EndGiftDisplayAndStartSleep() {
        Gift.InDisplayPeriod = false;
        Gift.OpenedThisPeriod = false;
        ++Gift.SleepsStarted;
    }

private:
    friend class VexaInstance<HomeOffers>;
    HomeOffers() = default;
};
