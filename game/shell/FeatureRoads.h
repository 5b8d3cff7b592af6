#pragma once

// Wires the roads through which the feature rooms reach rooms beside and above them: the shop's reward grant, gift
// packs and purchases (ShopRoad), the pets' rewarded ads, the pets' unlock and the merge count of a level
// (PlayerStateHooks).
void RegisterFeatureRoads();
