/*
 * Writes a bundle record as its manifest line, such as "ui|f1|ab|100|3".
 */
#include "framework/resources/assets/PatchElement.h"

namespace GameFrame {

std::string PatchElement::GetFileString() const {
    return EName + "|" + ObfuscatorName + "|" + MD5 + "|" + std::to_string(Size) + "|" + std::to_string(Version);
}

}  // namespace GameFrame
