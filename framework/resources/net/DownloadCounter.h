#pragma once
// DownloadCounter: the current download speed over a sliding window. Bytes recorded within
// one update interval share a record; records as old as the record interval drop out; the
// speed (bytes per second) is recomputed once per update interval from the bytes still in
// the window over the time the window covers so far. Only unscaled time counts.
//
//   DownloadCounter counter(1.0f, 10.0f);
//   counter.RecordDownloadedLength(4096);
//   counter.Update(Time::deltaTime(), Time::unscaledDeltaTime());   // each frame
//   float bytesPerSecond = counter.CurrentSpeed();
#include "framework/kernel/collections/GameFrameLinkedList.h"
#include "framework/resources/net/DownloadCounterNode.h"

namespace GameFrame {

class DownloadCounter {
public:
    // An interval of 0 or less throws GameFrameException ("Update interval is invalid."
    // first, then "Record interval is invalid.").
    DownloadCounter(float updateInterval, float recordInterval);

    float UpdateInterval() const { return updateInterval_; }
    // Throws for 0 or less; a valid value resets the records.
    void SetUpdateInterval(float seconds);
    float RecordInterval() const { return recordInterval_; }
    void SetRecordInterval(float seconds);
    float CurrentSpeed() const { return currentSpeed_; }
    int RecordCount() const { return records_.Count(); }

    // Lengths of 0 or less are ignored.
    void RecordDownloadedLength(int downloadedLength);
    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown() { ResetRecords(); }

private:
    void ResetRecords();

    GameFrameLinkedList<DownloadCounterNode> records_;
    float updateInterval_ = 0.0f;
    float recordInterval_ = 0.0f;
    float currentSpeed_ = 0.0f;
    float accumulator_ = 0.0f;
    float timeLeft_ = 0.0f;
};

}  // namespace GameFrame
