// The pictures, colours and localisation keys the pet screens look up by quality, pet and side product.
#include "game/pets/PetManager.h"

#include "game/state/ShopItemType.h"

#include <array>

namespace {

constexpr const char* PetSprites = "Pet/Sprites/";

// Picture names by PetBgType, then quality 1 to 4.
constexpr std::array<std::array<const char*, 4>, 4> QualityBackgrounds{{
    {"ui_Pet_card_green", "ui_Pet_card_blue", "ui_Pet_card_pink", "ui_Pet_card_purple"},
    {"ui_Pet_box_39", "ui_Pet_box_40", "ui_Pet_box_41", "ui_Pet_box_42"},
    {"ui_Pet_box_27", "ui_Pet_box_26", "ui_Pet_box_28", "ui_Pet_box_29"},
    {"ui_Pet_box_59", "ui_Pet_box_62", "ui_Pet_box_60", "ui_Pet_box_61"},
}};

// NameKey is a bare key, while Icon and Bubble are complete paths. The background table differs:
// it holds picture names only, and GetTargetQualityBg puts PetSprites in front of them.
struct QualityLook {
    const char* NameKey;
    const char* Icon;
    const char* Bubble;
};
// Quality 1 to 4; any other quality takes quality 1's pictures and no name.
constexpr std::array<QualityLook, 4> QualityLooks{{
    {"Common", "Pet/Sprites/ui_Pet_box_48", "Pet/Sprites/ui_Pet_box_67"},
    {"Uncommon", "Pet/Sprites/ui_Pet_box_49", "Pet/Sprites/ui_Pet_box_70"},
    {"Rare", "Pet/Sprites/ui_Pet_box_50", "Pet/Sprites/ui_Pet_box_68"},
    {"Epic", "Pet/Sprites/ui_Pet_box_51", "Pet/Sprites/ui_Pet_box_69"},
}};

// Shifts the 1-based quality to a 0-based row, so quality 3 reads row 2, "Rare". Null for any
// other quality, including the 0 that GetPetQuality gives for a pet without a row; each caller
// picks its own fallback.
const QualityLook* LookOf(int quality) {
    return quality >= 1 && quality <= static_cast<int>(QualityLooks.size()) ? &QualityLooks[quality - 1] : nullptr;
}

// Colours and SingleColor are two pictures of the same item; GetTargetViceIcon chooses between
// them.
struct SideProductLook {
    ShopItemType Item;
    const char* Colours;
    const char* SingleColor;
    engine::Color Tint;
    const char* Key;
};
// Rows are found by Item, so their order is free. The array size must match the number of rows: a
// size too large compiles, but leaves rows with null pictures and keys that the getters would turn
// into std::string.
constexpr std::array<SideProductLook, 7> SideProductLooks{{
    {ShopItemType::MergeHint, "Pet/Sprites/ui_Pet_icon_15", "Pet/Sprites/ui_Pet_icon_36", {0.29f, 0.46f, 0.98f}, ""},
    {ShopItemType::WordHint, "Pet/Sprites/ui_Pet_icon_12", "Pet/Sprites/ui_Pet_icon_33", {0.475f, 0.314f, 0.937f}, ""},
    {ShopItemType::PropBee, "Pet/Sprites/ui_Pet_icon_10", "Pet/Sprites/ui_Pet_icon_31", {1.0f, 0.643f, 0.133f}, "Bees"},
    {ShopItemType::PropFlower,
     "Pet/Sprites/ui_Pet_icon_14",
     "Pet/Sprites/ui_Pet_icon_35",
     {0.992f, 0.416f, 0.741f},
     "Flower"},
    {ShopItemType::PropButterfly,
     "Pet/Sprites/ui_Pet_icon_11",
     "Pet/Sprites/ui_Pet_icon_32",
     {0.8f, 0.451f, 0.98f},
     "Butterfly"},
    {ShopItemType::PropMagicWand,
     "Pet/Sprites/ui_Pet_icon_9",
     "Pet/Sprites/ui_Pet_icon_30",
     {0.333f, 0.78f, 0.91f},
     "MagicWand"},
    {ShopItemType::PropStar,
     "Pet/Sprites/ui_Pet_icon_38",
     "Pet/Sprites/ui_Pet_icon_39",
     {0.933f, 0.376f, 0.318f},
     "Star"},
}};

// Items arrive as plain ints, so the enum is cast for the comparison. Null means the item is no
// side product, and callers must test for it before reading a look.
const SideProductLook* SideProductOf(int item) {
    for (const auto& look : SideProductLooks) {
        if (static_cast<int>(look.Item) == item)
            return &look;
    }
    return nullptr;
}

} // namespace

