/*
 * Gives senders and listeners of the event bus one shared spelling for channels and event types. A
 * message is identified by two parts, an integer channel id and a text key, and the keys are
 * grouped below by the channel they belong to. Everything is a compile-time constant, so no
 * instance of the struct is needed and there is no start-up order to respect. The compiler does
 * not tie a key to its channel: a key used with the wrong id still compiles, so the group comments
 * are the rule to follow.
 */
#pragma once

// The game's constant tables. A namespace, so that later modules add their own tables beside this one.
namespace Constant {

// Channel ids of the event bus and the event-type keys sent on them. Each key's value is its own name
// except RefreshGM and RefreshRacingDuelBtn.
struct Notification {
    // The ids must stay distinct, or two channels would become one. 7000 to 7006 run without a
    // gap, so 7007 is the next free number in that run; the later ids start at round thousands
    // from 10000.
    static constexpr int EventId_Setting = 7000;
    static constexpr int EventId_Result = 7001;
    static constexpr int EventId_DailyTask = 7002;
    static constexpr int EventId_Garden = 7003;
    // This channel has no group of keys below; the two keys that mention racing stand under
    // EventId_Setting and EventId_Result.
    static constexpr int EventId_RacingDuel = 7004;
    static constexpr int EventId_Pet = 7005;
    static constexpr int EventId_Endless = 7006;
    // The id and the key RefreshGold are different things: this integer picks the channel, and the
    // text picks one of several event types on it.
    static constexpr int EventId_RefreshGold = 10000;
    static constexpr int EventId_ShowGoldEffect = 10001;
    static constexpr int EventId_ReceiveAward = 10002;
    static constexpr int EventId_RefreshProp = 11000;
    static constexpr int EventId_RefreshRedPoint = 12000;
    static constexpr int EventId_RefreshPiggyBank = 13000;

    // Keys of EventId_Setting.
    static constexpr const char* SelectLanguage = "SelectLanguage";
    // The keys are C strings, so == between two of them compares addresses. Compare the text
    // instead, with std::string_view or strcmp, because equal literals need not share an address.
    static constexpr const char* ConfirmLanguage = "ConfirmLanguage";
    static constexpr const char* FlyDiggingItem = "FlyDiggingItem";
    static constexpr const char* ShowTargetDiggingItem = "ShowTargetDiggingItem";
    static constexpr const char* HideOtherDigReward = "HideOtherDigReward";
    static constexpr const char* PlayAddShovelAnim = "PlayAddShovelAnim";
    static constexpr const char* CollectTargetProgressTask = "CollectTargetProgressTask";
    static constexpr const char* PassDistributeReward = "PassDistributeReward";
    static constexpr const char* BackHome = "BackHome";
    static constexpr const char* CheckShowPetMainGuide = "CheckShowPetMainGuide";
    static constexpr const char* OnPassBuySuccess = "OnPassBuySuccess";
    static constexpr const char* PlayStartBtnAni = "PlayStartBtnAni";
    static constexpr const char* RefreshAvatar = "RefreshAvatar";
    static constexpr const char* RefreshBackground = "RefreshBackground";
    static constexpr const char* RefreshBonusPoolPetGiftBtn = "RefreshBonusPoolPetGiftBtn";
    static constexpr const char* RefreshDailyAdReward = "RefreshDailyAdReward";
    static constexpr const char* RefreshDailyTaskBtn = "RefreshDailyTaskBtn";
    static constexpr const char* RefreshDigItemSlider = "RefreshDigItemSlider";
    static constexpr const char* RefreshDigPage = "RefreshDigPage";
    // The text of RefreshDigPage is the beginning of this one, so a comparison has to cover the
    // whole key; a prefix test would take one for the other.
    static constexpr const char* RefreshDigPageFinal = "RefreshDigPageFinal";
    static constexpr const char* RefreshDigging = "RefreshDigging";
    static constexpr const char* RefreshFirstPetGiftBtn = "RefreshFirstPetGiftBtn";
    static constexpr const char* RefreshGardenBtn = "RefreshGardenBtn";
    static constexpr const char* RefreshGardenGift = "RefreshGardenGift";
    static constexpr const char* RefreshGoldReward = "RefreshGoldReward";
    // Code that spells out the text has to use RefreshHomeGM; the constant's own name would match
    // nothing in this table.
    static constexpr const char* RefreshGM = "RefreshHomeGM";
    static constexpr const char* RefreshLanguage = "RefreshLanguage";
    static constexpr const char* RefreshMultiGold = "RefreshMultiGold";
    static constexpr const char* RefreshNoAds = "RefreshNoAds";
    static constexpr const char* RefreshPack = "RefreshPack";
    static constexpr const char* RefreshPass = "RefreshPass";
    static constexpr const char* RefreshPetCoinReward = "RefreshPetCoinReward";
    static constexpr const char* RefreshPropReward = "RefreshPropReward";
    // The value drops the Btn ending, unlike RefreshDailyTaskBtn and RefreshGardenBtn, whose
    // values keep it. Use the constant, not a text built from its name.
    static constexpr const char* RefreshRacingDuelBtn = "RefreshRacingDuel";
    static constexpr const char* RefreshSevenDayTask = "RefreshSevenDayTask";
    static constexpr const char* RefreshShovelCount = "RefreshShovelCount";
    static constexpr const char* RefreshWordCap = "RefreshWordCap";
    static constexpr const char* SetHaveForcePopup = "SetHaveForcePopup";
    // The b of btn is lower case here, and text comparison is case-sensitive, so
    // RefreshShopPetAdBtn would be a different key.
    static constexpr const char* RefreshShopPetAdbtn = "RefreshShopPetAdbtn";
    static constexpr const char* RefreshDigRewardSlider = "RefreshDigRewardSlider";

