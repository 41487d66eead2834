// A saved model's file: XXTEA ciphertext of framework JSON, read into a record.
#include <map>

#include "engine/reflect/Reflect.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "framework/resources/json/Json.h"
#include "fuzz/FuzzTarget.h"

namespace {

struct Level {
    int32_t level = 0;
    int32_t stars = 0;
    REFLECT_ROOT(Level, "Fuzz.Level", FIELD(level), FIELD(stars))
};
REFLECT_DEFINE(Level)

struct Model {
    engine::BigInteger coins;
    int64_t lastLogin = 0;
    std::string name;
    std::vector<Level> levels;
    std::map<std::string, int32_t> items;
    REFLECT_ROOT(Model, "Fuzz.Model", FIELD(coins), FIELD(lastLogin), FIELD(name), FIELD(levels), FIELD(items))
};
REFLECT_DEFINE(Model)

const std::string kKey = "FuzzModelKey";

}  // namespace

FUZZ_TARGET(model_file) {
    auto plain = GameFrame::XXTEAHelper::Decrypt(std::span<const uint8_t>(data, size), kKey);
    if (!plain) return 0;
    GameFrame::Json::ReadReport report;
    GameFrame::Json::ToObject<Model>(playbox::fuzz::AsText(plain->data(), plain->size()), report);
    return 0;
}

FUZZ_SEEDS(model_file) {
    Model m;
    m.coins = engine::BigInteger::Parse("99999999999999999999");
    m.name = "player";
    m.levels = {{1, 3}, {2, 1}};
    m.items = {{"gem", 4}};
    std::vector<std::vector<uint8_t>> out;
    for (const std::string& text : {GameFrame::Json::ToJson(m), std::string(R"({"coins":"5","levels":[{"level":1)")}) {
        out.push_back(GameFrame::XXTEAHelper::Encrypt(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), kKey));
    }
    return out;
}