// The numeric value of type picks the table row, so the order of PetBgType and of the rows must
// stay in step. Type value 1 with quality 3 gives "Pet/Sprites/ui_Pet_box_41". Out-of-range input
// gives an empty path, not quality 1's picture as the icon and bubble getters do.
std::string PetManager::GetTargetQualityBg(int quality, PetBgType type) {
    const int kind = static_cast<int>(type);
    if (kind < 0 || kind >= static_cast<int>(QualityBackgrounds.size()) || quality < 1 || quality > 4)
        return {};
    return std::string(PetSprites) + QualityBackgrounds[kind][quality - 1];
}

// A pet without a row has quality 0, which ends in the empty path.
std::string PetManager::GetTargetPetQualityBg(int petId, PetBgType type) const {
    return GetTargetQualityBg(GetPetQuality(petId), type);
}

std::string PetManager::GetQualityNameString(int quality) {
    const auto* look = LookOf(quality);
    return look ? look->NameKey : "";
}

std::string PetManager::GetQualityIconString(int quality) {
    const auto* look = LookOf(quality);
    return (look ? look : &QualityLooks[0])->Icon;
}

std::string PetManager::GetTargetQualityBubblePath(int quality) {
    const auto* look = LookOf(quality);
    return (look ? look : &QualityLooks[0])->Bubble;
}

// The skin type is ignored here and in the two getters below. The id is not checked against the
// pet table, so a path comes back even for an id that has no pet.
std::string PetManager::GetTargetPetIcon(int petId, int) {
    return "Animals/DefaultSprites/ui_animal_" + std::to_string(petId);
}

std::string PetManager::GetTargetPetAsleepIcon(int petId, int) {
    return "Animals/DefaultAsleep/ui_animal_slp_" + std::to_string(petId);
}

std::string PetManager::GetTargetPetCardIcon(int petId, int) {
    return "Animals/DefaultCardSprites/ui_Pet_animal_" + std::to_string(petId) + "_1";
}

// An id outside the table is logged by GetPetParamInfo and gives the path ending in 0.
std::string PetManager::GetPetBackground(int petId) const {
    const auto* row = GetPetParamInfo(petId);
    return "Animals/Background/" + std::to_string(row ? row->BackgroundId() : 0);
}

std::string PetManager::GetTargetViceIcon(int item, PropVisualType visualType) {
    const auto* look = SideProductOf(item);
    if (!look)
        return {};
    // Every visual type other than Colours gets the single-colour picture.
    return visualType == PropVisualType::Colours ? look->Colours : look->SingleColor;
}

engine::Color PetManager::GetTargetPropColor(int item) {
    const auto* look = SideProductOf(item);
    return look ? look->Tint : engine::Color::black();
}

std::string PetManager::GetPropString(int item) {
    const auto* look = SideProductOf(item);
    return look ? look->Key : "";
}

// isStart picks one picture of a pair: Eat gives icon 27 when true and 19 when false. Play has no
// case of its own and shares the default pair with any state not listed.
std::string PetManager::GetTargetProducingIcon(PetAniState aniState, bool isStart) {
    switch (aniState) {
    case PetAniState::Eat:
        return isStart ? "Pet/Sprites/ui_Pet_icon_27" : "Pet/Sprites/ui_Pet_icon_19";
    case PetAniState::Drink:
        return isStart ? "Pet/Sprites/ui_Pet_icon_25" : "Pet/Sprites/ui_Pet_icon_20";
    case PetAniState::Asleep:
        return isStart ? "Pet/Sprites/ui_Pet_icon_26" : "Pet/Sprites/ui_Pet_icon_21";
    default:
        return isStart ? "Pet/Sprites/ui_Pet_icon_24" : "Pet/Sprites/ui_Pet_icon_18";
    }
}
