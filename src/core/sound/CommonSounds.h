#pragma once

#include <array>

namespace zx {

// The effects that are loaded at start-up, spelled as their files are.
// clang-format off
inline constexpr std::array kCommonSounds{
    "btn-click", "fx-popup", "5_of_a_Kind_Sound", "All_Win_Coins_Fall_Sound", "All_Wins_Disapear_Sound",
    "AllWin_CrowdAndChimes_Sound", "Big_win_Mega_Win_Finish_Sound", "Big_Win_ZunoVexa_Win_Counter_Sound",
    "Big_Win_Start_Sound", "CasualVsCasinoScreen_Option_Sound", "CasualVsCasinoScreen_Start_Sound", "fx-coin-add",
    "fx-star-update", "Level_Unlocked_Finish_Sound", "Level_Unlocked_Start_Sound", "Level_Up_Finish_Sound",
    "Level_Up_Start_Sound", "LevelUpBonus_Finish_Sound", "LevelUpBonus_Gift_Sound", "LevelUpBonus_Start_Sound",
    "Mega_Win_Counter_Sound", "Mega_Win_Start_Sound", "ZunoVexa_Win_BackgroundFireworks_Soundwav",
    "ZunoVexa_Win_FireBlast_Sound", "ZunoVexa_Win_gem_Sound", "ZunoVexa_Win_SingleFirework_Sound",
    "ZunoVexa_Win_Start_Sound", "SpecealOfferAcceleratedWheel_OGSElement_Sound",
    "SpecealOfferAcceleratedWheel_PopUp_Finish_Sound", "SpecealOfferAcceleratedWheel_PopUp_Start_Sound", "wheel-click",
    "AcceleratedBonusWheel_Finish_Sound", "AcceleratedBonusWheel_Start_Sound", "AchivementCompletedPopUp_Finish_Sound",
    "AchivementCompletedPopUp_Start_Sound", "Bonus_Game_Pick_An_Object_Bg", "fx-bee", "fx-congratulation",
    "fx-decrease-bet", "Fast_Button_Sound", "MaxBet_Button_Sound", "fx-expanding-single", "fx-expanding-wild",
    "fx-increase-bet", "fx-ruby-tile-collect", "fx-spin-auto", "fx-spin", "fx-tension-sequence-finish",
    "fx-tension-sequence-start", "fx-win2", "fx-win6", "HiddenSelection_Appearance_Sound_ Mono",
    "HiddenSelection_ChestsTransformToBW_Sound_Mono", "HiddenSelection_Disappear_Sound_Mono",
    "HiddenSelection_OpenChest_Sound_Mono", "homescreen-music", "PickAnObject_Win_Sound", "PickBonusGame_Appear_Sound",
    "PickBonusGame_Click_BoxMove_Sound", "PickBonusGame_FadeOut_Sound", "PickBonusGame_Music_Autro",
    "PickBonusGame_Music_Loop", "PickBonusGame_WordsAppear_Sound", "reel-stop", "reelspin1", "reelspin2", "scatter1",
    "SpecialOfferMysteryGift_Finish_Sound", "SpecialOfferMysteryGift_Part2_Start_Sound",
    "SpecialOfferMysteryGift_Start_Sound", "Tap_A_Tile_For_Bonus_AfterVideo_Sound",
    "Tap_A_Tile_For_Bonus_ChestOpen_Sound", "Tap_A_Tile_For_Bonus_Start_Sound", "JackPot_AnyBox_FadeOut_Sound",
    "JackPot_CoinsFall_Sound", "JackPot_EligibleBox_FadeIn_Sound", "JackPot_Win_Music", "JackPot_WonBox_FadeIn_Sound"
};
// clang-format on

} // namespace zx
