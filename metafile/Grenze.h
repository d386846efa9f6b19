#pragma once
// The resource limits the helper programs set on themselves.
#include <sys/resource.h>

// The limit set to wert, or kept where it was started with a lower one (a hard limit cannot be
// raised).
inline bool grenze(int art, rlim_t wert)
{
    rlimit r{};
    if (getrlimit(art, &r) != 0)
        return false;
    if (r.rlim_max != RLIM_INFINITY && r.rlim_max < wert)
        wert = r.rlim_max;
    r = rlimit{wert, wert};
    return setrlimit(art, &r) == 0;
}
