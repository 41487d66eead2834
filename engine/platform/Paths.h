#pragma once
// Paths: where the app keeps its data, all under one root folder.
//
//   Paths::SetRoot("/tmp/run-1");          // the app passes --data-dir; tests a temp folder
//   Paths::persistentDataPath();           // "/tmp/run-1/persistent" (saves, preferences)
//   Paths::temporaryCachePath();           // "/tmp/run-1/cache" (may be wiped at any time)
//   Paths::streamingAssetsPath();          // "/tmp/run-1/streaming" unless set apart (packaged data)
//
// Every path is absolute, uses '/' separators and has no trailing separator.
// The persistent and cache folders are created when first asked for; the
// packaged data folder is read-only and never created.
#include <filesystem>
#include <string>

namespace engine {

class Paths {
public:
    // $XDG_DATA_HOME/playbox, else ~/.local/share/playbox, else ./playbox-data.
    static std::string DefaultRoot();
    // An empty dir restores DefaultRoot(). A relative dir is made absolute against the working folder.
    static void SetRoot(const std::filesystem::path& dir);
    static std::string root();

    static std::string persistentDataPath();
    static std::string temporaryCachePath();
    static std::string streamingAssetsPath();
    // An empty dir makes it follow the root again (root/"streaming").
    static void SetStreamingAssetsPath(const std::filesystem::path& dir);

    // Root and packaged data folder back to their defaults.
    static void ResetForTests();
};

}  // namespace engine
