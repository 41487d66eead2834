#pragma once
// Log: the engine's one log. Lines go to stderr ("[I] text", "[W] text",
// "[E] text"), to an optional file (same line after a local timestamp) and to
// listeners, in registration order.
//
//   Log::Warning("Save slot 3 is missing; starting fresh.");
//   int id = Log::AddListener([](LogLevel level, std::string_view text) { ... });
//   Log::RemoveListener(id);
//
// Single-threaded. A listener may add or remove listeners while it runs: one
// added waits for the next message, one removed is not called again. A message
// logged from inside a listener goes to stderr and the file only.
#include <filesystem>
#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    // colour: "" for none, or an HTML colour "#RRGGBB" (shown as the nearest ANSI colour on a
    // terminal when colour is on). A malformed colour is ignored.
    static void Write(LogLevel level, std::string_view message, std::string_view colour = {});

    using Listener = std::function<void(LogLevel, std::string_view message)>;
    // Returns an id (never 0) for RemoveListener. An empty listener is refused and gets 0.
    static int AddListener(Listener listener);
    // Unknown ids are ignored.
    static void RemoveListener(int id);

    // Default on.
    static void SetStderrEnabled(bool on);
    // Default: on only when stderr is a terminal.
    static void SetColourEnabled(bool on);
    // Appends to the file, flushed per line; an empty path closes it.
    static void SetFile(const std::filesystem::path& path);
    // Messages below this level go nowhere (listeners included). Default Info.
    static void SetMinimumLevel(LogLevel level);
    // Removes listeners, closes the file, restores every default.
    static void ResetForTests();
};

}  // namespace engine
