/*
 * Keeps the render quality and application settings in two process-wide structs, reached through
 * Q() and A(). Getters read the fields directly, while setters first bring numbers into range or
 * refuse bad input with a logged error. Resetting either struct assigns a fresh one, so the member
 * initialisers are the single source of the defaults.
 */
#include "engine/scene/QualitySettings.h"

#include <algorithm>

#include "engine/core/StaticState.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

struct Quality {
    int vSync = 1;
    int antiAliasing = 0;
    ShadowQuality shadows = ShadowQuality::All;
    ShadowResolution shadowResolution = ShadowResolution::Medium;
    float shadowDistance = 40.0f;
    ShadowmaskMode shadowmaskMode = ShadowmaskMode::DistanceShadowmask;
    float shadowNearPlaneOffset = 2.0f;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    int pixelLights = 1;
    int textureLimit = 0;
    float lodBias = 1.0f;
    // An index into QualitySettings::names(), so 2 is "Medium".
    int level = 2;
};
// The static is built on the first call, so it is ready even for code that runs during the
// start-up of another source file.
Quality& Q() {
    static Quality q;
    return q;
}

struct App {
    int targetFrameRate = -1;
    bool runInBackground = false;
    std::string culture = "en-US";
};
App& A() {
    static App a;
    return a;
}

}  // namespace

ENGINE_RESET_WITH_ENGINE(QualitySettings::Reset);
ENGINE_RESET_WITH_ENGINE(Application::Reset);

int QualitySettings::vSyncCount() { return Q().vSync; }
void QualitySettings::SetVSyncCount(int value) { Q().vSync = std::clamp(value, 0, 4); }
int QualitySettings::antiAliasing() { return Q().antiAliasing; }
void QualitySettings::SetAntiAliasing(int value) {
    // Tested from the top down, so 7 gives 4, while 1 and negative values give 0.
    Q().antiAliasing = value >= 8 ? 8 : value >= 4 ? 4 : value >= 2 ? 2 : 0;
}
ShadowQuality QualitySettings::shadows() { return Q().shadows; }
void QualitySettings::SetShadows(ShadowQuality value) { Q().shadows = value; }
ShadowResolution QualitySettings::shadowResolution() { return Q().shadowResolution; }
void QualitySettings::SetShadowResolution(ShadowResolution value) { Q().shadowResolution = value; }
float QualitySettings::shadowDistance() { return Q().shadowDistance; }
void QualitySettings::SetShadowDistance(float value) { Q().shadowDistance = std::max(0.0f, value); }
ShadowmaskMode QualitySettings::shadowmaskMode() { return Q().shadowmaskMode; }
void QualitySettings::SetShadowmaskMode(ShadowmaskMode value) { Q().shadowmaskMode = value; }
float QualitySettings::shadowNearPlaneOffset() { return Q().shadowNearPlaneOffset; }
void QualitySettings::SetShadowNearPlaneOffset(float value) { Q().shadowNearPlaneOffset = std::max(0.0f, value); }
ShadowProjection QualitySettings::shadowProjection() { return Q().shadowProjection; }
void QualitySettings::SetShadowProjection(ShadowProjection value) { Q().shadowProjection = value; }
int QualitySettings::pixelLightCount() { return Q().pixelLights; }
void QualitySettings::SetPixelLightCount(int value) { Q().pixelLights = std::max(0, value); }
int QualitySettings::masterTextureLimit() { return Q().textureLimit; }
void QualitySettings::SetMasterTextureLimit(int value) { Q().textureLimit = std::clamp(value, 0, 3); }
float QualitySettings::lodBias() { return Q().lodBias; }
void QualitySettings::SetLodBias(float value) { Q().lodBias = std::max(0.0f, value); }

// The position in this list is the level number, and its size is the upper limit that
// SetQualityLevel checks.
const std::vector<std::string>& QualitySettings::names() {
    static const std::vector<std::string> names = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
    return names;
}

int QualitySettings::GetQualityLevel() { return Q().level; }

void QualitySettings::SetQualityLevel(int index, bool /*applyExpensiveChanges*/) {
    // A bad index leaves the current level in place; with six names, 0 to 5 are accepted.
    if (index < 0 || index >= static_cast<int>(names().size())) {
        Log::Error("QualitySettings.SetQualityLevel: " + std::to_string(index) + " is not a level; kept " +
                   std::to_string(Q().level) + ".");
        return;
    }
    // Only the index changes. Shadows, anti-aliasing and the other values stay as they were set.
    Q().level = index;
}

void QualitySettings::Reset() { Q() = Quality(); }

int Application::targetFrameRate() { return A().targetFrameRate; }
// Zero and negative rates are all stored as -1, so readers have one value to test for the
// platform's rate.
void Application::SetTargetFrameRate(int value) { A().targetFrameRate = value <= 0 ? -1 : value; }
bool Application::runInBackground() { return A().runInBackground; }
void Application::SetRunInBackground(bool value) { A().runInBackground = value; }
// The reference points into the shared state, so its text changes with the next SetCurrentCulture
// or Reset; copy it to keep the old name.
const std::string& Application::currentCulture() { return A().culture; }
void Application::SetCurrentCulture(const std::string& name) {
    // Only an empty name is refused; other text is stored without checking that such a culture
    // exists.
    if (name.empty()) {
        Log::Error("Application.SetCurrentCulture: an empty culture name; kept " + A().culture + ".");
        return;
    }
    A().culture = name;
}
void Application::Reset() { A() = App(); }

}  // namespace engine
