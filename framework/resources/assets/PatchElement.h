#pragma once
// PatchElement: one bundle line of the version manifest "ABFiles.txt":
// name|file name|MD5|size|version.
#include <cstdint>
#include <string>

namespace GameFrame {

struct PatchElement {
    std::string EName;
    std::string ObfuscatorName;
    std::string MD5;
    uint64_t Size = 0;
    int32_t Version = 0;

    // The five-field line that reads back as this element.
    std::string GetFileString() const;

    bool operator==(const PatchElement&) const = default;
};

}  // namespace GameFrame
