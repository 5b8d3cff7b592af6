/*
 * Converts activity values to their names and back through one constant table, so both directions
 * share the same spelling. The table is built at compile time and is not modified at run time.
 */
#include "framework/platform/ActivityName.h"

#include "engine/base/EnumNames.h"

namespace {

// A new enum member needs a row here too, otherwise ToString gives its number instead of a name.
// Changing a string changes the name that is sent with analytics events, even if the enumerator
// stays the same.
constexpr auto kNames = engine::MakeEnumNames<ActivityName>({
    {ActivityName::other, "other"},
    {ActivityName::guide, "guide"},
    {ActivityName::level_reward, "level_reward"},
    {ActivityName::dailyGift, "dailyGift"},
    {ActivityName::bankPop, "bankPop"},
    {ActivityName::dailyReward, "dailyReward"},
    {ActivityName::superHint, "superHint"},
    {ActivityName::collection, "collection"},
    {ActivityName::decoration, "decoration"},
    {ActivityName::handbook, "handbook"},
    {ActivityName::endless, "endless"},
    {ActivityName::seedOffer, "seedOffer"},
    {ActivityName::sprintStart, "sprintStart"},
    {ActivityName::sprintEnd, "sprintEnd"},
    {ActivityName::changeInfo, "changeInfo"},
    {ActivityName::feedback, "feedback"},
    {ActivityName::petGuide, "petGuide"},
    {ActivityName::petGacha, "petGacha"},
    {ActivityName::petProduce, "petProduce"},
    {ActivityName::petCollection, "petCollection"},
    {ActivityName::petUpgrade, "petUpgrade"},
    {ActivityName::petSwap, "petSwap"},
    {ActivityName::levelComplete, "levelComplete"},
    {ActivityName::freeGems, "freeGems"},
    {ActivityName::levelProgress, "levelProgress"},
    {ActivityName::passReward, "passReward"},
    {ActivityName::shopGift, "shopGift"},
    {ActivityName::sevenTask, "sevenTask"},
    {ActivityName::languageSwitch, "languageSwitch"},
    {ActivityName::coveTreasure, "coveTreasure"},
});

} // namespace

// Value 7, which has no row, gives "7".
std::string ToString(ActivityName name) {
    return kNames.NameOrNumber(name);
}

// Matching is by exact spelling, and the names mix styles: "level_reward" has an underscore while
// "dailyGift" does not.
std::optional<ActivityName> TryParseActivityName(std::string_view text) {
    return kNames.Parse(text);
}
