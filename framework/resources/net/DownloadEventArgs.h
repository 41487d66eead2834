#pragma once
// The argument records of the DownloadManager's four events. Each is made for one raise and
// emptied right after the handlers ran: handlers must not keep it.
#include <string>

#include "engine/reflect/Box.h"
#include "framework/kernel/core/GameFrameEventArgs.h"

namespace GameFrame {

class DownloadBaseEventArgs : public GameFrameEventArgs {
public:
    int SerialId() const { return serialId_; }
    const std::string& DownloadPath() const { return downloadPath_; }
    const std::string& DownloadUri() const { return downloadUri_; }
    int CurrentLength() const { return currentLength_; }
    const engine::Box& UserData() const { return userData_; }
    void Clear() override;

protected:
    void Fill(int serialId, std::string downloadPath, std::string downloadUri, int currentLength,
              engine::Box userData);

private:
    int serialId_ = 0;
    std::string downloadPath_;
    std::string downloadUri_;
    int currentLength_ = 0;
    engine::Box userData_;
};

class DownloadStartEventArgs : public DownloadBaseEventArgs {
public:
    static DownloadStartEventArgs Create(int serialId, std::string downloadPath, std::string downloadUri,
                                         int currentLength, engine::Box userData);
};

class DownloadUpdateEventArgs : public DownloadBaseEventArgs {
public:
    static DownloadUpdateEventArgs Create(int serialId, std::string downloadPath, std::string downloadUri,
                                          int currentLength, engine::Box userData);
};

class DownloadSuccessEventArgs : public DownloadBaseEventArgs {
public:
    static DownloadSuccessEventArgs Create(int serialId, std::string downloadPath, std::string downloadUri,
                                           int currentLength, engine::Box userData);
};

// CurrentLength stays 0.
class DownloadFailureEventArgs : public DownloadBaseEventArgs {
public:
    static DownloadFailureEventArgs Create(int serialId, std::string downloadPath, std::string downloadUri,
                                           std::string errorMessage, engine::Box userData);
    const std::string& ErrorMessage() const { return errorMessage_; }
    void Clear() override;

private:
    std::string errorMessage_;
};

}  // namespace GameFrame
