/*
 * Packs a list of files and their bytes into one block and unpacks it again. Encode writes a head
 * line, the entry count, the length-prefixed entries and a closing digest line. Decode checks the
 * head and digest before it parses, and gives nullopt at the first mismatch, never a partial list.
 * RefusedOnDisk then compares a single path with what stands on the disk.
 */
#include "framework/resources/files/SaveJournal.h"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "engine/platform/Crypto.h"
#include "engine/platform/File.h"

namespace GameFrame {

namespace {

constexpr std::string_view kHead = "PLAYBOX SAVE JOURNAL 1\n";
constexpr std::string_view kTail = "END ";
constexpr size_t kDigestSize = 32;

// A relative path that stays inside the root: no empty, "." or ".." part, no leading '/'.
bool IsPlainRelative(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    size_t start = 0;
    // The <= lets a trailing slash yield one last, empty part: for "a/" start reaches 2, the size,
    // and the path is refused.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

// Reads "<digits>\n" at `at`; nullopt when it is not there.
std::optional<uint64_t> ReadNumber(std::string_view bytes, size_t& at) {
    const size_t end = bytes.find('\n', at);
    // The largest uint64_t has 20 digits; a 20-digit number above it is caught by from_chars as
    // out of range.
    if (end == std::string_view::npos || end == at || end - at > 20) return std::nullopt;
    uint64_t value = 0;
    const auto [last, error] = std::from_chars(bytes.data() + at, bytes.data() + end, value);
    // Parsing must stop exactly at the newline, so "12x" is refused. The position moves only on
    // success.
    if (error != std::errc() || last != bytes.data() + end) return std::nullopt;
    at = end + 1;
    return value;
}

}  // namespace

std::string SaveJournal::Encode(const std::string& root, const Entries& entries) {
    std::string out(kHead);
    out += std::to_string(entries.size()) + "\n";
    for (const auto& [path, bytes] : entries) {
        const std::string relative = path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
        // Under the root "/r/", the file "/r/a.txt" holding "hi" becomes "5\na.txt\n2\nhi\n".
        // Lengths count bytes, so the contents may themselves hold newlines.
        out += std::to_string(relative.size()) + "\n" + relative + "\n";
        out += std::to_string(bytes.size()) + "\n";
        out.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        out += "\n";
    }
    // The digest covers everything before it: a journal cut or changed anywhere is refused.
    const std::string digest = engine::Crypto::Md5Hex(std::string_view(out));
    out += std::string(kTail) + digest + "\n";
    return out;
}

std::optional<SaveJournal::Entries> SaveJournal::Decode(const std::string& root, std::string_view bytes) {
    const size_t trailer = kTail.size() + kDigestSize + 1;
    // The size test comes first so that the subtraction below cannot wrap: the head takes 23 bytes
    // and the trailer 4 + 32 + 1 = 37, so anything under 60 is refused.
    if (bytes.size() < kHead.size() + trailer || bytes.substr(0, kHead.size()) != kHead) return std::nullopt;
    const std::string_view body = bytes.substr(0, bytes.size() - trailer);
    const std::string_view tail = bytes.substr(body.size());
    if (tail.substr(0, kTail.size()) != kTail || tail.back() != '\n' ||
        tail.substr(kTail.size(), kDigestSize) != engine::Crypto::Md5Hex(body)) {
        return std::nullopt;
    }
    size_t at = kHead.size();
    const std::optional<uint64_t> count = ReadNumber(body, at);
    if (!count) return std::nullopt;
    Entries entries;
    // Nothing is reserved from the count, so one that is too large simply fails at the first entry
    // that is not there. A count of 0 gives an empty list, not nullopt.
    for (uint64_t i = 0; i < *count; ++i) {
        const std::optional<uint64_t> pathSize = ReadNumber(body, at);
        // Comparing with the bytes left comes first, which keeps at + *pathSize from overflowing;
        // the next test leaves room for the closing newline.
        if (!pathSize || *pathSize > body.size() - at || at + *pathSize >= body.size() || body[at + *pathSize] != '\n')
            return std::nullopt;
        const std::string_view relative = body.substr(at, *pathSize);
        if (!IsPlainRelative(relative)) return std::nullopt;
        at += *pathSize + 1;
        const std::optional<uint64_t> size = ReadNumber(body, at);
        if (!size || *size > body.size() - at || at + *size >= body.size() || body[at + *size] != '\n')
            return std::nullopt;
        const auto* data = reinterpret_cast<const uint8_t*>(body.data() + at);
        entries.emplace_back(root + std::string(relative), std::vector<uint8_t>(data, data + *size));
        at += *size + 1;
    }
    // Bytes left over after the last entry refuse the whole journal.
    if (at != body.size()) return std::nullopt;
    return entries;
}

// The result is the reason for refusal, so nullopt means the path is accepted.
std::optional<std::string> SaveJournal::RefusedOnDisk(const std::string& root, const std::string& path) {
    if (path.rfind(root, 0) != 0) return std::string("it lies outside the save root");
    // Checks each folder part below the root: for "/r/a/b.txt" under "/r/" that is "/r/a". A part
    // that does not exist yet passes. The full path is not covered here, hence the folder test
    // after the loop.
    for (size_t cut = path.find('/', root.size()); cut != std::string::npos; cut = path.find('/', cut + 1)) {
        std::error_code error;
        const std::filesystem::file_status part = std::filesystem::status(path.substr(0, cut), error);
        if (std::filesystem::exists(part) && !std::filesystem::is_directory(part))
            return std::string("a part of its path is a file");
    }
    if (engine::File::DirectoryExists(path)) return std::string("it names a folder");
    return std::nullopt;
}

}  // namespace GameFrame
