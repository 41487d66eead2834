#pragma once
// GameConst: fixed file and scene names, and the two XXTEA key settings (build configuration
// values: files written under one value can only be read back under the same value).
#include <string>

namespace GameFrame {

class GameConst {
public:
    static const std::string& encryptKey() { return encryptKey_; }
    static const std::string& PLXKey() { return plxKey_; }
    // For a build configuration that sets other keys, before any file is read or written.
    static void SetKeys(std::string encryptKey, std::string plxKey) {
        encryptKey_ = std::move(encryptKey);
        plxKey_ = std::move(plxKey);
    }
    static void ResetForTests() { SetKeys("Pelvar", "MapleSky"); }

    static constexpr const char* UserDataFileName = "UserData.txt";
    static constexpr const char* MineGameMainScene = "MineGameMain";
    static constexpr int ReportIntervalTimes = 30;
    static constexpr const char* KeywordEncryption = "buildpackege";

private:
    static inline std::string encryptKey_ = "Pelvar";
    static inline std::string plxKey_ = "MapleSky";
};

}  // namespace GameFrame
