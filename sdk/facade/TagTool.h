// Fixed ids, resource paths and persistent keys used across the game. The advert network ids
// are the maker's accounts; nothing in the game reads them (the native SDK's configuration
// carries the units it shows).
#pragma once

namespace game {

struct TagTool {
    static constexpr const char* An_GameId = "3721605";
    static constexpr const char* Ios_GameId = "3721604";

    static constexpr const char* An_BannerAdId = "7320841953624017/4419573201";
    static constexpr const char* An_InterstitialId = "7320841953624017/8167246530";
    static constexpr const char* An_CubeAdId = "7320841953624017/2854019176";
    static constexpr const char* Ios_BannerAdId = "7320841953624017/6093382745";
    static constexpr const char* Ios_InterstitialId = "7320841953624017/1740958213";
    static constexpr const char* Ios_CubeAdId = "7320841953624017/9528163047";

    static constexpr const char* An_Google_TestDevice1 = "5A1F3C07E94B28D6A0C17E3B9F4D8265";
    static constexpr const char* An_Google_TestDevice2 = "C83E0B6194D7F2A5E81C3B07D6A4F952";
    static constexpr const char* An_Google_TestDevice3 = "1D9B47E2C06A835F7B2E4C19A8D03F6E";
    static constexpr const char* An_Google_TestDevice4 = "E6027C4B8A1F395D0C7E2B64F18A93D5";

    static constexpr const char* Res_UI1 = "Sprites/Main/UI1";
    static constexpr const char* Res_UI3 = "Sprites/Main/UI3";
    static constexpr const char* Res_Zjm1 = "Sprites/Main/zjm1";
    static constexpr const char* Res_JieShuTu = "Sprites/Main/JieShuTu";
    static constexpr const char* Res_AchieveSprites1 = "Sprites/Achievement/AchieveSprites01";

    static constexpr const char* Prefs_FirstEnterLevel = "_FirstEnterLevel";
    static constexpr const char* FirstPlayOpeningAni = "_FirstPlayOpeningAni";

    static constexpr const char* MoreGame = "moreGame";
    static constexpr const char* MoreGame_Zjm_Btn = "moreGame_zjm_Btn";
    static constexpr const char* DianZan_Btn = "dianZan_Btn";
    static constexpr const char* Ad = "ad";
};

}  // namespace game
