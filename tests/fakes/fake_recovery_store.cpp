/*
 * Keeps at most one waiting write per path, as a function that yields the contents only when
 * flushed, and records each lock on the shared disk under the address of the store holding it.
 */
#include "fakes/fake_recovery_store.h"

#include "app/app_error.h"

namespace celdana {

bool FakeRecoveryStore::Hold(const std::string& lockPath) {
    // Also refuses a lock this store already holds.
    if (disk_.locks.count(lockPath)) return false;
    disk_.locks[lockPath] = this;
    return true;
}

void FakeRecoveryStore::Release(const std::string& lockPath) {
    // Waiting writes reach the disk while the lock is still held.
    Flush();
    if (Holds(lockPath)) disk_.locks.erase(lockPath);
}

bool FakeRecoveryStore::Holds(const std::string& lockPath) const {
    const auto it = disk_.locks.find(lockPath);
    return it != disk_.locks.end() && it->second == this;
}

void FakeRecoveryStore::Write(const std::string& path, std::function<std::string()> contents) {
    ++writesAsked;
    waiting_[path] = std::move(contents);
    if (!workerBusy) Flush();
}

void FakeRecoveryStore::Remove(const std::string& path) {
    waiting_.erase(path);
    try {
        disk_.RemoveFile(path);
    } catch (const AppError&) {
        // As the worker: the file stays.
    }
}

void FakeRecoveryStore::Flush() {
    // Moved out first, so a contents function that calls Write does not alter the map being
    // walked.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [path, contents] : waiting) {
        try {
            disk_.WriteFile(path, contents());
            ++writesDone;
        } catch (const AppError&) {
            // As the worker: the old file stays whole.
        }
    }
}

void FakeRecoveryStore::Die() {
    waiting_.clear();
    for (auto it = disk_.locks.begin(); it != disk_.locks.end();)
        it = it->second == this ? disk_.locks.erase(it) : std::next(it);
}

}  // namespace celdana
