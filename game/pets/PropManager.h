#pragma once

#include "framework/core/VexaInstance.h"

// The stock of the four pet boosters; kept for the run until the pet record takes it.
class PropManager : public VexaInstance<PropManager> {
public:
    void AddBeeAmount(int num) { BeeAmount += num; }
    void AddFlowerAmount(int num) { FlowerAmount += num; }
    void AddButterflyAmount(int num) { ButterflyAmount += num; }
    void AddMagicWandAmount(int num) { MagicWandAmount += num; }

    int BeeAmount = 0;
    int FlowerAmount = 0;
    int ButterflyAmount = 0;
    int MagicWandAmount = 0;

private:
    friend class VexaInstance<PropManager>;
    PropManager() = default;
};
