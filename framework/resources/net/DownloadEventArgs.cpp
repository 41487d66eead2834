#include "framework/resources/net/DownloadEventArgs.h"

namespace GameFrame {

void DownloadBaseEventArgs::Fill(int serialId, std::string downloadPath, std::string downloadUri, int currentLength,
                                 engine::Box userData) {
    serialId_ = serialId;
    downloadPath_ = std::move(downloadPath);
    downloadUri_ = std::move(downloadUri);
    currentLength_ = currentLength;
    userData_ = std::move(userData);
}

void DownloadBaseEventArgs::Clear() {
    serialId_ = 0;
    downloadPath_.clear();
    downloadUri_.clear();
    currentLength_ = 0;
    userData_ = engine::Box();
}

DownloadStartEventArgs DownloadStartEventArgs::Create(int serialId, std::string downloadPath, std::string downloadUri,
                                                      int currentLength, engine::Box userData) {
    DownloadStartEventArgs args;
    args.Fill(serialId, std::move(downloadPath), std::move(downloadUri), currentLength, std::move(userData));
    return args;
}

DownloadUpdateEventArgs DownloadUpdateEventArgs::Create(int serialId, std::string downloadPath,
                                                        std::string downloadUri, int currentLength,
                                                        engine::Box userData) {
    DownloadUpdateEventArgs args;
    args.Fill(serialId, std::move(downloadPath), std::move(downloadUri), currentLength, std::move(userData));
    return args;
}

DownloadSuccessEventArgs DownloadSuccessEventArgs::Create(int serialId, std::string downloadPath,
                                                          std::string downloadUri, int currentLength,
                                                          engine::Box userData) {
    DownloadSuccessEventArgs args;
    args.Fill(serialId, std::move(downloadPath), std::move(downloadUri), currentLength, std::move(userData));
    return args;
}

DownloadFailureEventArgs DownloadFailureEventArgs::Create(int serialId, std::string downloadPath,
                                                          std::string downloadUri, std::string errorMessage,
                                                          engine::Box userData) {
    DownloadFailureEventArgs args;
    args.Fill(serialId, std::move(downloadPath), std::move(downloadUri), 0, std::move(userData));
    args.errorMessage_ = std::move(errorMessage);
    return args;
}

void DownloadFailureEventArgs::Clear() {
    DownloadBaseEventArgs::Clear();
    errorMessage_.clear();
}

}  // namespace GameFrame
