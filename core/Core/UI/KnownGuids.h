/*
 * Holds compile-time string constants that name panel templates in the asset catalog; there is no
 * state and no code to run, so the class needs no instance.
 */
#pragma once

namespace landrix {

// Catalog keys of the framework's panel templates (the templates are registered under them).
class KnownGuids {
public:
    // Static constexpr members are implicitly inline, so a key needs no definition in a source
    // file and is ready before dynamic initialization starts. Each constant is a plain pointer to
    // characters: comparing two of them with == compares addresses, so compare the text through
    // std::string_view or std::string instead. A changed key must be changed in the template's
    // registration too, or a lookup by the constant no longer meets the entry.
    static constexpr const char* CORE_PANELS = "b4986e55a68b93d328faa026f9f261dc";
    static constexpr const char* LOADING = "1c1ab701ce530ed5c72816d2d9e4b341";
    static constexpr const char* APP_SPLASH = "8554c94fcce11b6e4cb6e23b6e2bbb9a";
    static constexpr const char* CONSENT_BACKGROUND = "13e10fed67de2704a5bb1023f8cc73bc";
    static constexpr const char* GDPR = "e1a63ca960dc3d9d191883c3340144f1";
    static constexpr const char* NO_INTERNET = "e92c79d09a201d83e27bda0bdc19163c";
    static constexpr const char* REVIVE = "0b689212f614edb7c8131af0ecc0755c";
    static constexpr const char* SPIN = "690306fad29c5870765f249c99a44f3d";
    static constexpr const char* PURCHASE_FAILED = "712b505eb45d1b8dd612375fe73c7d03";
    static constexpr const char* PURCHASE_RESTORED = "edad9fc06b4acc4adf70d92f02641850";
    static constexpr const char* PURCHASE_NOTHING_TO_RESTORE = "c925e5031ab62404919ceafea3cdf884";
    static constexpr const char* SETTINGS_POPUP = "2b8849278ea9a41013afe6a4f937705e";
    static constexpr const char* ADS_TIMER_POPUP = "7cac4000d94a9f8ce362b945163b04bb";
    static constexpr const char* INAPP_SHOP_POPUP = "871c78878852ffbc2e6d40568c43c209";
    static constexpr const char* PURCHASE_RESULT = "870c2e68f6b7a7da86b3cee0889fa8a4";
    static constexpr const char* ENERGY_RECHARGE = "2229324fd29e9b13ca02d33ff6c8039e";
    static constexpr const char* HUNT_POPUP = "2736a68238db46b41d6249e897215f8e";
    static constexpr const char* HUNT_REWARD_POPUP = "48bc3737add5bff6cc8257d1131a7557";
    static constexpr const char* QUICK_HUNT_REWARD_POPUP = "ed4cc48b030689b602e762c1385e10eb";
    static constexpr const char* EXIT_POPUP = "c1a688f289c951f0dc03991e00d786a3";
    static constexpr const char* UPDATE_ME = "39b3c64cf44ea56fe1caf2b3b8b39f81";
};

}  // namespace landrix
