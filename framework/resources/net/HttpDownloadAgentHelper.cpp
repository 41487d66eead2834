/*
 * Turns one HTTP GET at a time into the helper's events. The Download forms differ only in the
 * Range text they give Send, which replaces the current request and starts the new one. Body
 * pieces are pushed in by the receive handler and passed on at once, while the end of the request
 * is found by polling in Update. Both paths depend on request_: null means idle, and an event
 * handler may make it null through Reset in the middle of an event.
 */
#include "framework/resources/net/HttpDownloadAgentHelper.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/cs/Format.h"
#include "framework/kernel/log/CLog.h"
#include "framework/resources/net/HttpDownloadHandler.h"

namespace GameFrame {

bool HttpDownloadHandler::ReceiveData(const std::vector<uint8_t>& data, int dataLength) {
    // The owner is held weakly, so a piece that arrives after the helper has gone is dropped
    // instead of reaching a dead object.
    std::shared_ptr<HttpDownloadAgentHelper> owner = owner_.lock();
    if (owner && owner->IsAlive()) owner->OnReceiveData(data, dataLength);
    return true;
}

void HttpDownloadAgentHelper::Download(const std::string& downloadUri, const engine::Box& /*userData*/) {
    Send(downloadUri, std::nullopt);
}

void HttpDownloadAgentHelper::Download(const std::string& downloadUri, int fromPosition,
                                       const engine::Box& /*userData*/) {
    // Positions count from 0: 100 gives "bytes=100-", which skips the first 100 bytes.
    Send(downloadUri, engine::cs::Format("bytes={0}-", fromPosition));
}

void HttpDownloadAgentHelper::Download(const std::string& downloadUri, int fromPosition, int toPosition,
                                       const engine::Box& /*userData*/) {
    // Both ends are included, so 0 and 99 ask for 100 bytes.
    Send(downloadUri, engine::cs::Format("bytes={0}-{1}", fromPosition, toPosition));
}

void HttpDownloadAgentHelper::Send(const std::string& downloadUri, const std::optional<std::string>& range) {
    if (!HasAllHandlers()) {
        CLog::Error("Download agent helper handler is invalid.");
        return;
    }
    // The old request is stopped before its pointer is overwritten, since the helper could not
    // abort it afterwards.
    if (request_) request_->Abort();
    request_ = engine::WebRequest::Get(downloadUri);
    request_->SetDownloadHandler(std::make_shared<HttpDownloadHandler>(
        std::weak_ptr<HttpDownloadAgentHelper>(SelfRef<HttpDownloadAgentHelper>().Shared()), receiveBuffer_));
    if (range) request_->SetRequestHeader("Range", *range);
    request_->SendWebRequest();
}

void HttpDownloadAgentHelper::OnReceiveData(const std::vector<uint8_t>& data, int dataLength) {
    if (dataLength < 1 || !request_) return;
    auto bytes = DownloadAgentHelperUpdateBytesEventArgs::Create(&data, 0, dataLength);
    updateBytes_.Invoke(this, bytes);
    // The arguments are cleared once the handlers return, so a handler must take what it needs
    // during the call.
    bytes.Clear();
    // A handler may have reset the helper because the piece could not be kept.
    if (!request_) return;
    auto length = DownloadAgentHelperUpdateLengthEventArgs::Create(dataLength);
    updateLength_.Invoke(this, length);
    length.Clear();
}

void HttpDownloadAgentHelper::Update() {
    if (!request_ || !request_->isDone()) return;
    // Held locally: a handler resets the helper, which lets the request go.
    std::shared_ptr<engine::WebRequest> request = request_;
    if (request->result() != engine::WebRequestResult::Success) {
        auto args = DownloadAgentHelperErrorEventArgs::Create(
            request->responseCode() == RangeNotSatisfiableErrorCode, request->error());
        error_.Invoke(this, args);
        args.Clear();
        return;
    }
    // The 64-bit byte count is capped before it is narrowed to int: 3000000000 is reported as
    // 2147483647 and not as a negative length.
    auto args = DownloadAgentHelperCompleteEventArgs::Create(
        static_cast<int>(std::min<uint64_t>(request->downloadedBytes(), INT32_MAX)));
    complete_.Invoke(this, args);
    args.Clear();
}

void HttpDownloadAgentHelper::Reset() {
    if (request_) {
        request_->Abort();
        request_.reset();
    }
    // Wiped in place, not replaced, because the receive handlers share this same buffer.
    std::fill(receiveBuffer_->begin(), receiveBuffer_->end(), uint8_t{0});
}

void HttpDownloadAgentHelper::Shutdown() {
    // Destroying the object leads to OnDestroy and a second Dispose, which disposed_ turns into a
    // no-op.
    Dispose();
    engine::Object::Destroy(gameObject());
}

void HttpDownloadAgentHelper::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (request_) {
        request_->Abort();
        request_.reset();
    }
}

}  // namespace GameFrame

REFLECT_DEFINE(::GameFrame::HttpDownloadAgentHelper)
