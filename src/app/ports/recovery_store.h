#pragma once
#include <functional>
#include <string>

namespace celdana {

// Where the program keeps the recovery copy of its document: a slot of its
// own, marked by a lock file it holds for as long as it runs (the system lets
// go of it when the program ends in any way, killed included), and a worker
// that writes the copy off the user-interface thread. Paths are UTF-8.
class RecoveryStore {
public:
    virtual ~RecoveryStore() = default;

    // Holds the lock file `lockPath` for this program. False when another
    // running program holds it (or this one already does), or when it cannot
    // be made.
    virtual bool Hold(const std::string& lockPath) = 0;
    // Lets the lock go, once the work asked for before is done.
    virtual void Release(const std::string& lockPath) = 0;

    // Replaces the file `path` as a whole (as FileSystem::WriteFile) with the
    // bytes `contents` makes, on the worker; returns at once. A write of the
    // same file still waiting is dropped for this one. Failures leave the
    // file as it was.
    virtual void Write(const std::string& path, std::function<std::string()> contents) = 0;
    // Removes the file on the worker, after what was asked before; a write
    // of it still waiting is dropped.
    virtual void Remove(const std::string& path) = 0;
    // Waits until everything asked for is done.
    virtual void Flush() = 0;
};

}  // namespace celdana
