#include "win32/documents/background_recovery_store.h"

#include <exception>

namespace celdana::win32 {
namespace {

// The worker has nobody to tell: failures go to the debugger output, and the
// file keeps its last whole copy.
void Trace(const std::string& what, const std::string& path, const char* message) {
    const std::string line = "Celdana: recovery copy " + what + " " + path + ": " + message;
    OutputDebugStringA(line.c_str());
}

}  // namespace

BackgroundRecoveryStore::BackgroundRecoveryStore() = default;

BackgroundRecoveryStore::~BackgroundRecoveryStore() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
    for (auto& [path, handle] : locks_) CloseHandle(handle);
}

bool BackgroundRecoveryStore::Hold(const std::string& lockPath) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (locks_.count(lockPath)) return false;
    }
    // No sharing: another program's open fails with a sharing violation
    // while this one runs. OPEN_ALWAYS takes over a lock file left by a
    // program that ended where the system could not delete it (a power cut).
    HANDLE handle = CreateFileW(WidePath(lockPath).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return false;
    std::lock_guard<std::mutex> lock(mutex_);
    locks_[lockPath] = handle;
    return true;
}

// Only the user-interface thread queues jobs, so only it starts the worker.
void BackgroundRecoveryStore::Queue(Job job) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (job.kind != Kind::Release) {
            for (auto it = jobs_.begin(); it != jobs_.end();)
                it = it->kind == Kind::Write && it->path == job.path ? jobs_.erase(it) : std::next(it);
        }
        jobs_.push_back(std::move(job));
    }
    if (!worker_.joinable())
        worker_ = std::thread([this] { Run(); });
    else
        wake_.notify_one();
}

void BackgroundRecoveryStore::Release(const std::string& lockPath) {
    Queue({Kind::Release, lockPath, nullptr});
}

void BackgroundRecoveryStore::Write(const std::string& path, std::function<std::string()> contents) {
    Queue({Kind::Write, path, std::move(contents)});
}

void BackgroundRecoveryStore::Remove(const std::string& path) { Queue({Kind::Remove, path, nullptr}); }

void BackgroundRecoveryStore::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void BackgroundRecoveryStore::Run() {
    for (;;) {
        Job job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // ending, and nothing left to do
            job = std::move(jobs_.front());
            jobs_.pop_front();
            busy_ = true;
        }
        Do(job);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            busy_ = false;
            if (jobs_.empty()) idle_.notify_all();
        }
    }
}

void BackgroundRecoveryStore::Do(Job& job) {
    try {
        switch (job.kind) {
            // Never a moment without a whole copy, whenever the program is killed.
            case Kind::Write: files_.WriteFileAtOnce(job.path, job.contents()); break;
            case Kind::Remove: files_.RemoveFile(job.path); break;
            case Kind::Release: {
                HANDLE handle = INVALID_HANDLE_VALUE;
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    const auto it = locks_.find(job.path);
                    if (it == locks_.end()) break;
                    handle = it->second;
                    locks_.erase(it);
                }
                CloseHandle(handle);
                break;
            }
        }
    } catch (const std::exception& error) {
        Trace(job.kind == Kind::Write ? "not written" : "not removed", job.path, error.what());
    }
}

}  // namespace celdana::win32
