#include "framework/resources/net/DownloadAgentHelperEventArgs.h"

#include "framework/kernel/core/GameFrameException.h"

namespace GameFrame {

DownloadAgentHelperUpdateBytesEventArgs DownloadAgentHelperUpdateBytesEventArgs::Create(
    const std::vector<uint8_t>* bytes, int offset, int length) {
    if (bytes == nullptr) throw GameFrameException("Create DownloadAgentHelperUpdateBytesEventArgs: Bytes is invalid.");
    const long long size = static_cast<long long>(bytes->size());
    if (offset < 0 || offset >= size) {
        throw GameFrameException("Create DownloadAgentHelperUpdateBytesEventArgs: Offset is invalid.");
    }
    if (length <= 0 || static_cast<long long>(offset) + length > size) {
        throw GameFrameException("Create DownloadAgentHelperUpdateBytesEventArgs: Length is invalid.");
    }
    DownloadAgentHelperUpdateBytesEventArgs args;
    args.bytes_ = bytes;
    args.offset_ = offset;
    args.length_ = length;
    return args;
}

void DownloadAgentHelperUpdateBytesEventArgs::Clear() {
    bytes_ = nullptr;
    offset_ = 0;
    length_ = 0;
}

DownloadAgentHelperUpdateLengthEventArgs DownloadAgentHelperUpdateLengthEventArgs::Create(int deltaLength) {
    if (deltaLength <= 0) {
        throw GameFrameException("Create DownloadAgentHelperUpdateLengthEventArgs: Delta length is invalid.");
    }
    DownloadAgentHelperUpdateLengthEventArgs args;
    args.deltaLength_ = deltaLength;
    return args;
}

DownloadAgentHelperCompleteEventArgs DownloadAgentHelperCompleteEventArgs::Create(int length) {
    if (length < 0) throw GameFrameException("DownloadAgentHelperCompleteEventArgs下载的长度是无效的");
    DownloadAgentHelperCompleteEventArgs args;
    args.length_ = length;
    return args;
}

DownloadAgentHelperErrorEventArgs DownloadAgentHelperErrorEventArgs::Create(bool deleteDownloading,
                                                                            std::string errorMessage) {
    DownloadAgentHelperErrorEventArgs args;
    args.deleteDownloading_ = deleteDownloading;
    args.errorMessage_ = std::move(errorMessage);
    return args;
}

void DownloadAgentHelperErrorEventArgs::Clear() {
    deleteDownloading_ = false;
    errorMessage_.clear();
}

}  // namespace GameFrame
