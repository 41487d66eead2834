#include "framework/resources/net/DownloadCounter.h"

#include <algorithm>

#include "framework/kernel/core/GameFrameException.h"

namespace GameFrame {

DownloadCounter::DownloadCounter(float updateInterval, float recordInterval) {
    if (updateInterval <= 0.0f) throw GameFrameException("Update interval is invalid.");
    if (recordInterval <= 0.0f) throw GameFrameException("Record interval is invalid.");
    updateInterval_ = updateInterval;
    recordInterval_ = recordInterval;
    ResetRecords();
}

void DownloadCounter::SetUpdateInterval(float seconds) {
    if (seconds <= 0.0f) throw GameFrameException("Update interval is invalid.");
    updateInterval_ = seconds;
    ResetRecords();
}

void DownloadCounter::SetRecordInterval(float seconds) {
    if (seconds <= 0.0f) throw GameFrameException("Record interval is invalid.");
    recordInterval_ = seconds;
    ResetRecords();
}

void DownloadCounter::ResetRecords() {
    records_.Clear();
    currentSpeed_ = 0.0f;
    accumulator_ = 0.0f;
    timeLeft_ = 0.0f;
}

void DownloadCounter::RecordDownloadedLength(int downloadedLength) {
    if (downloadedLength <= 0) return;
    auto* last = records_.Last();
    if (last != nullptr && last->Value().ElapseSeconds() < updateInterval_) {
        last->Value().AddDownloadedLength(downloadedLength);
        return;
    }
    records_.AddLast(DownloadCounterNode::Create(downloadedLength));
}

void DownloadCounter::Update(float elapseSeconds, float realElapseSeconds) {
    if (records_.Count() == 0) return;
    accumulator_ = std::min(accumulator_ + realElapseSeconds, recordInterval_);
    timeLeft_ -= realElapseSeconds;
    for (DownloadCounterNode& node : records_) node.Update(elapseSeconds, realElapseSeconds);
    while (records_.Count() > 0 && records_.First()->Value().ElapseSeconds() >= recordInterval_) {
        records_.First()->Value().Clear();
        records_.RemoveFirst();
    }
    if (records_.Count() == 0) {
        ResetRecords();
        return;
    }
    if (timeLeft_ > 0.0f) return;
    long long total = 0;
    for (const DownloadCounterNode& node : records_) total += node.DownloadedLength();
    currentSpeed_ = accumulator_ > 0.0f ? static_cast<float>(total) / accumulator_ : 0.0f;
    timeLeft_ += updateInterval_;
}

}  // namespace GameFrame