    // Keys of EventId_Result.
    static constexpr const char* SetPause = "SetPause";
    static constexpr const char* SetPiggyBankPause = "SetPiggyBankPause";
    static constexpr const char* ShowSevenDaysTaskBubble = "ShowSevenDaysTaskBubble";
    // Sent on the result channel, although EventId_RacingDuel exists.
    static constexpr const char* ShowRacingScore = "ShowRacingScore";
    static constexpr const char* RefreshWisdomAni = "RefreshWisdomAni";
    static constexpr const char* RefreshWisdom = "RefreshWisdom";

    // Keys of EventId_DailyTask.
    static constexpr const char* RefreshDailyTaskDoubleState = "RefreshDailyTaskDoubleState";

    // Keys of EventId_Garden.
    static constexpr const char* CloseGarden = "CloseGarden";
    static constexpr const char* CloseGardenScene = "CloseGardenScene";
    static constexpr const char* RefreshFlowerIllustrations = "RefreshFlowerIllustrations";
    static constexpr const char* RefreshGarden = "RefreshGarden";
    // The red-dot keys are spread over channels: this one is on the garden channel,
    // RefreshPetRedPoint on the pet channel and RefreshPetCoinRedPoint on the award channel, none
    // of them on EventId_RefreshRedPoint.
    static constexpr const char* RefreshGardenRedDot = "RefreshGardenRedDot";
    static constexpr const char* RefreshGardenScene = "RefreshGardenScene";
    static constexpr const char* RefreshGardenSeedProgress = "RefreshGardenSeedProgress";
    static constexpr const char* ShowNewSceneGuide = "ShowNewSceneGuide";

    // Keys of EventId_Pet.
    static constexpr const char* RefreshPetState = "RefreshPetState";
    static constexpr const char* SetGuidePage = "SetGuidePage";
    static constexpr const char* PlayAddPetAni = "PlayAddPetAni";
    static constexpr const char* PlayPetProductCollectAni = "PlayPetProductCollectAni";
    static constexpr const char* RefreshEggPool = "RefreshEggPool";
    static constexpr const char* RefreshPet = "RefreshPet";
    static constexpr const char* RefreshPetName = "RefreshPetName";
    static constexpr const char* RefreshPetProductNormalIcon = "RefreshPetProductNormalIcon";
    static constexpr const char* RefreshPetRedPoint = "RefreshPetRedPoint";
    // Name and value share this spelling, with a t before Illustrations; changing only one side
    // would part the constant from any code that uses the text.
    static constexpr const char* RefreshtIllustrations = "RefreshtIllustrations";

    // Keys of EventId_Endless.
    static constexpr const char* PlayEndlessAni = "PlayEndlessAni";

    // Keys of EventId_RefreshGold.
    static constexpr const char* RefreshGold = "RefreshGold";
    // Gold, garden gold and pet coins share this channel, so a listener has to look at the key to
    // know which of them is meant.
    static constexpr const char* RefreshGardenGold = "RefreshGardenGold";
    static constexpr const char* RecoverToLastEdge = "RecoverToLastEdge";
    static constexpr const char* SetGoldEdge = "SetGoldEdge";
    static constexpr const char* SetTopBarState = "SetTopBarState";
    static constexpr const char* RefreshPetCoin = "RefreshPetCoin";

    // Keys of EventId_ShowGoldEffect.
    static constexpr const char* RefreshGoldAni = "RefreshGoldAni";
    // The Ani keys mirror RefreshGold, RefreshGardenGold and RefreshPetCoin but go out on a
    // channel of their own, so listening to EventId_RefreshGold does not bring them.
    static constexpr const char* RefreshGardenGoldAni = "RefreshGardenGoldAni";
    static constexpr const char* RefreshPetCoinAni = "RefreshPetCoinAni";
    static constexpr const char* SignGetCoin = "SignGetCoin";

    // Keys of EventId_ReceiveAward.
    static constexpr const char* PlayFlyAniBoom = "PlayFlyAniBoom";
    static constexpr const char* PlayFlyAniStraight = "PlayFlyAniStraight";
    static constexpr const char* ShowProp = "ShowProp";
    static constexpr const char* HideProp = "HideProp";
    static constexpr const char* RefreshPropNum = "RefreshPropNum";
    static constexpr const char* RefreshPetCoinRedPoint = "RefreshPetCoinRedPoint";
    // A key in its own right, not a group name: PlayFlyAniBoom and PlayFlyAniStraight begin with
    // the same text and are separate events.
    static constexpr const char* PlayFlyAni = "PlayFlyAni";

    // Keys of EventId_RefreshProp.
    static constexpr const char* RefreshWord = "RefreshWord";
    // RefreshPropNum and RefreshPropReward are not on this channel despite their names; they
    // belong to EventId_ReceiveAward and EventId_Setting.
    static constexpr const char* RefreshGroup = "RefreshGroup";

    // Keys of EventId_RefreshRedPoint.
    static constexpr const char* SignFunction = "SignFunction";
    static constexpr const char* EndlessTreasure = "EndlessTreasure";
    // Differs from RefreshGardenGift, which is a key of EventId_Setting; here the key is the bare
    // name, as with the other two of this group.
    static constexpr const char* GardenGift = "GardenGift";

    // Keys of EventId_RefreshPiggyBank.
    static constexpr const char* RefreshPiggyBank = "RefreshPiggyBank";
};

} // namespace Constant
