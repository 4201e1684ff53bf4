#pragma once
#include <windows.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "app/ports/recovery_store.h"
#include "win32/documents/file_system.h"

namespace celdana::win32 {

// The recovery store of the running program. A lock is the lock file held
// open with no sharing at all, so that no other program can open, replace or
// delete it, and marked to be deleted on close: when the program ends in any
// way (a kill included), the system closes it and it goes. Writes and
// removals run in order on a worker thread of their own, started with the
// first of them (a session that never types needs none); the user-interface
// thread only queues them.
class BackgroundRecoveryStore : public RecoveryStore {
public:
    BackgroundRecoveryStore();
    // Finishes the work asked for, then lets every lock go.
    ~BackgroundRecoveryStore() override;
    BackgroundRecoveryStore(const BackgroundRecoveryStore&) = delete;
    BackgroundRecoveryStore& operator=(const BackgroundRecoveryStore&) = delete;

    bool Hold(const std::string& lockPath) override;
    void Release(const std::string& lockPath) override;
    void Write(const std::string& path, std::function<std::string()> contents) override;
    void Remove(const std::string& path) override;
    void Flush() override;

private:
    enum class Kind { Write, Remove, Release };
    struct Job {
        Kind kind = Kind::Write;
        std::string path;
        std::function<std::string()> contents;
    };
    void Run();
    void Do(Job& job);
    // Queues the job, dropping a waiting write of the same path first, and
    // wakes the worker, started here the first time.
    void Queue(Job job);

    std::mutex mutex_;
    std::condition_variable wake_;  // work was queued, or the store is ending
    std::condition_variable idle_;  // the queue ran empty
    std::deque<Job> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::map<std::string, HANDLE> locks_;
    WinFileSystem files_;
    std::thread worker_;
};

}  // namespace celdana::win32
