#pragma once

// Wires the roads through which the feature rooms reach rooms beside and above them: the shop's reward grant and
// gift packs (ShopRoad) and the merge count of a level (PlayerStateHooks::LevelMergeCount).
void RegisterFeatureRoads();
