// Counting what the process holds. Wine's own counters give 0, so these look for themselves.
#pragma once

#include <ostream>

namespace velm {

struct ResourceCounts {
    int Threads = 0;
    int Handles = 0;
    int GdiObjects = 0;
    int Windows = 0;  // Of the calling thread.

    bool operator==(const ResourceCounts&) const = default;
};

ResourceCounts CountResources();
std::ostream& operator<<(std::ostream& out, const ResourceCounts& counts);

}  // namespace velm
