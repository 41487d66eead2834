#pragma once
// StreamingAssetRequest: reads one file of the packaged streaming folder without blocking the
// frame, as a GET of a packaged file would: done no earlier than the next frame (at once
// when no engine runs), with the bytes or an error text.
//
//   auto request = StreamingAssetRequest::Get(AppSetting::StreamingAssetsURL() + "ABFiles.txt");
//   co_await std::static_pointer_cast<engine::AsyncOperation>(request);
//   if (!request->error().empty()) CLog::Error(request->error());
//
// The engine's web requests follow only http and https addresses; packaged files on this
// platform are plain files, so they are read here.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace GameFrame {

class StreamingAssetRequest : public engine::AsyncOperation {
public:
    static std::shared_ptr<StreamingAssetRequest> Get(std::string path);

    const std::string& path() const { return path_; }
    // Empty unless the read failed.
    const std::string& error() const { return error_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }
    // The bytes as UTF-8 text.
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }

private:
    void Read();

    std::string path_;
    std::string error_;
    std::vector<uint8_t> bytes_;
};

}  // namespace GameFrame
