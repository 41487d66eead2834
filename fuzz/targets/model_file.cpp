// A saved model's file: XXTEA ciphertext of framework JSON, read into a record.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/Reflect.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "framework/resources/json/Json.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/ReadCheck.h"

namespace {

// Nested record, defined before Model because Model holds a list of it.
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
    // Bytes that don't decipher end the run here, so the JSON reader sees only what Decrypt
    // accepts.
    auto plain = GameFrame::XXTEAHelper::Decrypt(std::span<const uint8_t>(data, size), kKey);
    if (!plain) return 0;
    const std::string_view text = playbox::fuzz::AsText(plain->data(), plain->size());
    GameFrame::Json::ReadReport report;
    std::optional<Model> model = GameFrame::Json::ToObject<Model>(text, report);
    // A record may come back along with reported problems; only one read without complaint is
    // compared with the text.
    if (model && report.clean()) playbox::fuzz::CheckCleanRead(engine::ValueInfoOf<Model>(), &*model, text);
    return 0;
}

FUZZ_SEEDS(model_file) {
    Model m;
    // Twenty digits, more than 64 bits can hold, so the big-number path is used.
    m.coins = engine::BigInteger::Parse("99999999999999999999");
    m.name = "player";
    // The damaged seeds below search for this first level's exact text, and for lastLogin at its
    // default of 0; change either here and there together.
    m.levels = {{1, 3}, {2, 1}};
    m.items = {{"gem", 4}};
    std::vector<std::vector<uint8_t>> out;
    const std::string written = GameFrame::Json::ToJson(m);
    // Swaps the first match in a copy of the written JSON. The text looked for has to be present:
    // on a miss find returns npos and replace throws.
    auto damaged = [&written](const std::string& from, const std::string& to) {
        std::string text = written;
        return text.replace(text.find(from), from.size(), to);
    };
    // Eight seeds: the file as written, one cut short, and six damaged copies. The edits keep the
    // JSON well formed; turning "levels":[ into "levels":7,"x":[ moves the old array under an
    // unknown key, so the reader meets a wrong type and not a syntax error.
    for (const std::string& text :
         {written, std::string(R"({"coins":"5","levels":[{"level":1)"),
          // Shapes the writer never writes: each must be reported, never read as clean.
          damaged(R"("levels":[)", R"("levels":7,"x":[)"), damaged(R"("levels":[)", R"("levels":[null,)"),
          damaged(R"({"level":1,"stars":3})", "5"), damaged(R"("lastLogin":0,)", ""),
          damaged(R"("lastLogin":0,)", R"("lastLogin":0,"lastLogin":9,)"), damaged(R"("items":{)", R"("items":"x","y":{)")}) {
        // Enciphered with the target's own key, otherwise the target could not get back to this
        // JSON.
        out.push_back(GameFrame::XXTEAHelper::Encrypt(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), kKey));
    }
    return out;
}
