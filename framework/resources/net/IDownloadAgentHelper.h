#pragma once
// IDownloadAgentHelper: what a download agent drives to fetch a file: a request, and four
// events it listens to (a piece of the body, the length received, completion, error).
// Handlers receive (sender, arguments); the sender is the helper or its receive handler.
#include <string>

#include "engine/reflect/Box.h"
#include "engine/signal/Action.h"
#include "framework/resources/net/DownloadAgentHelperEventArgs.h"

namespace GameFrame {

class IDownloadAgentHelper {
public:
    using UpdateBytesHandler = engine::Action<const void*, DownloadAgentHelperUpdateBytesEventArgs&>;
    using UpdateLengthHandler = engine::Action<const void*, DownloadAgentHelperUpdateLengthEventArgs&>;
    using CompleteHandler = engine::Action<const void*, DownloadAgentHelperCompleteEventArgs&>;
    using ErrorHandler = engine::Action<const void*, DownloadAgentHelperErrorEventArgs&>;

    virtual ~IDownloadAgentHelper() = default;

    virtual void AddDownloadAgentHelperUpdateBytes(UpdateBytesHandler handler) = 0;
    virtual void RemoveDownloadAgentHelperUpdateBytes(const UpdateBytesHandler& handler) = 0;
    virtual void AddDownloadAgentHelperUpdateLength(UpdateLengthHandler handler) = 0;
    virtual void RemoveDownloadAgentHelperUpdateLength(const UpdateLengthHandler& handler) = 0;
    virtual void AddDownloadAgentHelperComplete(CompleteHandler handler) = 0;
    virtual void RemoveDownloadAgentHelperComplete(const CompleteHandler& handler) = 0;
    virtual void AddDownloadAgentHelperError(ErrorHandler handler) = 0;
    virtual void RemoveDownloadAgentHelperError(const ErrorHandler& handler) = 0;

    // The whole resource.
    virtual void Download(const std::string& downloadUri, const engine::Box& userData) = 0;
    // From byte `fromPosition` to the end ("Range: bytes=from-").
    virtual void Download(const std::string& downloadUri, int fromPosition, const engine::Box& userData) = 0;
    // Bytes `fromPosition` to `toPosition`, both included ("Range: bytes=from-to").
    virtual void Download(const std::string& downloadUri, int fromPosition, int toPosition,
                          const engine::Box& userData) = 0;
    // Stops and forgets the current request; nothing is raised for it afterwards.
    virtual void Reset() = 0;
    // Releases the helper for good (its scene object is destroyed).
    virtual void Shutdown() = 0;
};

}  // namespace GameFrame
