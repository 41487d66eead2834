#pragma once
// DownloadCounterNode: one record of the download speed window: the bytes recorded into it
// and its age in unscaled seconds.
namespace GameFrame {

class DownloadCounterNode {
public:
    static DownloadCounterNode Create(int downloadedLength) {
        DownloadCounterNode node;
        node.downloadedLength_ = downloadedLength;
        return node;
    }

    int DownloadedLength() const { return downloadedLength_; }
    float ElapseSeconds() const { return elapseSeconds_; }
    void AddDownloadedLength(int length) { downloadedLength_ += length; }
    void Update(float /*elapseSeconds*/, float realElapseSeconds) { elapseSeconds_ += realElapseSeconds; }
    void Clear() {
        downloadedLength_ = 0;
        elapseSeconds_ = 0.0f;
    }

private:
    int downloadedLength_ = 0;
    float elapseSeconds_ = 0.0f;
};

}  // namespace GameFrame
