#pragma once
// DownloadAgentHelperBase: the scene-object side of a download agent helper. Its object
// survives scene loads. It keeps the four event slots of the contract; concrete helpers
// raise them.
#include "engine/core/Behaviour.h"
#include "engine/signal/Event.h"
#include "framework/resources/net/IDownloadAgentHelper.h"

namespace GameFrame {

class DownloadAgentHelperBase : public engine::Behaviour, public IDownloadAgentHelper {
public:
    static constexpr int RangeNotSatisfiableErrorCode = 416;

    void AddDownloadAgentHelperUpdateBytes(UpdateBytesHandler handler) override {
        updateBytes_ += std::move(handler);
    }
    void RemoveDownloadAgentHelperUpdateBytes(const UpdateBytesHandler& handler) override {
        updateBytes_ -= handler;
    }
    void AddDownloadAgentHelperUpdateLength(UpdateLengthHandler handler) override {
        updateLength_ += std::move(handler);
    }
    void RemoveDownloadAgentHelperUpdateLength(const UpdateLengthHandler& handler) override {
        updateLength_ -= handler;
    }
    void AddDownloadAgentHelperComplete(CompleteHandler handler) override { complete_ += std::move(handler); }
    void RemoveDownloadAgentHelperComplete(const CompleteHandler& handler) override { complete_ -= handler; }
    void AddDownloadAgentHelperError(ErrorHandler handler) override { error_ += std::move(handler); }
    void RemoveDownloadAgentHelperError(const ErrorHandler& handler) override { error_ -= handler; }

protected:
    void Awake() override;
    // True when all four events have a handler.
    bool HasAllHandlers() const;

    engine::Event<const void*, DownloadAgentHelperUpdateBytesEventArgs&> updateBytes_;
    engine::Event<const void*, DownloadAgentHelperUpdateLengthEventArgs&> updateLength_;
    engine::Event<const void*, DownloadAgentHelperCompleteEventArgs&> complete_;
    engine::Event<const void*, DownloadAgentHelperErrorEventArgs&> error_;
};

}  // namespace GameFrame
