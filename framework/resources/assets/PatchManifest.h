#pragma once
// PatchManifest: the parsed version manifest "ABFiles.txt".
//
//   version|version text[|x|y]       four or more header fields: every bundle has the 32-byte lead
//   name|file|MD5|size[|version]     one line per bundle; fewer than four fields: skipped
//
//   std::string error;
//   auto manifest = PatchManifest::Parse(text, error);   // nullopt on a bad number or a name listed twice
//   PatchElement e;
//   if (manifest->TryGetValue("data/config.vorix3d", e)) Open(e.ObfuscatorName);
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "framework/resources/assets/PatchElement.h"

namespace GameFrame {

class PatchManifest {
public:
    PatchManifest() = default;
    // Throws std::runtime_error when a number is not a decimal integer of its width or a
    // bundle name is listed twice. Missing or empty text logs "清单文件为空" and stays empty.
    explicit PatchManifest(std::string_view text);
    // The same without throwing: nullopt and the reason in `error`.
    static std::optional<PatchManifest> Parse(std::string_view text, std::string& error);

    bool TryGetValue(const std::string& bundleName, PatchElement& element) const;
    bool ContainsByBundleName(const std::string& bundleName) const { return dicPatchInfo_.count(bundleName) > 0; }
    // Listed under the same name with exactly the same MD5 text.
    bool ContainsByMD5(const PatchElement& element) const;
    // 1: not listed or newer than the listed one; 0: the same version; 2: older.
    int CheckVer(const PatchElement& element) const;
    const std::map<std::string, PatchElement>& DicPatchInfo() const { return dicPatchInfo_; }

    bool IsEncrypAB = false;
    int32_t ResourceVersion = 0;
    std::string ResourceVersionData;

private:
    std::map<std::string, PatchElement> dicPatchInfo_;
};

}  // namespace GameFrame
