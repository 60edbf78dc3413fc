package io.github.crashcourse.host;

import java.util.List;

/**
 * The game's side of the app: the game calls the static methods below, one for each method of its
 * host table and named as it is, on its own thread; they hand the call to the installed
 * {@link HostApp}. The app answers with {@link #sendToGame}, from any thread; the game takes the
 * answers at the start of its next frame.
 *
 * Plain Java: nothing here needs Android, so the same class runs under a desktop JVM in the tests.
 */
public final class GameHost {
    /** The operations the app may send the game, and no others. */
    public static final String ON_AD_READY = "onAdReady";
    public static final String ON_AD_SHOW = "onAdShow";
    public static final String ON_AD_CLOSE = "onAdClose";
    public static final String ON_AD_FAILED = "onAdFailed";
    public static final String ON_AD_CLICK = "onAdClick";
    public static final String ON_AD_COMPLETE = "onAdComplete";
    public static final String PAY_SUCCESS = "paySuccess";
    public static final String PAY_FAILED = "payFailed";
    public static final String PAY_CANCEL = "payCancel";

    /** The waterfall placements the game prepares. */
    public static final String INIT_BANNER = "initWaterFallBannerAd";
    public static final String INIT_PATCH = "initWaterFallPatchAd";
    public static final String INIT_REWARD = "initWaterFallRewardAd";
    public static final String INIT_FLOAT_ICON = "initWaterFallFloatIconAd";
    public static final String INIT_INTERSTITIAL = "initWaterFallInterstitialAd";

    /** The ad methods, by the number the game gives each kind of request (1 to 20). */
    public static final List<String> AD_METHODS = List.of(
        "showBanner", "closeBanner", "showNativeBanner", "closeNativeBanner", "showInterstitialAd",
        "showRewardVideo", "showFullVideo", "showNativeInterstitialAd", "showSplashAd",
        "showMultipleNativeInterstitialAd", "showNativePatch", "closeNativePatch", "showWaterFallBannerAd",
        "closeWaterFallBannerAd", "showWaterFallInterstitialAd", "showWaterFallRewardAd", "showWaterFallPatchAd",
        "closeWaterFallPatchAd", "showWaterFallFloatIconAd", "closeWaterFallFloatIconAd");

    /** The placement the splash ad's request carries: it has none. */
    public static final int NO_PLACEMENT = -1;

    private static volatile HostApp app;

    private GameHost() {}

    /** The app that answers the game from now on. */
    public static void install(HostApp hostApp) { app = hostApp; }

    /**
     * Hands a message to the game. Safe from any thread. False when no game is listening (it has
     * not started or has ended). A message the game does not take (an operation not listed above,
     * a text over its size limit) is dropped at its next frame and named in its log.
     */
    public static boolean sendToGame(String operation, String json) {
        if (operation == null || json == null) return false;
        return nativeSendToGame(operation, json);
    }

    private static native boolean nativeSendToGame(String operation, String json);

    private static HostApp app() {
        HostApp installed = app;
        if (installed == null) throw new IllegalStateException("no HostApp is installed in GameHost");
        return installed;
    }

    // Every method returns its text result, or null for none.

    public static String getChannel() { return app().getChannel(); }

    public static String initWaterFallBannerAd(String name, String extra, int param, int flag) {
        return init(INIT_BANNER, name, extra, param, flag);
    }
    public static String initWaterFallPatchAd(String name, String extra, int param, int flag) {
        return init(INIT_PATCH, name, extra, param, flag);
    }
    public static String initWaterFallRewardAd(String name, String extra, int param, int flag) {
        return init(INIT_REWARD, name, extra, param, flag);
    }
    public static String initWaterFallFloatIconAd(String name, String extra, int param, int flag) {
        return init(INIT_FLOAT_ICON, name, extra, param, flag);
    }
    public static String initWaterFallInterstitialAd(String name, String extra, int param, int flag) {
        return init(INIT_INTERSTITIAL, name, extra, param, flag);
    }

    public static String showBanner(int param) { return ad("showBanner", param); }
    public static String closeBanner(int param) { return ad("closeBanner", param); }
    public static String showNativeBanner(int param) { return ad("showNativeBanner", param); }
    public static String closeNativeBanner(int param) { return ad("closeNativeBanner", param); }
    public static String showInterstitialAd(int param) { return ad("showInterstitialAd", param); }
    public static String showRewardVideo(int param) { return ad("showRewardVideo", param); }
    public static String showFullVideo(int param) { return ad("showFullVideo", param); }
    public static String showNativeInterstitialAd(int param) { return ad("showNativeInterstitialAd", param); }
    public static String showSplashAd() { return ad("showSplashAd", NO_PLACEMENT); }
    public static String showMultipleNativeInterstitialAd(int param) {
        return ad("showMultipleNativeInterstitialAd", param);
    }
    public static String showNativePatch(int param) { return ad("showNativePatch", param); }
    public static String closeNativePatch(int param) { return ad("closeNativePatch", param); }
    public static String showWaterFallBannerAd(int param) { return ad("showWaterFallBannerAd", param); }
    public static String closeWaterFallBannerAd(int param) { return ad("closeWaterFallBannerAd", param); }
    public static String showWaterFallInterstitialAd(int param) { return ad("showWaterFallInterstitialAd", param); }
    public static String showWaterFallRewardAd(int param) { return ad("showWaterFallRewardAd", param); }
    public static String showWaterFallPatchAd(int param) { return ad("showWaterFallPatchAd", param); }
    public static String closeWaterFallPatchAd(int param) { return ad("closeWaterFallPatchAd", param); }
    public static String showWaterFallFloatIconAd(int param) { return ad("showWaterFallFloatIconAd", param); }
    public static String closeWaterFallFloatIconAd(int param) { return ad("closeWaterFallFloatIconAd", param); }

    public static String showToast(String text) { app().showToast(text); return null; }
    public static String showPrivacyDialog(int type) { app().showPrivacyDialog(type); return null; }
    public static String onQuitGame() { app().onQuitGame(); return null; }
    public static String jump(int type) { app().jump(type); return null; }
    public static String tdEvent(String eventId, String desc) { app().tdEvent(eventId, desc); return null; }
    public static String pay(String productName, String productDesc, int amount, int param) {
        app().pay(productName, productDesc, amount, param);
        return null;
    }
    public static String verified() { app().verified(); return null; }

    private static String init(String method, String name, String extra, int param, int flag) {
        app().initWaterFallAd(method, name, extra, param, flag);
        return null;
    }

    private static String ad(String method, int param) {
        app().requestAd(method, param);
        return null;
    }
}
