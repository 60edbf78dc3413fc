#pragma once
// Result codes the host reports for its SDK start, login and identity verification. The game acts
// on none of them; they are here so that host messages carrying them read as the host means them.
class callBcakState {
public:
    static constexpr int CODE_INIT_SDK_ACTIVITY_SUCCESS = 101;
    static constexpr int CODE_INIT_SDK_ACTIVITY_FAILED = 110;
    static constexpr int CODE_LOGIN_SUCCESS = 301;
    static constexpr int CODE_LOGIN_FAILED = 310;
    static constexpr int CODE_LOGIN_CANCEL = 320;
    static constexpr int CODE_VERIFIED_SUCCESS_18_TO_MAX = 401;
    static constexpr int CODE_VERIFIED_SUCCESS_16_TO_18 = 402;
    static constexpr int CODE_VERIFIED_SUCCESS_0_TO_16 = 403;
    static constexpr int CODE_VERIFIED_FAILED_RESUME_GAME = 410;
    static constexpr int CODE_VERIFIED_FAILED_STOP_GAME = 411;

    callBcakState() = delete;
};
