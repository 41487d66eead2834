/*
 * Moves jobs from a caller to one worker in two stages. The caller gathers them in `pending_`
 * without a lock, so only one thread at a time may post; Flush passes them under the mutex to
 * `queue_`, and Loop takes that whole queue as one batch. `handed_` and `done_` count jobs over
 * the object's lifetime, and the caller is level with the worker when they match. A job must not
 * call Run, since it would wait for its own batch to be counted.
 */
#include "engine/render/GlThread.h"

#include <GLES3/gl3.h>

#include <ctime>

#include "engine/render/GpuContext.h"

namespace engine::Render {

namespace {

// Queued jobs handed over at once when this many wait: the thread starts early on a long frame.
constexpr size_t kHandOver = 256;

// One pointer per thread. Loop does not set it on the worker.
thread_local GlThread* current = nullptr;

double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace

GlThread::GlThread(GpuContext& context) : context_(context) {
    thread_ = std::thread([this] { Loop(); });
    bool made = false;
    Run([&] { made = context_.MakeCurrent(); });
    ok_ = made;
}

GlThread::~GlThread() {
    // The context is current on the worker, so it has to be released there, before the loop is
    // told to stop.
    Run([this] { context_.Release(); });
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    if (current == this) current = nullptr;
}

void GlThread::MakeCurrent() {
    current = this;
}

void GlThread::ClearCurrent() {
    current = nullptr;
}

GlThread* GlThread::Current() {
    return current;
}

void GlThread::Post(std::function<void()> job) {
    if (recording_) recording_->push_back(job);
    pending_.push_back(std::move(job));
    if (pending_.size() >= kHandOver) Flush();
}

void GlThread::Run(const std::function<void()>& job) {
    // An answering call reads the caller's own memory: it cannot be run again later.
    if (recording_) recordedAnswers_ = true;
    // Capturing the caller's job by reference works only because WaitIdle returns after it has
    // run.
    pending_.emplace_back([&job] { job(); });
    Flush();
    WaitIdle();
}

void GlThread::Record(std::vector<std::function<void()>>* into) {
    recording_ = into;
    recordedAnswers_ = false;
}

void GlThread::Flush() {
    if (pending_.empty()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        handed_ += pending_.size();
        // An empty queue trades buffers with `pending_`, which avoids moving jobs one by one;
        // otherwise they are appended behind the older ones to keep the order.
        if (queue_.empty()) {
            queue_.swap(pending_);
        } else {
            for (auto& job : pending_) queue_.push_back(std::move(job));
        }
    }
    pending_.clear();
    wake_.notify_one();
}

void GlThread::Finish() {
    Run([] { ::glFinish(); });
}

double GlThread::cpuMs() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return cpuMs_;
}

void GlThread::WaitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return done_ == handed_; });
}

void GlThread::Loop() {
    std::vector<std::function<void()>> jobs;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            // Reached with an empty queue only when stopping, so jobs handed over before the stop
            // still run.
            if (queue_.empty()) return;
            jobs.swap(queue_);
        }
        const double start = ThreadCpuMs();
        for (auto& job : jobs) job();
        const size_t ran = jobs.size();
        // Destroys the jobs and the data they captured before they are counted as done, so a
        // waiting caller resumes after that.
        jobs.clear();
        const double spent = ThreadCpuMs() - start;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ += ran;
            cpuMs_ += spent;
        }
        idle_.notify_all();
    }
}

}  // namespace engine::Render
