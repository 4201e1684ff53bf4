#pragma once
#include <functional>

namespace celdana {

// A repeating timer of the user-interface thread.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void Start(int intervalMs, std::function<void()> onTick) = 0;
    virtual void Stop() = 0;
    virtual bool Running() const = 0;
};

}  // namespace celdana
