#include "fuzz/targets/games/GameModels.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <span>
#include <system_error>
#include <utility>

#include "framework/kernel/core/AppSetting.h"
#include "framework/kernel/core/GameConst.h"
#include "framework/kernel/data/DataManagerPool.h"
#include "framework/kernel/data/UserDataPrefs.h"
#include "framework/resources/files/GamePath.h"
#include "framework/resources/files/XXTEAHelper.h"
#include "fuzz/FuzzTarget.h"

namespace playbox::fuzz {

namespace {

namespace fs = std::filesystem;
using GameFrame::DataManagerPool;

// Points the framework at `game` with an empty save folder.
void EnterGame(const std::string& game) {
    EnsureEngine();
    GameFrame::AppSetting::SetMineGameName(game);
    GameFrame::UserDataPrefs::OnInit();
    GameFrame::GamePath::Instance().FindMineGamePath();
    std::error_code ec;
    const fs::path dir = GameFrame::GamePath::Instance().MineGameDataPath();
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    DataManagerPool::ResetForTests();
}

// The game's model data keys, in a fixed order (found once by starting its pool).
const std::vector<std::string>& ModelKeys(const std::string& game) {
    static std::map<std::string, std::vector<std::string>> keys;
    auto found = keys.find(game);
    if (found != keys.end()) return found->second;
    EnterGame(game);
    DataManagerPool::Instance().OnInit();
    std::vector<std::string> list;
    if (const auto& models = DataManagerPool::Instance().Models()) {
        for (const auto& entry : *models) list.push_back(entry.second->DataKey());
    }
    std::sort(list.begin(), list.end());
    DataManagerPool::Instance().OnRelease();
    DataManagerPool::ResetForTests();
    return keys.emplace(game, std::move(list)).first->second;
}

constexpr uint8_t kPlainJson = 0x80;

std::string SavePath(const std::string& key) { return GameFrame::GamePath::Instance().MineGameDataPath() + key + ".txt"; }

std::vector<uint8_t> Cipher(const std::string& plain) {
    return GameFrame::XXTEAHelper::Encrypt(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(plain.data()), plain.size()),
        GameFrame::GameConst::encryptKey());
}

std::vector<uint8_t> ToBytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

}  // namespace

int LoadGameModel(const std::string& game, const uint8_t* data, size_t size) {
    const std::vector<std::string>& keys = ModelKeys(game);
    if (size == 0 || keys.empty()) return 0;
    // The selector's high bit: the rest is the model's plain JSON, enciphered here as the game
    // writes it, so that mutations reach the JSON reader rather than only the cipher.
    const bool plain = (data[0] & kPlainJson) != 0;
    const std::string& key = keys[static_cast<size_t>(data[0] & 0x7f) % keys.size()];
    EnterGame(game);
    {
        std::ofstream out(SavePath(key), std::ios::binary);
        if (plain) {
            const std::vector<uint8_t> file = Cipher(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
            out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        } else {
            out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
        }
    }
    DataManagerPool::Instance().OnInit();
    DataManagerPool::Instance().OnRelease();
    DataManagerPool::ResetForTests();
    return 0;
}

std::vector<std::vector<uint8_t>> GameModelSeeds(const std::string& game) {
    const std::vector<std::string> keys = ModelKeys(game);
    EnterGame(game);
    DataManagerPool::Instance().OnInit();
    DataManagerPool::Instance().SaveData();
    std::vector<std::vector<uint8_t>> out;
    auto add = [&out](size_t index, const std::vector<uint8_t>& file) {
        std::vector<uint8_t> input{static_cast<uint8_t>(index)};
        input.insert(input.end(), file.begin(), file.end());
        out.push_back(std::move(input));
    };
    static const std::regex number(R"((:\s*)-?[0-9]+(\.[0-9]+)?)");
    // The edge-value copies are written to the stored corpus (FUZZ_SEED_EDGES=1 with --write-seeds),
    // where an input that shows a reader fault can be set aside until the reader is mended.
    const bool withEdges = std::getenv("FUZZ_SEED_EDGES") != nullptr;
    const char* edges[] = {"2147483647", "-2147483648", "-9223372036854775808", "9223372036854775807", "1e30"};
    for (size_t i = 0; i < keys.size(); ++i) {
        std::ifstream in(SavePath(keys[i]), std::ios::binary);
        const std::vector<uint8_t> file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (!file.empty()) add(i, file);
        std::optional<std::vector<uint8_t>> plainBytes =
            file.empty() ? std::nullopt : GameFrame::XXTEAHelper::Decrypt(file, GameFrame::GameConst::encryptKey());
        const std::string plain = plainBytes ? std::string(plainBytes->begin(), plainBytes->end()) : std::string("{}");
        add(i | kPlainJson, std::vector<uint8_t>(plain.begin(), plain.end()));
        if (withEdges) {
            for (const char* edge : edges) add(i, Cipher(std::regex_replace(plain, number, std::string("$1") + edge)));
        }
        // A bare word, NaN and null where the first number stands, and a file of no fields.
        for (const char* word : {"NaN", "null", "nonsense"}) {
            add(i | kPlainJson, ToBytes(std::regex_replace(plain, number, std::string("$1") + word,
                                                           std::regex_constants::format_first_only)));
        }
        add(i | kPlainJson, ToBytes("{}"));
        // Shapes the writer never writes, each the model must report: a list that is no array,
        // a null element, a record or map that is no object, a field left out, a field given twice.
        static const std::regex firstList(R"((\"[^"]*\":)\[)");
        static const std::regex firstObject(R"((\"[^"]*\":)\{)");
        static const std::regex firstScalar(R"(^\{(\"[^"]*\":(-?[0-9.eE+]+|true|false|\"[^"]*\")),)");
        const auto first = std::regex_constants::format_first_only;
        for (const auto& [pattern, replacement] :
             {std::pair{&firstList, "$1 7,\"fuzzWas\":["}, std::pair{&firstList, "$1[null,"},
              std::pair{&firstObject, "$1 5,\"fuzzWas\":{"}, std::pair{&firstScalar, "{"},
              std::pair{&firstScalar, "{$1,$1,"}}) {
            const std::string damaged = std::regex_replace(plain, *pattern, replacement, first);
            if (damaged != plain) add(i | kPlainJson, ToBytes(damaged));
        }
        add(i, Cipher(plain.substr(0, plain.size() / 2)));
        add(i, Cipher("{\"" + keys[i] + "\":[1,2,"));
        add(i, Cipher("not json at all"));
        if (!file.empty()) add(i, std::vector<uint8_t>(file.begin(), file.begin() + static_cast<long>(file.size() / 2)));
    }
    DataManagerPool::Instance().OnRelease();
    DataManagerPool::ResetForTests();
    return out;
}

}  // namespace playbox::fuzz
