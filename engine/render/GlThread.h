#pragma once
// GlThread: a thread of its own that holds a GL context and runs the drawing
// calls made for it, in order, while the caller goes on. The GL functions of
// GlCalls.h queue their call on the thread made current here (MakeCurrent);
// a call that answers (a name, a state, pixels) waits for everything before it
// and for its answer.
//
//   GlThread gl(*context);      // the context must be current on no thread
//   gl.MakeCurrent();
//   glClear(GL_COLOR_BUFFER_BIT);
//   gl.Flush();                  // the thread starts on the calls queued so far
//   gl.Finish();                 // and here they are all drawn
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::Render {

class GpuContext;

class GlThread {
public:
    // Starts the thread and makes `context` current on it; ok() tells whether it could.
    explicit GlThread(GpuContext& context);
    // Runs what is queued, releases the context on the thread and ends it.
    ~GlThread();
    GlThread(const GlThread&) = delete;
    GlThread& operator=(const GlThread&) = delete;

    bool ok() const { return ok_; }
    // The calls of this thread's GL functions go to `this` from now on.
    void MakeCurrent();
    // The calls of this thread's GL functions go to the context current on it.
    static void ClearCurrent();
    // The thread the calls of the calling thread go to; null when they are made directly.
    static GlThread* Current();

    // Queues `job`; the thread starts on it at the next Flush (or when many are queued).
    void Post(std::function<void()> job);
    // Runs `job` on the thread after everything queued, and waits for it.
    void Run(const std::function<void()>& job);
    // Hands the queued jobs to the thread.
    void Flush();
    // From now on keeps a copy of every job posted in `into` (null: stops keeping them), so that
    // they can be posted again. recordedAnswers() tells whether an answering call (Run) was made
    // meanwhile, which cannot be kept.
    void Record(std::vector<std::function<void()>>* into);
    bool recordedAnswers() const { return recordedAnswers_; }
    // Waits until every queued job has run and the context has drawn them (glFinish).
    void Finish();
    // CPU time the thread has spent running jobs, in milliseconds.
    double cpuMs() const;

private:
    void Loop();
    void WaitIdle();

    GpuContext& context_;
    std::thread thread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Jobs of the caller not yet handed over, and those the thread has still to run.
    std::vector<std::function<void()>> pending_;
    std::vector<std::function<void()>> queue_;
    uint64_t handed_ = 0;
    uint64_t done_ = 0;
    double cpuMs_ = 0;
    std::vector<std::function<void()>>* recording_ = nullptr;
    bool recordedAnswers_ = false;
    bool stop_ = false;
    bool ok_ = false;
};

}  // namespace engine::Render
