#pragma once
// TextAsset: a text file of a bundle (tables, JSON, XML, plain text), kept as
// its bytes; text() reads them as UTF-8.
//
//   auto table = bundle->LoadAsset<TextAsset>("ItemConfig");
//   Parse(table->text());
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class TextAsset : public Object {
public:
    TextAsset(std::string name, std::vector<uint8_t> bytes);
    static Ref<TextAsset> Create(std::string name, std::vector<uint8_t> bytes);

    // The bytes as text; a leading UTF-8 byte-order mark is left out.
    std::string text() const;
    const std::vector<uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
