/*
 * Ends the program, printing the call stack, when an empty `Ref` is dereferenced.
 */
#include "engine/core/ref.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/log.h"

namespace tide {

void AbortOnEmptyRef() {
    fmt::print(stderr, "An empty Ref was used:\n{}", Log::CallStack());
    std::abort();
}

}  // namespace tide
