#pragma once
// QualitySettings: the engine's render quality switches as the drawing back
// end reads them. (The framework keeps its own table of quality levels; this
// is the engine's side, in namespace engine.)
//
//   QualitySettings::SetVSyncCount(0);
//   QualitySettings::SetAntiAliasing(4);
#include <string>
#include <vector>

namespace engine {

enum class ShadowQuality { Disable, HardOnly, All };
enum class ShadowResolution { Low, Medium, High, VeryHigh };
enum class ShadowmaskMode { Shadowmask = 0, DistanceShadowmask = 1 };
enum class ShadowProjection { CloseFit = 0, StableFit = 1 };

class QualitySettings {
public:
    QualitySettings() = delete;

    // 0: no wait for the display; 1..4 frames per vertical blank. Other values clamp.
    static int vSyncCount();
    static void SetVSyncCount(int value);
    // 0, 2, 4 or 8 samples; other values round down to one of them.
    static int antiAliasing();
    static void SetAntiAliasing(int value);
    static ShadowQuality shadows();
    static void SetShadows(ShadowQuality value);
    static ShadowResolution shadowResolution();
    static void SetShadowResolution(ShadowResolution value);
    static float shadowDistance();
    static void SetShadowDistance(float value);
    static ShadowmaskMode shadowmaskMode();
    static void SetShadowmaskMode(ShadowmaskMode value);
    // How far the shadow camera's near plane is pulled back, in world units (not below 0).
    static float shadowNearPlaneOffset();
    static void SetShadowNearPlaneOffset(float value);
    static ShadowProjection shadowProjection();
    static void SetShadowProjection(ShadowProjection value);
    static int pixelLightCount();
    static void SetPixelLightCount(int value);
    // 0 full-size textures, 1 half, 2 quarter, 3 eighth.
    static int masterTextureLimit();
    static void SetMasterTextureLimit(int value);
    static float lodBias();
    static void SetLodBias(float value);

    // Named levels; switching applies nothing else headless beyond the index.
    static const std::vector<std::string>& names();
    static int GetQualityLevel();
    static void SetQualityLevel(int index, bool applyExpensiveChanges = true);

    static void Reset();
};

// Application: the app-wide settings the engine exposes.
class Application {
public:
    Application() = delete;
    // Frames per second the app loop aims at; -1 (the default) runs at the platform's rate.
    static int targetFrameRate();
    static void SetTargetFrameRate(int value);
    static bool runInBackground();
    static void SetRunInBackground(bool value);
    // The culture name the game formats numbers and dates for ("en-US"); the engine's own text
    // routines stay invariant, which "en-US" matches for every format the games use.
    static const std::string& currentCulture();
    static void SetCurrentCulture(const std::string& name);
    static void Reset();
};

}  // namespace engine
