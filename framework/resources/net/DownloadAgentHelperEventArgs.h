#pragma once
// The argument records a download agent helper raises its four events with. Each is made
// for one raise by its Create and emptied right after the handlers ran: handlers must not
// keep it.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/kernel/core/GameFrameEventArgs.h"

namespace GameFrame {

// A piece of the body: Length bytes of GetBytes() from Offset.
class DownloadAgentHelperUpdateBytesEventArgs : public GameFrameEventArgs {
public:
    // Throws GameFrameException for no bytes, an offset outside them, or a length below 1
    // or past their end.
    static DownloadAgentHelperUpdateBytesEventArgs Create(const std::vector<uint8_t>* bytes, int offset,
                                                          int length);
    const std::vector<uint8_t>* GetBytes() const { return bytes_; }
    int Offset() const { return offset_; }
    int Length() const { return length_; }
    void Clear() override;

private:
    const std::vector<uint8_t>* bytes_ = nullptr;
    int offset_ = 0;
    int length_ = 0;
};

class DownloadAgentHelperUpdateLengthEventArgs : public GameFrameEventArgs {
public:
    // Throws GameFrameException for a delta of 0 or less.
    static DownloadAgentHelperUpdateLengthEventArgs Create(int deltaLength);
    int DeltaLength() const { return deltaLength_; }
    void Clear() override { deltaLength_ = 0; }

private:
    int deltaLength_ = 0;
};

class DownloadAgentHelperCompleteEventArgs : public GameFrameEventArgs {
public:
    // Throws GameFrameException for a negative length.
    static DownloadAgentHelperCompleteEventArgs Create(int length);
    int Length() const { return length_; }
    void Clear() override { length_ = 0; }

private:
    int length_ = 0;
};

class DownloadAgentHelperErrorEventArgs : public GameFrameEventArgs {
public:
    static DownloadAgentHelperErrorEventArgs Create(bool deleteDownloading, std::string errorMessage);
    // True when the partial file is useless (the server refused the range).
    bool DeleteDownloading() const { return deleteDownloading_; }
    const std::string& ErrorMessage() const { return errorMessage_; }
    void Clear() override;

private:
    bool deleteDownloading_ = false;
    std::string errorMessage_;
};

}  // namespace GameFrame
